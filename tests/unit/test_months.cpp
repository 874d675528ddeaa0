// SPDX-License-Identifier: GPL-3.0-or-later
// The months lesson: the twelve labels per calendar, the sound of each label, the
// calendar buttons, the highlight and missing month files.
#include "LessonTestHelpers.h"

#include "lessons/Frm_Month.h"
#include "shell/content/IniFile.h"
#include "shell/stage/HoverHighlight.h"

#include <QFile>

namespace course {
namespace {

// The colour every month label rests in: it is the foreground colour on load and the highlight
// colour a label returns to once the pointer leaves it.
const QColor kRest(255, 128, 255);

class MonthsTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useMiniTree();
        // Both calendars get all twelve entries under [Month], so the Gregorian captions read g1
        // to g12 and the Hijri ones h1 to h12, which is exactly what names() builds.
        QString gregorian = "[Month]\n", hijri = "[Month]\n";
        for (int m = 1; m <= 12; ++m) {
            gregorian += QStringLiteral("Word%1=g%1\n").arg(m);
            hijri += QStringLiteral("Word%1=h%1\n").arg(m);
        }
        writeIni("Data/CMonth.Ved", gregorian);
        writeIni("Data/HMonth.Ved", hijri);
        // The introduction is 2000 long, which is why the calendar test expects the queued
        // announcement to start at 2000.
        writeWav("Data/SOUND/MOnth/001.wav", 2000);
    }
    Frm_Month& open() { return showSettled(screen<Frm_Month>()); }
    static QStringList captions(Frm_Month& s)
    {
        QStringList out;
        for (int i = 0; i < 12; ++i)
            out << s.w("MyLabel", i).caption();
        return out;
    }
    // Builds the expected captions in label order, for example names("h") gives h1, h2 … h12.
    static QStringList names(const char* prefix)
    {
        QStringList out;
        for (int m = 1; m <= 12; ++m)
            out << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(m);
        return out;
    }
};

TEST_F(MonthsTest, LoadShowsTheGregorianMonthsInTheirRowsAndSpeaksTheIntroduction)
{
    // Cleared first so that the load visibly sets it to 1.
    RecorderState = 0;
    Frm_Month& s = screen<Frm_Month>();
    ShowScreen(s);
    EXPECT_EQ(s.skin().file.section('\\', -1), "Year.skn");
    EXPECT_EQ(started(), QStringList{"001.wav"});
    // The path keeps backslashes and the mixed case of SOUND\MOnth, so the comparison is exact
    // text, not a file lookup.
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\SOUND\\MOnth\\001.wav");
    EXPECT_EQ(captions(s), names("g"));
    // Mode 1 is the Gregorian calendar; pressing ButHegre switches it to 2.
    EXPECT_EQ(s.CalendarMode, 1);
    EXPECT_EQ(RecorderState, 1);
    for (int i = 0; i < 12; ++i) {
        const Widget& label = s.w("MyLabel", i);
        EXPECT_EQ(label.font.size, 18) << i;
        EXPECT_TRUE(label.font.bold) << i;
        EXPECT_EQ(label.foreColor, kRest) << i;
    }
    // Rows of six, four and two, each filled from the right.
    EXPECT_EQ(s.w("MyLabel", 0).geometry, QRect(9930, 810, 1575, 840));
    EXPECT_EQ(s.w("MyLabel", 5).geometry, QRect(240, 810, 1875, 840));
    EXPECT_EQ(s.w("MyLabel", 6).geometry, QRect(8055, 2430, 1575, 840));
    EXPECT_EQ(s.w("MyLabel", 11).geometry, QRect(4305, 4140, 1605, 840));
}

TEST_F(MonthsTest, EachLabelSpeaksItsMonthOfTheCalendarOnShow)
{
    Frm_Month& s = open();
    const struct {
        const char* button; // "" for the calendar the screen opens on
        const char* announcement;
        QStringList names;
        int label;
        const char* sound;
    } cases[] = {
        {"", "", names("g"), 0, "0.wav"},
        {"", "", names("g"), 11, "11.wav"},
        {"ButHegre", "003.wav", names("h"), 0, "-0.wav"},
        {"ButHegre", "003.wav", names("h"), 11, "-11.wav"}, // again: names and announcement again
        {"Butmelade", "002.wav", names("g"), 1, "1.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        SoundLog::clear();
        QStringList expected;
        // An empty button leaves the calendar as it is, so only a pressed button adds its
        // announcement ahead of the month sound.
        if (*c.button) {
            press(s, c.button);
            expected << c.announcement;
        }
        EXPECT_EQ(captions(s), c.names);
        click(s, "MyLabel", c.label);
        advance(1000);
        expected << c.sound;
        EXPECT_EQ(started(), expected);
        EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\SOUND\\MOnth\\" + c.sound);
    }
}

TEST_F(MonthsTest, TheCalendarChangesAtOnceAndItsAnnouncementWaitsForTheIntroduction)
{
    Frm_Month& s = screen<Frm_Month>();
    ShowScreen(s);
    at(500, [&] { press(s, "ButHegre"); });
    at(1000, [&] {
        EXPECT_TRUE(SoundBusy); // the announcement waits ...
        EXPECT_EQ(captions(s), names("h")); // ... the names are already there
    });
    advance(3000);
    // The press at 500 does not cut the introduction: its announcement is held until the
    // introduction ends, then starts at 2000.
    EXPECT_EQ(requests(), (QStringList{"started 001.wav @0", "started 003.wav @2000"}));
    EXPECT_EQ(s.CalendarMode, 2);
}

TEST_F(MonthsTest, EveryVisitOpensOnTheGregorianCalendar)
{
    Frm_Month& s = open();
    press(s, "ButHegre");
    advance(1000);
    // Exit unloads the screen, so showing it again reloads it on the Gregorian calendar and plays
    // only the introduction.
    press(s, "ButExit");
    EXPECT_EQ(displayed(), "Frm_Main");
    EXPECT_FALSE(s.isLoaded());
    SoundLog::clear();
    ShowScreen(s);
    EXPECT_EQ(captions(s), names("g"));
    EXPECT_EQ(s.CalendarMode, 1);
    EXPECT_EQ(started(), QStringList{"001.wav"});
}

TEST_F(MonthsTest, HoverLeavesEveryLabelInTheRestColour)
{
    Frm_Month& s = open();
    {
        EventScope scope;
        s.w("MyLabel", 3).onMouseMove(3, 0, 0, 5, 5);
        EXPECT_EQ(s.w("MyLabel", 3).highlightColor, kHighlightYellow);
        s.w("MyLabel", 7).onMouseMove(7, 0, 0, 5, 5);
        // Moving onto label 7 sets label 3 back to the rest colour, so at most one label is lit at
        // a time.
        EXPECT_EQ(s.w("MyLabel", 3).highlightColor, kRest);
        press(s, "ButHegre"); // new names keep their highlight
        EXPECT_EQ(s.w("MyLabel", 7).highlightColor, kHighlightYellow);
        // Moving over the background clears the remaining highlight.
        s.onBackgroundMouseMove(0, 0, 10, 10);
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(s.w("MyLabel", i).highlightColor, kHighlightYellow) << i;
    EXPECT_EQ(s.w("MyLabel", 7).highlightColor, kRest);
}

TEST_F(MonthsTest, TheTestButtonDoesNothing)
{
    Frm_Month& s = open();
    press(s, "ButTest");
    EXPECT_EQ(displayed(), "Frm_Month");
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(MonthsTest, MissingMonthFilesGiveEmptyLabelsThatStillSpeak)
{
    QFile::remove(root() + "/Data/HMonth.Ved");
    // Only Word1 and Word12 are under [Month]; Word2 sits in another section, so it is not read
    // and label 1 stays empty.
    writeIni("Data/CMonth.Ved", "[Month]\nWord1=g1\nWord12=g12\n[Other]\nWord2=x\n");
    clearIniCache();
    Frm_Month& s = open();
    QStringList gregorian(12);
    gregorian[0] = "g1";
    gregorian[11] = "g12";
    EXPECT_EQ(captions(s), gregorian);
    press(s, "ButHegre");
    EXPECT_EQ(captions(s), QStringList(12));
    advance(1000);
    click(s, "MyLabel", 4);
    advance(1000);
    // The empty label 4 still speaks -4.wav, after the 003.wav announcement from the calendar
    // press.
    EXPECT_EQ(started(), (QStringList{"003.wav", "-4.wav"}));
}

} // namespace
} // namespace course
