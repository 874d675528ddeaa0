// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/Stage.h"
#include "shell/screens/Repaint.h"
#include "shell/screens/StartupTuning.h"

#include "platform/FlashPlayer.h"
#include "platform/Logging.h"
#include "platform/MediaPlayerDevice.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/KeyCodes.h"
#include "shell/screens/Navigator.h"
#include "shell/stage/MissingContentPanel.h"
#include "shell/stage/StagePainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QMouseEvent>
#include <QPainter>

namespace course {

namespace {
// Widget geometry is kept in twips, 15 to a design pixel, so the 800 x 600 design is 12000 x 9000
// twips.
constexpr double kDesignW = 800, kDesignH = 600, kTwipsPerPixel = 15;

// Timers, multimedia devices and file lists never take the pointer: widgetAt passes over them, so
// a press lands on whatever lies below.
bool interactive(const Widget& w)
{
    switch (w.kind) {
    case WidgetKind::Timer:
    case WidgetKind::MultimediaDevice:
    case WidgetKind::FileList:
        return false;
    default:
        return true;
    }
}

// Packs the held modifiers into the bit mask the handlers take: Shift 1, Control 2, Alt 4, so
// Shift with Control gives 3.
int vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// The same packing for mouse buttons: left 1, right 2, middle 4.
int vbButton(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
} // namespace

Stage::Stage(QWidget* parent) : QWidget(parent)
{
    // Tracking delivers moves with no button held, which hover over skin buttons needs; strong
    // focus lets keys reach keyPressEvent.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers its whole area itself: no window background to fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(400, 300);
    resize(800, 600);
    setWindowTitle(QStringLiteral("تعليم العربية للأطفال"));
    // The frame timer fires once and is armed again after each paint from the areas that move.
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { showDueFrames(); });
}

Stage::~Stage() = default;

// The smaller ratio keeps the whole design in view: in a 1600 x 900 window it is min(2, 1.5) =
// 1.5, and the design fills 1200 x 900.
double Stage::scale() const { return std::min(width() / kDesignW, height() / kDesignH); }

// The offset centres the scaled design; in the 1600 x 900 example it is (200, 0), so window point
// (200, 0) maps to design (0, 0), and points in the bars map outside 0..800.
QPointF Stage::toDesign(const QPointF& p) const
{
    const double s = scale();
    const QPointF offset((width() - kDesignW * s) / 2, (height() - kDesignH * s) / 2);
    return (p - offset) / s;
}

QPointF Stage::toWindow(const QPointF& d) const
{
    const double s = scale();
    const QPointF offset((width() - kDesignW * s) / 2, (height() - kDesignH * s) / 2);
    return d * s + offset;
}

void Stage::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

// A reference holds names rather than a pointer, so it yields null once its screen no longer
// exists or is not loaded.
Widget* Stage::resolve(const WidgetRef& ref) const
{
    if (!ref.valid())
        return nullptr;
    Screen* s = Navigator::instance().existing(ref.screen);
    if (!s || !s->isLoaded())
        return nullptr;
    return s->find(ref.name, ref.index);
}

// Walks from the last widget to the first so the one painted on top wins; the design point is
// turned into twips to match the geometry.
Widget* Stage::widgetAt(Screen& s, const QPointF& designPx) const
{
    const QPointF twips = designPx * kTwipsPerPixel;
    auto all = s.widgets();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Widget* w = *it;
        if (w->visible && interactive(*w) && QRectF(w->geometry).contains(twips))
            return w;
    }
    return nullptr;
}

Widget* Stage::dropTarget(Screen& s, const Widget& source) const
{
    // Only a widget with a drop handler, and never the dragged source itself, counts as a target.
    Widget* target = widgetAt(s, pointer_);
    return target && target != &source && target->onDrop ? target : nullptr;
}

void Stage::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    Screen* s = Navigator::instance().displayed();
    // The fill covers the whole dirty rectangle, bars included, which the opaque-paint attribute
    // leaves to this method.
    p.fillRect(e->rect(), s ? StagePainter::edgeColour(*s) : QColor(Qt::black));
    if (!s)
        return;
    const double sc = scale();
    p.translate(toWindow(QPointF(0, 0)));
    p.scale(sc, sc);
    // The dirty rectangle in design pixels lets the painter skip widgets it does not touch; the +1
    // is needed because QRect's bottom-right corner is inclusive.
    const QRectF dirty(toDesign(e->rect().topLeft()), toDesign(e->rect().bottomRight() + QPoint(1, 1)));
    StagePainter painter(p, NowMs(), dirty);
    painter.paintScreen(*s);
    if (dragging_) {
        if (Widget* src = resolve(dragSource_))
            painter.paintDrag(*src, dragImage_, pointer_, dropTarget(*s, *src));
    }
    // Every paint recomputes what moves and arms the timer for its next change.
    scheduleNextFrame();
    reportPaintTimes();
    if (!painted_) {
        painted_ = true;
        // What waited for the first picture runs from the event loop, not inside a paint.
        QTimer::singleShot(0, this, [] { Tuning().firstPicturePainted(); });
    }
}

void Stage::reportPaintTimes()
{
    if (!lcBench().isInfoEnabled())
        return;
    // Called before painted_ is set, so the first-paint line is logged once.
    if (!painted_) {
        qCInfo(lcBench, "first paint at %lld ms since the epoch", QDateTime::currentMSecsSinceEpoch());
    }
    if (handOver_.isValid()) {
        const Screen* now = Navigator::instance().displayed();
        qCInfo(lcBench, "hand-over %s -> %s %.2f ms", qPrintable(handOverFrom_), now ? qPrintable(now->name()) : "none",
               double(handOver_.nsecsElapsed()) / 1e6);
        // Invalidated after logging, so only the first paint after the press reports its
        // hand-over.
        handOver_.invalidate();
    }
}

void Stage::scheduleNextFrame()
{
    Screen* s = Navigator::instance().displayed();
    const qint64 t = NowMs();
    moving_ = s ? StagePainter::movingAreas(*s, t) : std::vector<StagePainter::MovingArea>{};
    armFrameTimer(t);
}

void Stage::armFrameTimer(qint64 t)
{
    // Takes the earliest change among the moving areas; the delay is clamped to 0..60000 ms, so a
    // time already past fires at once. With nothing moving the timer stops and awaitsFrame turns
    // false.
    qint64 next = -1;
    for (const StagePainter::MovingArea& a : moving_)
        if (next < 0 || a.nextChangeMs < next)
            next = a.nextChangeMs;
    if (next < 0)
        frameTimer_.stop();
    else
        frameTimer_.start(int(std::clamp<qint64>(next - t, 0, 60000)));
}

void Stage::showDueFrames()
{
    const qint64 t = NowMs();
    bool any = false;
    for (const StagePainter::MovingArea& a : moving_) {
        // An area due within 1 ms counts as due, allowing for the timer firing a little early.
        if (a.nextChangeMs > t + 1)
            continue;
        updateDesignArea(a.dueRect(t));
        any = true;
    }
    // The paint that follows plans the next frames; woken early, wait for the rest.
    if (!any)
        armFrameTimer(t);
}

void Stage::showChanges()
{
    // The new look is stored even when nothing changed, so the next call compares against it.
    ScreenLook now = ScreenLook::of(Navigator::instance().displayed());
    const QRectF area = changedArea(look_, now);
    look_ = std::move(now);
    if (!area.isEmpty())
        updateDesignArea(area);
}

void Stage::updateDesignArea(const QRectF& area)
{
    // A pixel of margin for smoothing at the area's edges.
    update(QRectF(toWindow(area.topLeft()), area.size() * scale()).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void Stage::showAll()
{
    // Resets the stored look, so a later showChanges compares against the new screen rather than
    // the old one.
    look_ = ScreenLook::of(Navigator::instance().displayed());
    update();
}

void Stage::resizeEvent(QResizeEvent*)
{
    // Qt repaints on resize by itself; only the panel and the device views must follow the window.
    if (missingPanel_)
        missingPanel_->setGeometry(rect());
    syncDeviceViews();
}

void Stage::contentMissing(const QStringList& lookedIn)
{
    // Made once and parented to the stage; raised so it covers the device views, which
    // syncDeviceViews then hides.
    if (!missingPanel_)
        missingPanel_ = new MissingContentPanel(this);
    missingPanel_->setLookedIn(lookedIn);
    missingPanel_->setGeometry(rect());
    missingPanel_->show();
    missingPanel_->raise();
    syncDeviceViews();
}

void Stage::contentBack()
{
    if (missingPanel_)
        missingPanel_->hide();
    // A full repaint brings back everything the panel covered.
    showAll();
    syncDeviceViews();
}

bool Stage::showsContentMissing() const { return missingPanel_ && !missingPanel_->isHidden(); }

void Stage::bringToFront()
{
    // Clears only the minimized bit, keeping a full-screen or maximized state.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void Stage::syncDeviceViews()
{
    Screen* shown = Navigator::instance().displayed();
    const double sc = scale();
    // Walks every loaded screen, not only the one on display, so that views of other screens are
    // hidden.
    for (Screen* s : Navigator::instance().instances()) {
        if (!s->isLoaded())
            continue;
        for (Widget* w : s->widgets()) {
            QWidget* view = w->flashPlayer ? w->flashPlayer->view() : nullptr;
            if (!view)
                continue;
            if (view->parentWidget() != this)
                view->setParent(this);
            const QRectF r(toWindow(QPointF(w->geometry.topLeft()) / kTwipsPerPixel),
                           QSizeF(w->geometry.size()) / kTwipsPerPixel * sc);
            view->setGeometry(r.toAlignedRect());
            view->setVisible(s == shown && w->visible && !showsContentMissing());
        }
    }
}

void Stage::mousePressEvent(QMouseEvent* e)
{
    Screen* s = Navigator::instance().displayed();
    if (!s)
        return;
    EventScope scope;
    pointer_ = pressPos_ = toDesign(e->position());
    // Any state from an earlier press is dropped first. A widget takes the press before skin
    // buttons; the skin button's action waits for the release.
    pressed_ = {};
    dragSource_ = {};
    dragging_ = false;
    pressedOnSkin_ = false;
    if (Widget* w = widgetAt(*s, pointer_)) {
        pressed_ = {s->name(), w->name, w->index};
        if (w->dragAutomatic)
            dragSource_ = pressed_;
        return;
    }
    if (s->skin().document)
        if (const SkinElement* el = s->skin().document->buttonAt(pointer_.toPoint())) {
            s->skin().pressedElement = el->name;
            pressedOnSkin_ = true;
        }
}

void Stage::mouseMoveEvent(QMouseEvent* e)
{
    Screen* s = Navigator::instance().displayed();
    if (!s)
        return;
    EventScope scope;
    pointer_ = toDesign(e->position());
    if (dragSource_.valid()) {
        // A drag begins after more than 4 design pixels of Manhattan distance from the press: 3
        // right and 2 down gives 5 and starts it.
        if (!dragging_ && (pointer_ - pressPos_).manhattanLength() > 4) {
            dragging_ = true;
            if (Widget* src = resolve(dragSource_))
                dragImage_ = StagePainter::liftWidget(*s, *src, scale() * devicePixelRatioF(), NowMs());
        }
        if (dragging_) {
            // While dragging, the whole window repaints and no move handlers run.
            update();
            return;
        }
    }
    const QPointF twips = pointer_ * kTwipsPerPixel;
    if (Widget* w = widgetAt(*s, pointer_)) {
        if (s->skin().hoverElement.size())
            s->skin().hoverElement.clear();
        if (w->onMouseMove) {
            // Calling a copy keeps the callable alive even if the handler replaces the widget's
            // handler; offsets are in twips from the widget's top-left.
            auto handler = w->onMouseMove;
            handler(w->index, vbButton(e->buttons()), vbShift(e->modifiers()),
                    twips.x() - w->geometry.left(), twips.y() - w->geometry.top());
        }
        return;
    }
    // The pointer is over the screen itself; skin buttons are part of its background.
    QString over;
    if (s->skin().document)
        if (const SkinElement* el = s->skin().document->buttonAt(pointer_.toPoint()))
            over = el->name;
    // The enter event fires only when the button under the pointer changes; moving off a button to
    // the background sends none.
    if (over != s->skin().hoverElement) {
        s->skin().hoverElement = over;
        if (!over.isEmpty()) {
            s->onSkinElementEnter(over, twips.x(), twips.y());
            Tuning().pointerOnButton(*s, over);
        }
    }
    if (s->isLoaded())
        s->onBackgroundMouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), twips.x(), twips.y());
}

void Stage::mouseReleaseEvent(QMouseEvent* e)
{
    Screen* s = Navigator::instance().displayed();
    if (!s)
        return;
    // Started before handling, so a hand-over times the span from this release to the paint of the
    // screen it opened.
    QElapsedTimer pressed;
    pressed.start();
    const QString from = s->name();
    handleRelease(s, e);
    if (lcBench().isInfoEnabled() && Navigator::instance().displayed() != s) {
        handOver_ = pressed;
        handOverFrom_ = from;
    }
}

void Stage::handleRelease(Screen* s, QMouseEvent* e)
{
    EventScope scope;
    pointer_ = toDesign(e->position());
    const QPointF twips = pointer_ * kTwipsPerPixel;
    const WidgetRef pressed = pressed_;
    const bool wasDragging = dragging_;
    const WidgetRef source = dragSource_;
    // Press and drag state is cleared before any handler runs, as a handler may navigate away.
    pressed_ = dragSource_ = {};
    dragging_ = false;
    dragImage_ = QImage();

    if (wasDragging) {
        Widget* src = resolve(source);
        Widget* target = src ? dropTarget(*s, *src) : nullptr;
        if (target) {
            auto handler = target->onDrop;
            handler(target->index, *src, twips.x() - target->geometry.left(), twips.y() - target->geometry.top());
        }
        update();
        return;
    }
    if (pressed.valid()) {
        Widget* w = widgetAt(*s, pointer_);
        // A click needs the release on the same widget as the press; widgets that drag never
        // click.
        if (!w || w != resolve(pressed) || w->dragAutomatic)
            return;
        if (w->kind == WidgetKind::TextBox)
            s->setFocus(*w);
        if (w->kind == WidgetKind::Spinner) {
            // Upper half steps up: the release's twips y is compared with the widget's centre.
            if (twips.y() < w->geometry.center().y())
                w->stepUp();
            else
                w->stepDown();
        }
        if (w->onClick && s->isLoaded()) {
            auto handler = w->onClick;
            handler(w->index);
        }
        return;
    }
    if (!pressedOnSkin_ || !s->skin().document)
        return;
    pressedOnSkin_ = false;
    const QString pressedElement = s->skin().pressedElement;
    s->skin().pressedElement.clear();
    const SkinElement* el = s->skin().document->buttonAt(pointer_.toPoint());
    if (!el)
        return;
    const QString name = el->name;
    // The release event goes to whatever button is under the pointer; the press action follows
    // only when it is the button pressed and the screen is still loaded.
    s->onSkinElementRelease(name, vbButton(e->button()), twips.x(), twips.y());
    if (name != pressedElement || !s->isLoaded())
        return;
    // The action may wait for narration first: the button stays pressed until it has run.
    s->skin().heldElements.append(name);
    showChanges();
    s->onSkinPress(name);
    s->skin().heldElements.removeOne(name);
    showChanges();
}

void Stage::leaveEvent(QEvent*)
{
    if (Screen* s = Navigator::instance().displayed()) {
        // With the pointer gone no button can show hover.
        s->skin().hoverElement.clear();
        showChanges();
    }
}

void Stage::keyPressEvent(QKeyEvent* e)
{
    // F11 is taken before any screen sees the key.
    if (e->key() == Qt::Key_F11) {
        toggleFullScreen();
        return;
    }
    Screen* s = Navigator::instance().displayed();
    if (!s)
        return;
    EventScope scope;
    const int code = vbKeyCode(*e);
    if (Widget* box = s->focusedTextBox()) {
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
            // Tab and Backtab move between text boxes and never reach handlers.
            s->focusNextTextBox();
            showChanges();
            return;
        }
        if (box->onKeyDown) {
            auto handler = box->onKeyDown;
            handler(box->index, code);
        }
        // The handler may have judged and replaced the question, or left the screen.
        box = s->isLoaded() ? s->focusedTextBox() : nullptr;
        if (!box)
            return;
        // The key handler has run before the text is typed; Enter is never typed into the box.
        if (e->matches(QKeySequence::Paste))
            box->typeText(QGuiApplication::clipboard()->text());
        else if (e->key() == Qt::Key_Backspace)
            box->backspace();
        else if (!e->text().isEmpty() && e->text().at(0).isPrint() && code != kKeyEnter)
            box->typeText(e->text());
        return;
    }
    // With no text box focused, the screen itself takes the key.
    s->onKeyDown(code);
}

} // namespace course
