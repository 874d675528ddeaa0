// SPDX-License-Identifier: GPL-3.0-or-later
// The clock lesson and the clock test: hands drawn from the time of day and from the two
// boxes, spinners, example clocks, and the picture quiz that goes back to the lesson.
#include "LessonTestHelpers.h"
#include "qt_printers.h"

#include "games/ThreeWordQuiz.h"
#include "lessons/Frm_Timer.h"
#include "shell/sound/SoundEffects.h"

#include <cmath>
#include <map>

namespace course {
namespace {

using Frm_TestTime = ThreeWordQuiz; // a row of the three-word family

const QColor kCyan(0, 255, 255), kYellow(255, 255, 0), kRed(255, 0, 0), kBlue(0, 0, 255);
const QPointF kCentre(1822.5, 1635); // half of the 3645 x 3270 twip face

// Where a hand of `length` pointing at `clockDegrees` (clockwise from 12) ends.
QPointF pointing(double clockDegrees, double length)
{
    const double a = clockDegrees * M_PI / 180;
    return kCentre + QPointF(std::sin(a) * length, -std::cos(a) * length);
}

void expectNear(QPointF actual, QPointF expected, const std::string& what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1.0) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1.0) << what;
}

class ClockTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useQuizTree("Data/Sound/games/001.wav");
        for (int k = 0; k < 10; ++k)
            writeWav(QStringLiteral("Data/Sound/Clock/%1.wav").arg(k, 3, 10, QLatin1Char('0')), 1000);
    }
    Frm_Timer& openAt(int hour, int minute)
    {
        clock.setTimeOfDay(hour * 3600 + minute * 60 + 20);
        Frm_Timer& s = screen<Frm_Timer>();
        ShowScreen(s);
        return s;
    }
    // The sound operations asked for, without the background music of the sound host.
    static QStringList operations()
    {
        QStringList out;
        for (const SoundRequest& r : SoundLog::peek())
            if (r.operation != QLatin1String("Music"))
                out << r.operation;
        return out;
    }
    static const std::vector<DrawOp>& strokes(Frm_Timer& s) { return s.w("Picture1").drawing; }
    // The two hands of a set time: red hour hand, blue minute hand, no circle.
    static void expectSetTime(Frm_Timer& s, double hourDegrees, double minuteDegrees, const std::string& what)
    {
        const auto& ops = strokes(s);
        ASSERT_EQ(ops.size(), 2u) << what;
        EXPECT_EQ(ops[0].kind, DrawOp::Line);
        EXPECT_EQ(ops[0].color, kRed) << what;
        EXPECT_EQ(ops[0].width, 4);
        EXPECT_EQ(ops[0].line.p1(), kCentre);
        expectNear(ops[0].line.p2(), pointing(hourDegrees, 900), what + " hour");
        EXPECT_EQ(ops[1].color, kBlue) << what;
        EXPECT_EQ(ops[1].width, 3);
        expectNear(ops[1].line.p2(), pointing(minuteDegrees, 1200), what + " minute");
    }
};

TEST_F(ClockTest, HandsEndWhereTheClockReadsThem)
{
    const struct {
        double value;
        double unitsPerHalfTurn, length;
        double clockDegrees;
    } cases[] = {
        {0, 6, 900, 0},    {3, 6, 900, 90},     {6, 6, 900, 180},   {9, 6, 900, 270},  {14, 6, 900, 60},
        {25, 6, 900, 30},  {2.5, 6, 900, 75},   {-3, 6, 900, 270},  {0, 30, 1200, 0},  {15, 30, 1200, 90},
        {35, 30, 1200, 210}, {60, 30, 1200, 0}, {75, 30, 1200, 90}, {45, 30, 1200, 270},
    };
    for (const auto& c : cases)
        expectNear(Frm_Timer::HandEnd(kCentre, c.value, c.unitsPerHalfTurn, c.length), pointing(c.clockDegrees, c.length),
                   "value " + std::to_string(c.value));
    // Values too large for an angle still give a hand of the right length.
    for (double huge : {99999.0, 1e300, HUGE_VAL}) {
        const QPointF end = Frm_Timer::HandEnd(kCentre, huge, 6, 900);
        EXPECT_NEAR(QLineF(kCentre, end).length(), 900, 0.01) << huge;
    }
}

TEST_F(ClockTest, OpeningDrawsTheCircleAndThePresentTime)
{
    Frm_Timer& s = openAt(14, 35);
    EXPECT_EQ(s.skin().file.section('\\', -1), "Timer.skn");
    EXPECT_EQ(s.ClockCentreX, 1822.5f);
    EXPECT_EQ(s.ClockCentreY, 1635.0f);
    const auto& ops = strokes(s);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, DrawOp::Circle);
    EXPECT_EQ(ops[0].centre, kCentre);
    EXPECT_EQ(ops[0].radius, 1000);
    EXPECT_EQ(ops[0].width, 4);
    EXPECT_EQ(ops[0].color, s.w("Picture1").drawColor);
    EXPECT_EQ(ops[1].color, kCyan);
    EXPECT_EQ(ops[1].width, 4);
    expectNear(ops[1].line.p2(), pointing(60, 900), "hour hand at 2");
    EXPECT_EQ(ops[2].color, kYellow);
    EXPECT_EQ(ops[2].width, 3);
    expectNear(ops[2].line.p2(), pointing(210, 1200), "minute hand at 7");
    EXPECT_EQ(s.w("TxtHouer").text(), "1");
    EXPECT_EQ(s.w("txtmin").text(), "1");
    EXPECT_TRUE(SoundLog::peek().empty()); // nothing is said at opening
    // The drawing stays as it is while the screen stays open.
    advance(10 * 60 * 1000);
    EXPECT_EQ(strokes(s).size(), 3u);
    expectNear(strokes(s)[2].line.p2(), pointing(210, 1200), "still 14:35");
}

TEST_F(ClockTest, MidnightAndTheLastMinuteOfTheDay)
{
    const struct {
        int hour, minute;
        double hourDegrees, minuteDegrees;
    } cases[] = {{0, 0, 0, 0}, {23, 59, 330, 354}, {12, 30, 0, 180}};
    for (const auto& c : cases) {
        Frm_Timer& s = openAt(c.hour, c.minute);
        expectNear(strokes(s)[1].line.p2(), pointing(c.hourDegrees, 900), "hour " + std::to_string(c.hour));
        expectNear(strokes(s)[2].line.p2(), pointing(c.minuteDegrees, 1200), "minute " + std::to_string(c.minute));
        UnloadScreen(s);
    }
}

// WCAG 2 contrast ratio of two opaque colours.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The dial picture the lesson shows under its strokes: every hand colour stands out where
// the hands sweep (by its own colour, or by the stage's dark edge where its colour is as
// light as the dial), and the dial draws nothing, its numerals included, where the lesson's
// circle lies.
TEST_F(ClockTest, EveryHandStandsOutOnTheDialAndTheNumeralsKeepOffTheCircle)
{
    Frm_Timer& s = openAt(14, 35);
    std::vector<DrawOp> ops = strokes(s); // the circle, the cyan and yellow hands
    s.w("TxtHouer").setText("8");
    s.w("txtmin").setText("20");
    ops.insert(ops.end(), strokes(s).begin(), strokes(s).end()); // the red and blue hands
    ASSERT_EQ(ops.size(), 5u);
    const DrawOp circle = ops[0];
    ASSERT_EQ(circle.kind, DrawOp::Circle);

    const Widget& face = s.w("Picture1");
    ASSERT_TRUE(face.picture());
    const QImage dial = face.picture()->frames.front().convertToFormat(QImage::Format_RGB32);
    // The picture fills the face (its proportions are the face's): picture pixels per twip.
    const double perTwip = double(dial.width()) / face.geometry.width();
    ASSERT_NEAR(dial.height() / perTwip, face.geometry.height(), 15);
    constexpr double kTwips = 15; // per pixel of the design
    EXPECT_GE(perTwip * kTwips, kPictureDetail) << "drawn with the detail of a full screen";
    const double ringHalf = (circle.width / 2.0 + 2) * kTwips; // its half width and a margin

    double reach = 0; // the longest hand, its round cap and edge included
    for (size_t i = 1; i < ops.size(); ++i)
        reach = std::max(reach, ops[i].line.length() + (ops[i].width / 2.0 + kStrokeEdgeWidth) * kTwips);
    const QColor plain = dial.pixelColor(int(circle.centre.x() * perTwip), int(circle.centre.y() * perTwip)); // the face
    std::map<QRgb, double> worst; // hand colour -> its lowest contrast on the swept dial
    int swept = 0, underRing = 0;
    QStringList onRing;
    for (int y = 0; y < dial.height(); ++y) {
        for (int x = 0; x < dial.width(); ++x) {
            const QPointF at((x + 0.5) / perTwip, (y + 0.5) / perTwip);
            const double r = QLineF(circle.centre, at).length();
            const QColor px = dial.pixelColor(x, y);
            if (std::abs(r - circle.radius) <= ringHalf) {
                ++underRing;
                if (px != plain && onRing.size() < 5)
                    onRing << QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(px.name());
            }
            if (r > reach)
                continue;
            ++swept;
            for (size_t i = 1; i < ops.size(); ++i) {
                const QColor hand = ops[i].color;
                const double own = contrast(hand, px);
                const double edged = std::min(contrast(kStrokeEdge, px), contrast(hand, kStrokeEdge));
                auto [it, fresh] = worst.try_emplace(hand.rgb(), 1e9);
                it->second = std::min(it->second, std::max(own, edged));
            }
        }
    }
    EXPECT_GT(swept, 1000);
    EXPECT_GT(underRing, 200);
    EXPECT_TRUE(onRing.isEmpty()) << "the dial draws under the lesson's circle: " << onRing.join(", ").toStdString();
    ASSERT_EQ(worst.size(), 4u);
    for (const auto& [hand, ratio] : worst)
        EXPECT_GE(ratio, 3.0) << QColor(hand).name().toStdString();
}

TEST_F(ClockTest, ExampleClocksSetTheBoxesDrawTheHourAtItsWholeHourAndSpeak)
{
    const struct {
        int k;
        const char *hour, *minute;
        double hourDegrees, minuteDegrees;
    } cases[] = {
        {0, "2", "60", 60, 0},   {1, "3", "60", 90, 0},   {2, "3", "5", 90, 30},   {3, "3", "10", 90, 60},
        {4, "3", "15", 90, 90},  {5, "3", "20", 90, 120}, {6, "3", "30", 90, 180}, {7, "3", "40", 90, 240},
        {8, "3", "45", 90, 270}, {9, "3", "50", 90, 300},
    };
    Frm_Timer& s = openAt(9, 0);
    for (const auto& c : cases) {
        SoundLog::clear();
        click(s, "FXImage1", c.k);
        const std::string what = "example " + std::to_string(c.k);
        EXPECT_EQ(s.w("TxtHouer").text(), c.hour) << what;
        EXPECT_EQ(s.w("txtmin").text(), c.minute) << what;
        expectSetTime(s, c.hourDegrees, c.minuteDegrees, what);
        EXPECT_EQ(operations(), (QStringList{"StopSound", "PlayAfterCurrent"})) << what;
        EXPECT_EQ(started(), QStringList{QStringLiteral("%1.wav").arg(c.k, 3, 10, QLatin1Char('0'))}) << what;
    }
}

TEST_F(ClockTest, TypedTextDrawsAsItReadsAndLeavesTheSpinnersWhereTheyWere)
{
    Frm_Timer& s = openAt(9, 0);
    const struct {
        const char16_t *hour, *minute;
        double hourDegrees, minuteDegrees;
    } cases[] = {
        {u"4", u"abc", 120, 0},        {u"2.5", u"20", 75, 120},   {u"99999", u"-3", 90, 342},
        {u"25", u"75", 30, 90},        {u"", u"", 0, 0},            {u"\u0663", u"\u0661\u0665", 90, 90},
        {u" 1 1", u"1e999", 330, 0},
    };
    for (const auto& c : cases) {
        const QString hour = QString::fromUtf16(c.hour), minute = QString::fromUtf16(c.minute);
        s.w("TxtHouer").setText(hour);
        s.w("txtmin").setText(minute);
        if (hour != QLatin1String("99999")) // 99999 x 3.1415 / 6 is far from 99999 whole turns
            expectSetTime(s, c.hourDegrees, c.minuteDegrees, hour.toStdString() + " " + minute.toStdString());
        else
            EXPECT_EQ(strokes(s).size(), 2u);
    }
    EXPECT_EQ(s.w("UpDown2").value(), 1);
    EXPECT_EQ(s.w("UpDown1").value(), 1);
    // The next arrow goes on from the spinner's own value.
    s.w("UpDown2").stepUp();
    EXPECT_EQ(s.w("TxtHouer").text(), "2");
    EXPECT_EQ(s.w("UpDown2").maximum, 12);
    EXPECT_EQ(s.w("UpDown1").maximum, 60);
}

TEST_F(ClockTest, AnExampleShowsItsTimeEvenWhenTheSpinnerAlreadyHoldsItsValue)
{
    Frm_Timer& s = openAt(9, 0);
    click(s, "FXImage1", 2); // 3:05
    s.w("TxtHouer").setText("7");
    s.w("txtmin").setText("33");
    click(s, "FXImage1", 3); // 3:10: the hour spinner is at 3 already
    EXPECT_EQ(s.w("TxtHouer").text(), "3");
    EXPECT_EQ(s.w("txtmin").text(), "10");
    expectSetTime(s, 90, 60, "3:10");
}

TEST_F(ClockTest, ActivationBringsTheCircleBackAfterAChange)
{
    Frm_Timer& s = openAt(14, 35);
    s.w("UpDown1").stepUp();
    EXPECT_EQ(strokes(s).size(), 2u);
    s.onActivate();
    ASSERT_EQ(strokes(s).size(), 3u);
    EXPECT_EQ(strokes(s)[0].kind, DrawOp::Circle);
}

TEST_F(ClockTest, ButtonsStopTheNarrationAndLeaveWithoutTheLeavingSound)
{
    writeIni("Data/Games/Time/Games.ini", "[Intialization]\nTotalQuestion=1\n[Q1]\nA1=3:00\nA2=4:00\nA3=5:00\n");
    writePicture("Data/Games/Time/1.jpg");
    const struct {
        const char* button;
        const char* opens;
    } cases[] = {{"ButExit", "Frm_Main"}, {"ButTest", "Frm_TestTime"}, {"buttest", "Frm_Timer"}};
    for (const auto& c : cases) {
        Frm_Timer& s = openAt(9, 0);
        click(s, "FXImage1", 0);
        ASSERT_FALSE(sound->playing(2).isEmpty());
        SoundLog::clear();
        press(s, c.button);
        EXPECT_EQ(displayed(), c.opens) << c.button;
        if (QLatin1String(c.opens) == QLatin1String("Frm_Timer"))
            continue;
        EXPECT_FALSE(s.isLoaded());
        ASSERT_FALSE(operations().isEmpty());
        EXPECT_EQ(operations().front(), "StopSound") << c.button;
        EXPECT_FALSE(requests().join(' ').contains("retuern.wav")) << c.button;
        UnloadScreen(*Navigator::instance().displayed());
    }
}

class ClockQuizTest : public ClockTest {
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        writeIni("Data/Games/Time/Games.ini", "[Intialization]\nTotalQuestion=3\n"
                                             "[Q1]\nA1=3:00\nA2=4:00\nA3=5:00\n"
                                             "[Q2]\nA1=6:00\nA2=7:00\nA3=8:00\n"
                                             "[Q3]\nA1=9:15\nA2=9:30\nA3=9:45\n");
        writePicture("Data/Games/Time/1.jpg", Qt::red);
        writePicture("Data/Games/Time/3.jpg", Qt::blue); // 2.jpg is missing
    }
    Frm_TestTime& open()
    {
        Frm_Timer& lesson = openAt(14, 35);
        press(lesson, "ButTest");
        return screenNamed<ThreeWordQuiz>("Frm_TestTime");
    }
    static QStringList times(Frm_TestTime& s)
    {
        return {s.w("labelword", 0).caption(), s.w("labelword", 1).caption(), s.w("labelword", 2).caption()};
    }
};

TEST_F(ClockQuizTest, PicturesByNumberAnswersInCyclicOrderAndBackToTheLesson)
{
    Frm_TestTime& s = open();
    EXPECT_EQ(s.skin().file.section('\\', -1), "Testtime.skn");
    EXPECT_EQ(s.w("FXLabel1").caption(), "كم الساعة الآن");
    EXPECT_EQ(pictureFile(s.w("Picture1")), "1.jpg");
    const QStringList first = times(s);
    EXPECT_TRUE(first == QStringList({"3:00", "4:00", "5:00"}) || first == QStringList({"4:00", "5:00", "3:00"}) ||
                first == QStringList({"5:00", "3:00", "4:00"}))
        << first.join(' ').toStdString();
    const int right = int(first.indexOf("3:00"));
    EXPECT_EQ(s.w("labelword", right).tag, "3:00");
    click(s, "labelword", right);
    EXPECT_EQ(s.w("true_ansuer").caption(), "1");
    // Question 2 has no picture: it is passed over rather than asked with clock 1.
    EXPECT_EQ(s.quiz().CurrentQuestion, 3);
    EXPECT_EQ(pictureFile(s.w("Picture1")), "3.jpg");
    click(s, "labelword", int(times(s).indexOf("9:30"))); // the last question: judged, then back
    advance(5000);
    EXPECT_EQ(displayed(), "Frm_Timer");
    EXPECT_EQ(screen<Frm_Timer>().w("Picture1").drawing.size(), 3u); // the present time again
    EXPECT_EQ(started(), (QStringList{"001.wav", "True.wav", "False.wav"}));
}

TEST_F(ClockQuizTest, ExitAndNewQ)
{
    Frm_TestTime& s = open();
    press(s, "NewQ");
    EXPECT_EQ(s.quiz().CurrentQuestion, 3);
    EXPECT_EQ(s.w("true_ansuer").caption(), "0");
    EXPECT_EQ(s.w("false_ansuer").caption(), "0");
    press(s, "ButExit");
    advance(5000);
    EXPECT_EQ(displayed(), "Frm_Timer");
    EXPECT_TRUE(started().contains("retuern.wav"));
}

} // namespace
} // namespace course
