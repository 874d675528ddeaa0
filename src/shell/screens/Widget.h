// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Widget models: what the screens' logic reads and writes. The stage draws them and turns
// pointer and key input into their events; tests and the script driver use them directly.
#include "shell/content/Picture.h"
#include "shell/screens/WidgetLook.h"
#include "platform/Scheduler.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QLineF>
#include <functional>
#include <memory>
#include <vector>

namespace course {

class FlashPlayer;
class MediaPlayerDevice;
class WaveRecorder;

enum class WidgetKind {
    EffectLabel, EffectImage, AnimatedPicture, PictureBox, Timer, ListBox, FileList,
    PlainLabel, TextBox, Spinner, MultimediaDevice, MediaPlayer, FlashPlayer
};
QString kindName(WidgetKind kind);

// Liveness shared by all widgets of one load of a screen: timers tick only while live.
struct WidgetSetState {
    bool live = false;
};

class Widget : public WidgetLook {
public:
    Widget(WidgetKind kind, QString name, int index = -1);
    ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Copy of the look, the design properties and handlers (run-time array elements); starts
    // hidden, with no strokes and no list items.
    std::unique_ptr<Widget> cloneAs(int newIndex) const;

    const WidgetKind kind;
    const QString name;
    const int index; // -1: not in an array

    // --- common properties
    void setCaption(const QString& text); // raises onCaptionChanged when it changes
    void setText(const QString& text);    // raises onTextChanged when it changes
    QString tag;
    void move(int left, int top, int width, int height) { geometry = QRect(left, top, width, height); }
    bool enabled = true;

    // --- pictures (effect image, animated picture, picture box)
    void setPicture(Picture picture); // nullptr clears
    // Animated picture: whether its frames run; the time origin of the animation.
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return animating_; }
    qint64 animationStartMs() const { return animationStart_; }

    // --- picture box drawing (the strokes are in the look)
    int lineWidth = 1;            // pixels, for the strokes drawn next
    QColor drawColor = Qt::black; // the box's foreground colour (circles)
    void clearDrawing() { drawing.clear(); } // the design picture stays
    void drawCircle(QPointF centre, double radius);
    void drawLine(QPointF from, QPointF to, const QColor& color);

    // --- spinner
    int value() const { return value_; }
    void setValue(int v); // kept within minimum..maximum; raises onChange on every change
    int minimum = 0, maximum = 10;
    // The arrows: one step up or down, stopping at the ends.
    void stepUp() { setValue(value_ + 1); }
    void stepDown() { setValue(value_ - 1); }

    // --- text box editing, as the keyboard and the clipboard do it (each raises
    // onTextChanged); a one-line box keeps no line breaks
    void typeText(const QString& typed);
    void backspace();
    bool multiLine = false;
    static constexpr int kMaxTypedLength = 1000; // a runaway paste stops here

    // --- timer
    void setInterval(int ms); // restarts a running timer, as the platform's timers do
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool isEnabled() const { return timerEnabled_; }
    std::function<void()> onTick;

    // --- drag and drop
    bool dragAutomatic = false;
    Picture dragIcon;

    // --- a short visual response to a change (the quiz counters): the stage draws the
    // text swelling and settling for kPulseMs from now, with a sign the child reads
    // without sound: a star bursting behind a right count, a wrong count shaking.
    enum class PulseSign : quint8 { None, Star, Shake };
    static constexpr int kPulseMs = 400;
    void startPulse(PulseSign sign = PulseSign::None);
    bool isPulsing(qint64 nowMs) const;
    qint64 pulseEndsAtMs() const { return pulseStartMs_ + kPulseMs; }
    PulseSign pulseSign() const { return pulseSign_; }
    // 0 at rest, rising to 1 and back over the pulse.
    double pulseAt(qint64 nowMs) const;
    // How much of the pulse has gone by, from 0 to 1; -1 at rest.
    double pulseProgress(qint64 nowMs) const;

    // --- devices placed on the stage
    std::unique_ptr<MediaPlayerDevice> mediaPlayer;
    std::unique_ptr<course::FlashPlayer> flashPlayer;
    // --- multimedia device (MMControl1)
    std::unique_ptr<WaveRecorder> recorder;
    QString deviceType, fileName;

    // --- events (index is this widget's array index, or -1)
    std::function<void(int index)> onClick;
    std::function<void(int index, int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int index)> onCaptionChanged;
    std::function<void(int index, Widget& source, double x, double y)> onDrop;
    std::function<void(int index, int keyCode)> onKeyDown; // text boxes
    std::function<void(int index)> onTextChanged;
    std::function<void(int index)> onChange;              // spinners

    // Set by the screen when its widgets are built.
    void attach(Scheduler* scheduler, std::shared_ptr<WidgetSetState> state);
    // Stops the timer for good (screen unloaded).
    void detach();

private:
    void restartTimer();
    qint64 pulseStartMs_ = -1;
    PulseSign pulseSign_ = PulseSign::None;

    bool animating_ = false;
    qint64 animationStart_ = 0;
    int value_ = 0;
    int interval_ = 0;
    bool timerEnabled_ = false;
    TimerId timerId_ = 0;
    Scheduler* scheduler_ = nullptr;
    std::shared_ptr<WidgetSetState> state_;
};

} // namespace course
