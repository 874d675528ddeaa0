// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder shell/stage: the window, its painter, skin files and skin state, hover highlights and
// Arabic text styling.
//
// The one window of the course: it draws the screen on display from its models on the
// 800 x 600 design (12000 x 9000 twips), scaled uniformly to the window with letterboxing,
// and turns pointer and key input into the screen's events through the same mapping.
#include <QImage>
#include "shell/stage/ScreenLook.h"
#include "shell/stage/StagePainter.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace course {

class MissingContentPanel;
class Screen;
class Widget;

class Stage : public QWidget {
public:
    explicit Stage(QWidget* parent = nullptr);
    ~Stage() override;

    // Design pixels <-> window coordinates.
    QPointF toDesign(const QPointF& windowPos) const;
    QPointF toWindow(const QPointF& designPos) const;
    double scale() const;

    // Places the video and Flash views of the screen on display (called after changes).
    void syncDeviceViews();
    // The models of the screen on display changed: repaint the parts that now look
    // different (nothing when nothing does).
    void showChanges();
    // Another screen is on display: repaint the whole window.
    void showAll();
    void toggleFullScreen();
    // The course's files are missing: the program's own notice covers the window until
    // contentBack(). `lookedIn`: the folders searched, for the notice's English line.
    void contentMissing(const QStringList& lookedIn);
    void contentBack();
    bool showsContentMissing() const;
    // Whether a later frame is planned: something on the screen moves by itself.
    bool awaitsFrame() const { return frameTimer_.isActive(); }
    // A second start of the course asked for this window: bring it to the front.
    void bringToFront();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    struct WidgetRef {
        QString screen, name;
        int index = -1;
        bool valid() const { return !name.isEmpty(); }
    };
    Widget* resolve(const WidgetRef& ref) const;
    Widget* widgetAt(Screen& s, const QPointF& designPx) const;
    // The widget under the pointer that takes the dragged source, if any.
    Widget* dropTarget(Screen& s, const Widget& source) const;
    // Arms the frame timer for the next change of anything that moves by itself.
    void scheduleNextFrame();
    void armFrameTimer(qint64 nowMs);
    void handleRelease(Screen* s, QMouseEvent* e);
    void showDueFrames();
    // Repaints a part of the 800 x 600 design.
    void updateDesignArea(const QRectF& area);

    // Timing for the desktop benchmark (logged under course.bench): the first paint, and
    // from a press to the paint of the screen it opened.
    void reportPaintTimes();
    bool painted_ = false; // a screen has been painted
    QElapsedTimer handOver_;
    QString handOverFrom_;

    ScreenLook look_; // as of the last repaint asked for
    QTimer frameTimer_; // single shot, at the next frame change; idle when nothing moves
    std::vector<StagePainter::MovingArea> moving_; // as of the last paint
    WidgetRef pressed_, dragSource_;
    QPointF pressPos_, pointer_;
    bool dragging_ = false;
    QImage dragImage_;
    bool pressedOnSkin_ = false;
    MissingContentPanel* missingPanel_ = nullptr; // made when first needed
};

} // namespace course
