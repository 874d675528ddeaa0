// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/Widget.h"

#include "platform/FlashPlayer.h"
#include "platform/MediaPlayerDevice.h"
#include "platform/WaveRecorder.h"
#include "shell/screens/EventScope.h"

#include <algorithm>
#include <cmath>

namespace course {

// Returns the readable name of a kind; a value outside the listed cases falls through the switch
// and gets an empty string.
QString kindName(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::EffectLabel: return QStringLiteral("effect label");
    case WidgetKind::EffectImage: return QStringLiteral("effect image");
    case WidgetKind::AnimatedPicture: return QStringLiteral("animated picture");
    case WidgetKind::PictureBox: return QStringLiteral("picture box");
    case WidgetKind::Timer: return QStringLiteral("timer");
    case WidgetKind::ListBox: return QStringLiteral("list box");
    case WidgetKind::FileList: return QStringLiteral("file list");
    case WidgetKind::PlainLabel: return QStringLiteral("plain label");
    case WidgetKind::TextBox: return QStringLiteral("text box");
    case WidgetKind::Spinner: return QStringLiteral("spinner");
    case WidgetKind::MultimediaDevice: return QStringLiteral("multimedia device");
    case WidgetKind::MediaPlayer: return QStringLiteral("media player");
    case WidgetKind::FlashPlayer: return QStringLiteral("flash player");
    }
    return {};
}

Widget::Widget(WidgetKind k, QString n, int i) : kind(k), name(std::move(n)), index(i)
{
    // Timers, multimedia devices and file lists have no look of their own on the stage, so they
    // start hidden; every other kind starts visible.
    if (kind == WidgetKind::Timer || kind == WidgetKind::MultimediaDevice || kind == WidgetKind::FileList)
        visible = false;
}

Widget::~Widget() { detach(); }

std::unique_ptr<Widget> Widget::cloneAs(int newIndex) const
{
    auto w = std::make_unique<Widget>(kind, name, newIndex);
    // Assigning through the WidgetLook base copies the whole look in one step; the lines that
    // follow then undo the parts a run-time element must not inherit.
    static_cast<WidgetLook&>(*w) = *this;
    // Elements loaded at run time start hidden and empty.
    w->visible = false;
    w->drawing.clear();
    w->items.clear();
    w->listIndex = -1;
    // Fields outside the look are copied one by one. The devices, the timer's running state, the
    // animation and the pulse are not copied, so a cloned timer starts disabled until
    // setEnabled(true).
    w->tag = tag;
    w->enabled = enabled;
    w->lineWidth = lineWidth;
    w->drawColor = drawColor;
    w->minimum = minimum;
    w->maximum = maximum;
    w->multiLine = multiLine;
    w->value_ = value_;
    w->interval_ = interval_;
    w->dragAutomatic = dragAutomatic;
    w->dragIcon = dragIcon;
    w->onTick = onTick;
    w->onClick = onClick;
    w->onMouseMove = onMouseMove;
    w->onCaptionChanged = onCaptionChanged;
    w->onDrop = onDrop;
    w->onKeyDown = onKeyDown;
    w->onTextChanged = onTextChanged;
    w->onChange = onChange;
    // The clone shares the original's scheduler and liveness record, so its timer ticks only while
    // the same load of the screen is live.
    w->attach(scheduler_, state_);
    return w;
}

void Widget::setCaption(const QString& text)
{
    // Setting the same caption again returns early and raises no onCaptionChanged.
    if (caption_ == text)
        return;
    caption_ = text;
    if (onCaptionChanged)
        onCaptionChanged(index);
}

void Widget::setText(const QString& t)
{
    if (text_ == t)
        return;
    text_ = t;
    if (onTextChanged)
        onTextChanged(index);
}

void Widget::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    // Loading an animated GIF into an animated picture plays it.
    if (kind == WidgetKind::AnimatedPicture && picture_ && picture_->frames.size() > 1)
        startAnimation();
}

void Widget::startAnimation()
{
    // Starting again while running keeps the first time origin, so the frames do not jump back to
    // the start.
    if (animating_)
        return;
    animating_ = true;
    // Without a scheduler the time origin is 0.
    animationStart_ = scheduler_ ? scheduler_->nowMs() : 0;
}

void Widget::stopAnimation() { animating_ = false; }

void Widget::drawCircle(QPointF centre, double radius)
{
    DrawOp op;
    op.kind = DrawOp::Circle;
    op.centre = centre;
    op.radius = radius;
    op.color = drawColor;
    op.width = lineWidth;
    drawing.push_back(op);
}

void Widget::drawLine(QPointF from, QPointF to, const QColor& color)
{
    DrawOp op;
    // op.kind keeps its default, Line; the stroke uses the colour passed in, not drawColor.
    op.line = QLineF(from, to);
    op.color = color;
    op.width = lineWidth;
    drawing.push_back(op);
}

void Widget::typeText(const QString& typed)
{
    QString add = typed;
    // Line breaks are stripped before the length cap. For example, 990 characters plus 20 typed
    // keeps 1000, and typing at the cap changes nothing and raises no event.
    if (!multiLine)
        add.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    setText((text_ + add).left(kMaxTypedLength));
}

void Widget::backspace()
{
    // A surrogate pair is one character to the child.
    const qsizetype cut = text_.size() >= 2 && text_.back().isLowSurrogate() ? 2 : 1;
    // On empty text, left(0) leaves the text unchanged, so setText raises no event.
    setText(text_.left(std::max<qsizetype>(0, text_.size() - cut)));
}

void Widget::startPulse(PulseSign sign)
{
    // Without a scheduler the pulse starts at time 0.
    pulseStartMs_ = scheduler_ ? scheduler_->nowMs() : 0;
    pulseSign_ = sign;
}

bool Widget::isPulsing(qint64 nowMs) const
{
    // A start of -1 means no pulse has been started yet.
    return pulseStartMs_ >= 0 && nowMs >= pulseStartMs_ && nowMs < pulseStartMs_ + kPulseMs;
}

double Widget::pulseAt(qint64 nowMs) const
{
    if (!isPulsing(nowMs))
        return 0;
    // For example, 100 ms into the 400 ms pulse the progress is 0.25, giving sin(π/4) ≈ 0.71; at
    // 200 ms it peaks at 1.
    return std::sin(M_PI * pulseProgress(nowMs));
}

double Widget::pulseProgress(qint64 nowMs) const
{
    return isPulsing(nowMs) ? double(nowMs - pulseStartMs_) / kPulseMs : -1;
}

void Widget::setValue(int v)
{
    // Only spinners clamp. A stepUp at maximum clamps back to the same value, so no onChange is
    // raised.
    if (kind == WidgetKind::Spinner)
        v = std::clamp(v, minimum, maximum);
    if (v == value_)
        return;
    value_ = v;
    if (onChange)
        onChange(index);
}

void Widget::setInterval(int ms)
{
    // The interval is stored even while the timer is stopped and is used at the next enable.
    interval_ = ms;
    if (timerEnabled_)
        restartTimer();
}

void Widget::setEnabled(bool on)
{
    // Non-timer kinds use the plain enabled field. Timers use timerEnabled_ and leave enabled
    // untouched.
    if (kind != WidgetKind::Timer) {
        enabled = on;
        return;
    }
    if (on == timerEnabled_)
        return;
    timerEnabled_ = on;
    restartTimer();
}

void Widget::attach(Scheduler* scheduler, std::shared_ptr<WidgetSetState> state)
{
    scheduler_ = scheduler;
    state_ = std::move(state);
}

void Widget::detach()
{
    // The destructor also runs this, so destroying a widget cancels its timer and discards any
    // unsaved recording.
    if (scheduler_ && timerId_)
        scheduler_->cancel(timerId_);
    // A recording still running when its screen goes is not saved.
    if (recorder)
        recorder->discard();
    timerId_ = 0;
    timerEnabled_ = false;
    // Without the state, a later restartTimer schedules nothing.
    state_.reset();
}

void Widget::restartTimer()
{
    if (!scheduler_)
        return;
    // The old timer is cancelled before a new one starts, so at most one repeating timer exists
    // per widget.
    if (timerId_)
        scheduler_->cancel(timerId_);
    timerId_ = 0;
    // A timer runs only while its screen is loaded, and an interval of 0 never ticks.
    if (!timerEnabled_ || interval_ <= 0 || !state_ || !state_->live)
        return;
    timerId_ = scheduler_->startRepeating(interval_, [this] {
        // Liveness is checked on every tick, because the screen may end its load without the timer
        // having been cancelled yet.
        if (!state_ || !state_->live || !onTick)
            return;
        EventScope scope;
        // The local copy keeps the handler alive for the whole call, even if it reassigns onTick.
        auto tick = onTick; // the handler may unload the screen and disable this timer
        tick();
    });
}

} // namespace course
