// SPDX-License-Identifier: GPL-3.0-or-later
// The directions, family and seasons lessons: each item button's word and sound, the
// introduction and styling, quick presses, the ways out and missing data files.
#include "LessonTestHelpers.h"

#include "lessons/WordButtonsLesson.h"
#include "shell/content/IniFile.h"
#include "shell/sound/SoundEffects.h"

#include <QFile>

namespace course {
namespace {

class WordButtonsTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useMiniTree();
        // Every test starts with four direction words, six family words and a 2000-long
        // introduction recording in each of the three sound folders; that length is why sounds
        // queued behind it start at @2000.
        writeIni("Data/Etgah.Ved", "[Eletghat]\nword1=up\nword2=down\nword3=right\nword4=left\n");
        writeIni("Data/Famly.Ved", "[Famly]\nword1=f1\nword2=f2\nword3=f3\nword4=f4\nword5=f5\nword6=f6\n");
        for (const char* folder : {"ELetgahat", "Famly", "Fasoel"})
            writeWav(QStringLiteral("Data/SOUND/%1/001.wav").arg(QLatin1String(folder)), 2000);
    }
    static WordButtonsLesson& lesson(const QString& name)
    {
        // Fetches the screen without showing it; the cast assumes the name belongs to a
        // word-buttons lesson.
        return static_cast<WordButtonsLesson&>(*Navigator::instance().screen(name));
    }
    WordButtonsLesson& open(const QString& name) { return showSettled(lesson(name)); }
    // The label's index comes from the lesson's values, since the seasons label has index -1 and
    // the others 0.
    static Widget& label(WordButtonsLesson& s) { return s.w("MyLabel", s.values().labelIndex); }
};

TEST_F(WordButtonsTest, EachButtonShowsItsWordAndSpeaksItsOwnRecording)
{
    // Sound files do not follow button order: Famly's ch2 speaks 005.wav and ch4 speaks 003.wav,
    // and Up, Right, Down, Left take 002, 003, 004, 005 in the order Up, Right, Down, Left.
    const struct {
        const char* screen;
        const char* button;
        QString word;
        const char* sound;
    } cases[] = {
        {"Frm_Eletgahat", "Up", "up", "002.wav"},     {"Frm_Eletgahat", "Down", "down", "004.wav"},
        {"Frm_Eletgahat", "Right", "right", "003.wav"}, {"Frm_Eletgahat", "Left", "left", "005.wav"},
        {"Frm_Famly", "ch1", "f1", "002.wav"},         {"Frm_Famly", "ch2", "f2", "005.wav"},
        {"Frm_Famly", "ch3", "f3", "006.wav"},         {"Frm_Famly", "ch4", "f4", "003.wav"},
        {"Frm_Famly", "ch5", "f5", "004.wav"},         {"Frm_Famly", "ch6", "f6", "007.wav"},
        {"Frm_Seasons", "ch1", QString::fromUtf8("الصيف"), "002.wav"},
        {"Frm_Seasons", "ch2", QString::fromUtf8("الربيع"), "003.wav"},
        {"Frm_Seasons", "ch3", QString::fromUtf8("الخريف"), "004.wav"},
        {"Frm_Seasons", "ch4", QString::fromUtf8("الشتاء"), "005.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.button);
        WordButtonsLesson& s = open(c.screen);
        press(s, c.button);
        EXPECT_EQ(label(s).caption(), c.word);
        EXPECT_EQ(started(), QStringList{c.sound});
        // The full path joins the data root, the lesson's sound folder and the file name.
        EXPECT_EQ(SoundLog::peek().back().path, DataRoot + s.facts().soundFolder + c.sound);
        advance(1000);
        UnloadScreen(s);
    }
}

TEST_F(WordButtonsTest, LoadStylesTheEmptyLabelAndSpeaksTheIntroduction)
{
    const struct {
        const char* screen;
        const char* skin;
        int index;
        QRect place;
        double size;
        QColor colour;
        const char* introduction;
    } cases[] = {
        {"Frm_Eletgahat", "Eletgahat.skn", 0, QRect(4275, 3090, 3705, 1545), 45, QColor(255, 255, 0), "Data\\SOUND\\ELetgahat\\001.wav"},
        {"Frm_Famly", "Famly.skn", 0, QRect(600, 1635, 4155, 2040), 60, QColor(255, 0, 0), "Data\\SOUND\\Famly\\001.wav"},
        {"Frm_Seasons", "Seasons.skn", -1, QRect(5490, 6795, 3030, 1245), 36, QColor(), "Data\\SOUND\\Fasoel\\001.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Cleared before each open so the check below proves that loading itself sets
        // RecorderState to 1.
        RecorderState = 0; // the directions screen too is ready to record when it opens
        SoundLog::clear();
        WordButtonsLesson& s = lesson(c.screen);
        ShowScreen(s);
        // Only the skin's file name after the last backslash is compared.
        EXPECT_EQ(s.skin().file.section('\\', -1), c.skin);
        const Widget* word = s.find("MyLabel", c.index);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->caption(), "");
        EXPECT_EQ(word->geometry, c.place);
        EXPECT_EQ(word->font.face, "Simplified Arabic");
        EXPECT_EQ(word->font.size, c.size);
        EXPECT_TRUE(word->font.bold);
        // The seasons case gives no colour, so its foreground goes unchecked.
        if (c.colour.isValid()) {
            EXPECT_EQ(word->foreColor, c.colour);
        }
        EXPECT_EQ(started(), QStringList{"001.wav"});
        EXPECT_EQ(SoundLog::peek().back().path, DataRoot + c.introduction);
        EXPECT_EQ(RecorderState, 1);
        EXPECT_FALSE(s.w("picmic").visible);
        const Widget* turning = s.find("AniGIF1");
        // Only the directions screen has the turning picture, animating with eight frames.
        EXPECT_EQ(turning != nullptr, QLatin1String(c.screen) == QLatin1String("Frm_Eletgahat"));
        if (turning) {
            EXPECT_TRUE(turning->isAnimating());
            ASSERT_TRUE(turning->picture());
            EXPECT_EQ(turning->picture()->frames.size(), 8u);
        }
        // Advancing past the 2000-long introduction lets it finish before the screen unloads.
        advance(3000);
        UnloadScreen(s);
    }
}

TEST_F(WordButtonsTest, QuickPressesDuringTheIntroductionShowTheLastWordAndSpeakTheFirst)
{
    WordButtonsLesson& s = lesson("Frm_Famly");
    ShowScreen(s);
    // Trace: the introduction starts at 0; ch1's 002.wav waits and starts at 2000 when it ends,
    // while ch2's and ch3's sounds, asked while one already waits, are dropped; the label still
    // follows each press, ending on f3.
    at(100, [&] { press(s, "ch1"); });
    at(200, [&] { press(s, "ch2"); });
    at(300, [&] {
        press(s, "ch3");
        EXPECT_EQ(label(s).caption(), "f3");
    });
    advance(4000);
    EXPECT_EQ(requests(), (QStringList{"started 001.wav @0", "dropped 005.wav @200", "dropped 006.wav @300", "started 002.wav @2000"}));
    EXPECT_EQ(label(s).caption(), "f3");
}

TEST_F(WordButtonsTest, NamesAreComparedExactly)
{
    for (const char* name : {"Frm_Eletgahat", "Frm_Famly", "Frm_Seasons"}) {
        WordButtonsLesson& s = open(name);
        // Wrong case, a trailing space, a number past the last button, a bare word and an empty
        // name all match no button.
        for (const char* button : {"Ch1", "CH1", "ch7", "up", "UP", "right ", "Word1", ""})
            press(s, button);
        EXPECT_EQ(label(s).caption(), "") << name;
        EXPECT_TRUE(started().isEmpty()) << name;
        UnloadScreen(s);
    }
}

TEST_F(WordButtonsTest, TheTestButtonLeavesTheIntroductionPlaying)
{
    // Each test gets a one-question bank: a quiz with nothing to ask would go straight back.
    for (const char* bank : {"TestEletgahat", "TestElosra", "Seasons"})
        writeIni(QStringLiteral("Data/Games/%1/Games.ini").arg(QLatin1String(bank)),
                 QStringLiteral("[Intialization]\nTotalQuestion=1\n[Q1]\nA1=a\nA2=b\nA3=c\n"));
    // Pairs of a lesson and the quiz its test button opens.
    for (const auto& [name, test] : {std::pair{"Frm_Eletgahat", "Frm_TestEletgahat"}, std::pair{"Frm_Famly", "Frm_TestElosra"},
                                     std::pair{"Frm_Seasons", "Frm_Testseasons"}}) {
        SCOPED_TRACE(name);
        // Each pair starts with no sound, no screen history and an empty log, so the counts below
        // belong to this pair alone.
        StopSound();
        Navigator::instance().reset();
        SoundLog::clear();
        WordButtonsLesson& s = lesson(name);
        ShowScreen(s);
        advance(500);
        press(s, "ButTest");
        // The quiz's prompt waits for the introduction, which plays to its end uncut.
        EXPECT_EQ(displayed(), test);
        // Opening the quiz unloads the lesson.
        EXPECT_FALSE(s.isLoaded());
        for (const SoundRequest& r : SoundLog::peek())
            EXPECT_NE(r.operation, QLatin1String("StopSound")) << "nothing stopped";
        EXPECT_EQ(started().value(0), "001.wav");
        EXPECT_EQ(started().size(), 2) << "then the quiz's prompt";
    }
}

TEST_F(WordButtonsTest, LeavingWaitsForTheNarrationThenGoesBackToTheMenu)
{
    WordButtonsLesson& s = lesson("Frm_Eletgahat");
    ShowScreen(s);
    // Exit at 500 comes during the introduction: retuern.wav waits until it ends at 2000, and only
    // then does Frm_Main show.
    at(500, [&] { press(s, "ButExit"); });
    advance(3000);
    EXPECT_EQ(requests(), (QStringList{"started 001.wav @0", "started retuern.wav @2000"}));
    EXPECT_EQ(displayed(), "Frm_Main");
    ShowScreen(s);
    EXPECT_EQ(label(s).caption(), "") << "every visit starts with an empty label";
}

TEST_F(WordButtonsTest, MissingWordsShowAnEmptyLabelAndTheSoundIsStillAsked)
{
    // The directions file is gone, and the family file has word1 only under another section;
    // clearing the cache makes the lessons read the changed files.
    QFile::remove(root() + "/Data/Etgah.Ved");
    writeIni("Data/Famly.Ved", "[Other]\nword1=x\n[Famly]\nword2=f2\n");
    clearIniCache();
    // Up and ch1 find no word and show an empty label, ch2 still finds f2, and each press still
    // starts its sound.
    const struct {
        const char* screen;
        const char* button;
        const char* word;
        const char* sound;
    } cases[] = {
        {"Frm_Eletgahat", "Up", "", "002.wav"},
        {"Frm_Famly", "ch1", "", "002.wav"},
        {"Frm_Famly", "ch2", "f2", "005.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        WordButtonsLesson& s = open(c.screen);
        press(s, c.button);
        EXPECT_EQ(label(s).caption(), c.word);
        EXPECT_EQ(started(), QStringList{c.sound});
        UnloadScreen(s);
    }
}

} // namespace
} // namespace course
