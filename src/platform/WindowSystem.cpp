// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QList>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace course {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* held = nullptr;

void holdOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // No platform plugin could start: the one failure here a family can fix.
        std::fprintf(stderr,
                     "arabic-course: cannot open a window: it needs an X11 display (DISPLAY), or a Wayland "
                     "display (WAYLAND_DISPLAY) with Qt's Wayland support installed (package qt6-wayland)\n");
        std::fflush(stderr);
        ::_exit(kNoWindowSystemExit);
    }
    if (held)
        held->append({type, QString::fromUtf8(context.category ? context.category : ""), text});
}

} // namespace

void ChooseWindowSystem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

OpeningWindowSystem::OpeningWindowSystem()
{
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrExplain);
}

OpeningWindowSystem::~OpeningWindowSystem()
{
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage>* messages = held;
    held = nullptr;
    for (const HeldMessage& m : *messages) {
        const QByteArray category = m.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete messages;
}

bool CanEmbedForeignWindows()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

double LargestEnlargementOnScreens(QSize design)
{
    double largest = 0;
    if (design.isEmpty())
        return largest;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
        largest = std::max(largest, std::min(pixels.width() / design.width(), pixels.height() / design.height()));
    }
    return largest;
}

QPixmap WindowShot(QWidget& window)
{
    // The songs' window belongs to another process and has a depth of its own: only the
    // screen's picture of the area shows it, not the window's rendering nor a grab of the
    // window alone.
    QScreen* screen = window.screen();
    if (CanEmbedForeignWindows() && screen && window.isVisible() && !window.isMinimized()) {
        window.repaint(); // the latest state on the screen before it is read back
        const QPoint at = window.mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
        const QPixmap shot = screen->grabWindow(0, at.x(), at.y(), window.width(), window.height());
        if (!shot.isNull())
            return shot;
    }
    return window.grab();
}

} // namespace course
