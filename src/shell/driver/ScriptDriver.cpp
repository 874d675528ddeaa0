// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/driver/ScriptDriver.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/WindowSystem.h"
#include "shell/driver/Dump.h"
#include "shell/driver/RandomInput.h"
#include "shell/screens/KeyCodes.h"
#include "platform/Logging.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/stage/Stage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTime>

namespace course {

namespace {
Scheduler& clock() { return *platform().scheduler; }

void sendMouse(Stage& stage, QEvent::Type type, const QPointF& windowPos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // sendEvent delivers the event straight to the stage, so it has been handled before this
    // returns.
    QMouseEvent e(type, windowPos, stage.mapToGlobal(windowPos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage, &e);
}
} // namespace

ScriptDriver::ScriptDriver(Stage& stage, QStringList lines) : stage_(stage), lines_(std::move(lines)) {}

void ScriptDriver::start()
{
    // The first line runs from the scheduler, not inside start(), so the caller finishes setting
    // up first.
    clock().startOnce(0, [this] { runFrom(0); });
}

void ScriptDriver::runFrom(int index)
{
    // Blank lines and lines starting with '#' are skipped; running past the last line marks the
    // script finished without calling onQuit.
    while (index < lines_.size() && (lines_[index].trimmed().isEmpty() || lines_[index].trimmed().startsWith('#')))
        ++index;
    if (index >= lines_.size()) {
        finished_ = true;
        return;
    }
    const QString line = lines_[index].trimmed();
    const int next = index + 1;
    if (line == QLatin1String("wait-quiet")) {
        // Polls the same line every 20 ms until narration stops, then moves on with no delay.
        if (NarrationActive())
            clock().startOnce(20, [this, index] { runFrom(index); });
        else
            clock().startOnce(0, [this, next] { runFrom(next); });
        return;
    }
    if (line.startsWith(QLatin1String("wait "))) {
        bool ok = false;
        const int ms = line.mid(5).trimmed().toInt(&ok);
        // "wait -5" parses, so it counts an error and still waits 0 ms after the clamp; "wait x"
        // counts an error and moves on at once.
        if (!ok || ms < 0)
            ++errors_;
        clock().startOnce(ok ? std::max(0, ms) : 0, [this, next] { runFrom(next); });
        return;
    }
    if (line.startsWith(QLatin1String("monkey "))) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        bool countOk = false, seedOk = false;
        // Needs exactly two arguments: "monkey 50 7" gives 50 inputs from seed 7, and the same
        // seed gives the same random draws.
        const int count = parts.size() == 3 ? parts[1].toInt(&countOk) : 0;
        const uint seed = parts.size() == 3 ? parts[2].toUInt(&seedOk) : 0;
        if (!countOk || !seedOk || count < 0) {
            ++errors_;
            clock().startOnce(0, [this, next] { runFrom(next); });
            return;
        }
        random_.seed(seed);
        monkeyStep(count, next);
        return;
    }
    // The next command is scheduled before this one runs, so it can act inside a wait
    // this one enters (a modal screen, a narration still playing).
    clock().startOnce(0, [this, next] {
        // A `quit` run in between sets finished_, so the line already scheduled does not run after
        // it.
        if (!finished_)
            runFrom(next);
    });
    // A failed command counts an error, but the script carries on with the next line.
    if (!execute(line))
        ++errors_;
}

void ScriptDriver::monkeyStep(int left, int next)
{
    // A `quit` among the random inputs ends the run here as well.
    if (finished_)
        return;
    // After the last input, the script resumes at the line after `monkey`.
    if (left <= 0) {
        runFrom(next);
        return;
    }
    // Each input is scheduled before the one before it runs, as in a script: a quick
    // child's next press lands inside whatever wait the last one entered.
    const int pause = std::uniform_int_distribution<int>(0, 400)(random_);
    clock().startOnce(pause, [this, left, next] { monkeyStep(left - 1, next); });
    const QString input = RandomInputLine(random_);
    if (!input.isEmpty())
        execute(input); // random inputs miss as often as they hit: not an error of the script
}

bool ScriptDriver::widgetCentre(const QString& target, QPointF& out)
{
    Screen* s = Navigator::instance().displayed();
    if (!s)
        return false;
    // Matches "Name" or "Name(3)"; with no brackets the index is -1, the plain-widget form
    // RandomInput writes.
    static const QRegularExpression re(QStringLiteral("^([^()]+)(?:\\((\\d+)\\))?$"));
    const auto m = re.match(target);
    if (!m.hasMatch())
        return false;
    const int index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
    Widget* w = s->find(m.captured(1), index);
    if (!w)
        return false;
    // Geometry is divided by 15 to give the design position clickAt expects: a centre at (1500,
    // 750) becomes (100, 50).
    out = QPointF(w->geometry.center()) / 15.0;
    return true;
}

void ScriptDriver::clickAt(const QPointF& designPos)
{
    // Moving there before pressing lets hover handling run first, as a real mouse would.
    const QPointF p = stage_.toWindow(designPos);
    sendMouse(stage_, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    sendMouse(stage_, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    sendMouse(stage_, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

bool ScriptDriver::execute(const QString& line)
{
    // Only the first space splits command from argument, so "drag A B" keeps "A B" as one
    // argument.
    const int space = line.indexOf(' ');
    const QString cmd = space < 0 ? line : line.left(space);
    const QString arg = space < 0 ? QString() : line.mid(space + 1).trimmed();
    qCDebug(lcDriver) << "script:" << line;
    Screen* s = Navigator::instance().displayed();

    if (cmd == QLatin1String("press")) {
        const SkinElement* e = s && s->skin().document ? s->skin().document->element(arg) : nullptr;
        if (!e || e->kind != SkinElement::Button) {
            qCWarning(lcDriver) << "no skin button" << arg << "on the screen on display";
            return false;
        }
        // Aim at a point that is really on the button: masks may leave the centre out,
        // and another button may lie over part of it.
        const auto at = s->skin().document->pointOn(*e);
        if (!at) {
            qCWarning(lcDriver) << "skin button" << arg << "cannot be reached: nothing of it is uncovered";
            return false;
        }
        clickAt(QPointF(*at));
        return true;
    }
    if (cmd == QLatin1String("click") || cmd == QLatin1String("hover")) {
        QPointF at;
        // "hover background" aims at a fixed design point (2, 2). Any other name is tried as a
        // widget first, then as a skin element.
        if (cmd == QLatin1String("hover") && arg == QLatin1String("background"))
            at = QPointF(2, 2);
        else if (!widgetCentre(arg, at)) {
            const SkinElement* e = s && s->skin().document ? s->skin().document->element(arg) : nullptr;
            if (!e) {
                qCWarning(lcDriver) << "nothing called" << arg << "on the screen on display";
                return false;
            }
            // Non-buttons, and buttons with no uncovered point, fall back to the centre of their
            // rectangle.
            const auto on = e->kind == SkinElement::Button ? s->skin().document->pointOn(*e) : std::nullopt;
            at = on ? QPointF(*on) : QRectF(e->rect).center();
        }
        if (cmd == QLatin1String("click"))
            clickAt(at);
        else
            sendMouse(stage_, QEvent::MouseMove, stage_.toWindow(at), Qt::NoButton, Qt::NoButton);
        return true;
    }
    if (cmd == QLatin1String("drag") || cmd == QLatin1String("lift")) {
        const QStringList parts = arg.split(' ', Qt::SkipEmptyParts);
        QPointF from, to;
        if (parts.size() != 2 || !widgetCentre(parts[0], from) || !widgetCentre(parts[1], to)) {
            qCWarning(lcDriver) << cmd << "needs two widgets on display:" << arg;
            return false;
        }
        sendMouse(stage_, QEvent::MouseMove, stage_.toWindow(from), Qt::NoButton, Qt::NoButton);
        sendMouse(stage_, QEvent::MouseButtonPress, stage_.toWindow(from), Qt::LeftButton, Qt::LeftButton);
        // Four equal moves with the left button held: from (0, 0) to (40, 20) they pass (10, 5),
        // (20, 10), (30, 15) and (40, 20).
        for (int step = 1; step <= 4; ++step)
            sendMouse(stage_, QEvent::MouseMove, stage_.toWindow(from + (to - from) * step / 4.0), Qt::NoButton, Qt::LeftButton);
        holdAt_ = stage_.toWindow(to);
        // `lift` leaves the button down at holdAt_, a window position, so a later `drop` releases
        // it there even if other commands ran in between.
        holding_ = cmd == QLatin1String("lift");
        if (!holding_)
            sendMouse(stage_, QEvent::MouseButtonRelease, holdAt_, Qt::LeftButton, Qt::NoButton);
        return true;
    }
    if (cmd == QLatin1String("drop")) {
        if (!holding_) {
            qCWarning(lcDriver) << "drop without a lift";
            return false;
        }
        holding_ = false;
        sendMouse(stage_, QEvent::MouseButtonRelease, holdAt_, Qt::LeftButton, Qt::NoButton);
        return true;
    }
    if (cmd == QLatin1String("key") || cmd == QLatin1String("type")) {
        QList<QPair<int, QString>> keys;
        if (cmd == QLatin1String("key")) {
            const int k = qtKeyForName(arg);
            if (!k) {
                qCWarning(lcDriver) << "unknown key" << arg;
                return false;
            }
            // Return carries "\r" as text, a one-character name such as "A" carries itself, and
            // longer names carry no text.
            keys.append({k, k == Qt::Key_Return ? QStringLiteral("\r") : (arg.size() == 1 ? arg : QString())});
        } else {
            for (QChar c : arg)
                keys.append({c.isDigit() ? Qt::Key_0 + c.digitValue() : int(c.toUpper().unicode()), QString(c)});
        }
        for (const auto& [key, text] : keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&stage_, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&stage_, &release);
        }
        return true;
    }
    if (cmd == QLatin1String("time")) {
        // "9:30" reads as H:mm and becomes 34200 seconds after midnight; it fails when the text is
        // not a valid time or the scheduler refuses the setting.
        const QTime t = QTime::fromString(arg, arg.count(':') == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
        if (!t.isValid() || !clock().setTimeOfDay(t.msecsSinceStartOfDay() / 1000.0)) {
            qCWarning(lcDriver) << "cannot set the time of day to" << arg << "(needs --clock virtual)";
            return false;
        }
        return true;
    }
    if (cmd == QLatin1String("minimise")) {
        stage_.showMinimized();
        return true;
    }
    if (cmd == QLatin1String("shot")) {
        stage_.syncDeviceViews();
        return WindowShot(stage_).save(arg);
    }
    if (cmd == QLatin1String("dump")) {
        QFile f(arg);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        QJsonObject state = DumpState();
        // The stage's own state is added to DumpState's output before the file is written.
        state["contentMissing"] = stage_.showsContentMissing();
        state["window"] = QJsonObject{{"minimized", stage_.isMinimized()},
                                      {"windowSystem", QGuiApplication::platformName()}};
        f.write(QJsonDocument(state).toJson());
        return true;
    }
    if (cmd == QLatin1String("quit")) {
        // finished_ stops any steps already scheduled; the exit code is 3 if any command failed,
        // otherwise 0, and nothing is called when onQuit is unset.
        finished_ = true;
        if (onQuit)
            onQuit(errors_ ? 3 : 0);
        return true;
    }
    qCWarning(lcDriver) << "unknown command" << line;
    return false;
}

} // namespace course
