// SPDX-License-Identifier: GPL-3.0-or-later
// Widget models the typed-input and drawing screens rely on: spinners, text boxes with
// keyboard focus, and picture-box strokes; and the stage delivering keys and clicks to them.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "shell/screens/Navigator.h"
#include "shell/stage/Stage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace course {
namespace {

// Two text boxes, a spinner copying into the first, and a log of their events.
class Frm_Typing : public Screen {
public:
    static constexpr const char* kName = "Frm_Typing";
    Frm_Typing() : Screen(QString::fromLatin1(kName)) {}
    // Entries in the order the handlers fire: "Name=text" for a text change and "Name key code"
    // for a key down.
    QStringList log;

protected:
    void design(Design& d) override
    {
        for (const char* name : {"First", "Second"}) {
            // First sits at x 1500 and Second, whose name starts with 'S', at 1500 + 4500 = 6000;
            // both are 3000 by 900 twips at y 1500.
            Widget& box = d.add(WidgetKind::TextBox, QString::fromLatin1(name), -1, QRect(1500 + 4500 * (name[0] == 'S'), 1500, 3000, 900));
            // The handler reads the box through w() when it fires, so it logs the text after the
            // change.
            box.onTextChanged = [this, name](int) { log << QStringLiteral("%1=%2").arg(QLatin1String(name), w(QLatin1String(name)).text()); };
            box.onKeyDown = [this, name](int, int code) { log << QStringLiteral("%1 key %2").arg(QLatin1String(name)).arg(code); };
        }
        Widget& spinner = d.add(WidgetKind::Spinner, QStringLiteral("UpDown1"), -1, QRect(4500, 1500, 300, 900));
        spinner.minimum = 1;
        spinner.maximum = 3;
        // The value is set before onChange is attached, so the design raises no change.
        spinner.setValue(1);
        // Every spinner change copies the value into First, whose own text change then reaches the
        // log.
        spinner.onChange = [this](int) { w(QStringLiteral("First")).setText(QString::number(w(QStringLiteral("UpDown1")).value())); };
    }
};

class WidgetModelsTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        AddTestScreen<Frm_Typing>();
    }
    Frm_Typing& open()
    {
        Frm_Typing& s = screen<Frm_Typing>();
        ShowScreen(s);
        return s;
    }
    // Sends only a key press, no release, straight to the stage.
    void key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, qtKey, mods, text);
        QCoreApplication::sendEvent(&stage, &e);
    }
    void clickAt(const Widget& w, double dyTwips = 0)
    {
        // Geometry is in twips; dividing by 15 gives the stage's units before mapping to the
        // window. An offset of 200 twips up or down moves off the centre into the upper or lower
        // half of the 900-high spinner.
        const QPointF at = stage.toWindow((QPointF(w.geometry.center()) + QPointF(0, dyTwips)) / 15.0);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, stage.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&stage, &e);
        }
    }
    Stage stage;
};

TEST_F(WidgetModelsTest, SpinnerRaisesChangeForArrowsAndCodeAndStaysInItsRange)
{
    Frm_Typing& s = open();
    Widget& spinner = s.w("UpDown1");
    const struct {
        std::function<void()> act;
        int value;
        const char* box;
    } steps[] = {
        {[&] { spinner.stepUp(); }, 2, "2"},
        {[&] { spinner.stepUp(); }, 3, "3"},
        {[&] { spinner.stepUp(); }, 3, "3"}, // the top end holds
        {[&] { spinner.setValue(1); }, 1, "1"},
        {[&] { spinner.stepDown(); }, 1, "1"},
        {[&] { spinner.setValue(99); }, 3, "3"},
        {[&] { spinner.setValue(-5); }, 1, "1"},
    };
    // Values run 2, 3, 3, 1, 1, 3, 1: the third stepUp and the stepDown at 1 leave the value as it
    // was and raise nothing, while the clamped setValue(99) and setValue(-5) do, which gives the
    // five log entries below.
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(spinner.value(), step.value);
        EXPECT_EQ(s.w("First").text(), step.box);
    }
    EXPECT_EQ(s.log, (QStringList{"First=2", "First=3", "First=1", "First=3", "First=1"}));
}

TEST_F(WidgetModelsTest, TextChangesAreRaisedForTypingAndForCodeButNotForTheSameText)
{
    Frm_Typing& s = open();
    Widget& box = s.w("Second");
    // The repeated setText raises nothing, and the whole two-line paste raises a single change, so
    // the log reads 12, 123, 12, 1245.
    box.setText("12");
    box.setText("12");
    box.typeText("3");
    box.backspace();
    box.typeText("4\r\n5");       // a one-line box keeps no line breaks
    box.typeText(QString(2000, u'7')); // a runaway paste stops at the cap
    // 1245 stays at the front and the sevens fill only up to the cap.
    EXPECT_EQ(box.text().size(), Widget::kMaxTypedLength);
    EXPECT_TRUE(box.text().startsWith("1245777"));
    box.setText("a\U0001F600");
    box.backspace(); // a character outside the basic plane goes as one
    EXPECT_EQ(box.text(), "a");
    EXPECT_EQ(s.log.mid(0, 4), (QStringList{"Second=12", "Second=123", "Second=12", "Second=1245"}));
}

TEST_F(WidgetModelsTest, KeysGoToTheFocusedBoxWhichAClickOrTabChooses)
{
    Frm_Typing& s = open();
    // Trace: '1' goes to First; the click moves focus to Second, which takes '2' and Enter; Tab
    // returns to First, where Backspace empties it and the digit key types its text; hiding First
    // moves focus back to Second, where Ctrl+V pastes the clipboard without its line break.
    EXPECT_EQ(s.focusedTextBox(), &s.w("First")); // the first box of the design at first
    key(Qt::Key_1, "1");
    clickAt(s.w("Second"));
    EXPECT_EQ(s.focusedTextBox(), &s.w("Second"));
    key(Qt::Key_2, "2");
    key(Qt::Key_Return, "\r"); // Enter reaches the handler and types nothing
    key(Qt::Key_Tab);
    EXPECT_EQ(s.focusedTextBox(), &s.w("First"));
    key(Qt::Key_Backspace);
    key(Qt::Key_3, QString::fromUtf16(u"\u0663")); // an Arabic keyboard's digit types as itself
    s.w("First").visible = false;          // a hidden box gives the focus up
    EXPECT_EQ(s.focusedTextBox(), &s.w("Second"));
    QGuiApplication::clipboard()->setText("4\n5");
    key(Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(s.w("First").text(), QString::fromUtf16(u"\u0663"));
    EXPECT_EQ(s.w("Second").text(), "245");
    // The logged codes 49, 13, 8, 51 and 86 are character codes rather than Qt's values for Return
    // and Backspace, so the stage converts keys before raising onKeyDown; Tab and the focus
    // changes log nothing.
    EXPECT_EQ(s.log, (QStringList{"First key 49", "First=1", "Second key 50", "Second=2", "Second key 13", "First key 8", "First=",
                                  "First key 51", QString::fromUtf16(u"First=\u0663"), "Second key 86", "Second=245"}));
}

TEST_F(WidgetModelsTest, SpinnerArrowsOnTheStageStepByOne)
{
    Frm_Typing& s = open();
    const Widget& spinner = s.w("UpDown1");
    // From 1: up to 2, up to 3, then down to 2.
    clickAt(spinner, -200); // upper half
    clickAt(spinner, -200);
    clickAt(spinner, +200); // lower half
    EXPECT_EQ(spinner.value(), 2);
    EXPECT_EQ(s.w("First").text(), "2");
}

TEST_F(WidgetModelsTest, PictureBoxStrokesUseTheWidthAndColoursOfTheirMoment)
{
    Widget box(WidgetKind::PictureBox, "Picture1");
    box.drawColor = Qt::black;
    box.lineWidth = 4;
    // Each stroke records the width and colour current when it is drawn; the later lineWidth
    // change leaves the circle at 4, and the line takes its colour from its argument, not
    // drawColor.
    box.drawCircle({100, 200}, 50);
    box.lineWidth = 3;
    box.drawLine({0, 0}, {10, 20}, Qt::red);
    ASSERT_EQ(box.drawing.size(), 2u);
    EXPECT_EQ(box.drawing[0].kind, DrawOp::Circle);
    EXPECT_EQ(box.drawing[0].width, 4);
    EXPECT_EQ(box.drawing[0].color, QColor(Qt::black));
    EXPECT_EQ(box.drawing[1].kind, DrawOp::Line);
    EXPECT_EQ(box.drawing[1].width, 3);
    EXPECT_EQ(box.drawing[1].color, QColor(Qt::red));
    EXPECT_EQ(box.drawing[1].line, QLineF(0, 0, 10, 20));
    box.clearDrawing();
    EXPECT_TRUE(box.drawing.empty());
}

// A run-time array element copies the whole look of its design (every property the stage
// draws from), but starts hidden, with no strokes and no list items.
TEST_F(WidgetModelsTest, AClonedElementCopiesTheWholeLookAndStartsHiddenAndEmpty)
{
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    Widget design(WidgetKind::EffectLabel, "Word", 0);
    design.setCaption("caption");
    design.setText("text");
    design.setPicture(MakePicture({pixel}, 100, QStringLiteral("red")));
    design.geometry = QRect(1, 2, 3, 4);
    design.font = FontSpec{QStringLiteral("Amiri"), 20, true};
    design.foreColor = Qt::blue;
    design.backColor = Qt::green;
    design.highlightColor = Qt::yellow;
    design.alignment = Qt::AlignLeft;
    design.rightToLeft = true;
    design.wordWrap = false;
    design.highlight = 1;
    design.stretch = true;
    design.drawLine({0, 0}, {1, 1}, Qt::red);
    design.items = QStringList{"a"};
    design.listIndex = 0;
    design.tag = "tag";

    const std::unique_ptr<Widget> copy = design.cloneAs(1);
    // Copying into WidgetLook keeps only the look; the test then applies the differences a clone
    // starts with: hidden, no strokes, no items, no list selection.
    WidgetLook expected = design;
    expected.visible = false;
    expected.drawing.clear();
    expected.items.clear();
    expected.listIndex = -1;
    // The cast compares only the look, leaving index and the other members to the checks below.
    EXPECT_TRUE(static_cast<const WidgetLook&>(*copy) == expected);
    EXPECT_EQ(copy->caption(), "caption");
    EXPECT_EQ(copy->picture(), design.picture());
    EXPECT_EQ(copy->tag, "tag");
    EXPECT_EQ(copy->index, 1);
}

} // namespace
} // namespace course
