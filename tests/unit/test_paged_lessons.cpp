// SPDX-License-Identifier: GPL-3.0-or-later
// The paged lessons (prayer steps, computer parts, picture dictionary): paging without
// wrap-around, narration cut off at each step, item counts read as numbers, and what each
// screen adds: the prayer topics, the computer's own recorder state, the dictionary's
// categories, pictures and spoken word.
#include "LessonTestHelpers.h"

#include "lessons/Frm_Computer.h"
#include "lessons/Frm_dic.h"
#include "lessons/Frm_elsla.h"
#include "shell/content/IniFile.h"
#include "shell/sound/SoundEffects.h"

#include <QFile>

namespace course {
namespace {

// Every list has at least three items, and pictures and narrations exist for items 1 to 4. A
// missing file therefore only occurs where a test removes it.
class PagedLessonsTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useMiniTree();
        writeList("Data/Elsala/Wodo.Ved", 4, "Word=w%1\nPicName=wp%1\n");
        writeList("Data/Elsala/Elsala.Ved", 3, "Word=s%1\nPicName=sp%1\n");
        writeList("Data/Computer.Ved", 4, "W1=n%1\nW2=e%1\nsound=c%1\n");
        writeList("Data/Dic/C1.ini", 4, "Word=d%1\nPicName=p%1\n");
        // The head section of C5 is capitalised. The dictionary test still expects its count of 3
        // to be read.
        writeList("Data/Dic/C5.ini", 3, "Word=five%1\nPicName=q%1\n", "Intialization");
        for (int n = 1; n <= 4; ++n) {
            writePicture(QStringLiteral("Data/Elsala/wp%1.bmp").arg(n));
            writePicture(QStringLiteral("Data/Elsala/sp%1.bmp").arg(n));
            writePicture(QStringLiteral("Data/Dic/p%1.gif").arg(n));
            writePicture(QStringLiteral("Data/Dic/q%1.gif").arg(n));
            // Narrations last 2000 ms, so presses 100 ms apart always land while the previous item
            // is still being spoken. Dictionary words last 1000 ms.
            writeWav(QStringLiteral("Data/SOUND/Elsla/W%1.wav").arg(n), 2000);
            writeWav(QStringLiteral("Data/SOUND/Elsla/S%1.wav").arg(n), 2000);
            writeWav(QStringLiteral("Data/Sound/Computer/c%1.wav").arg(n), 2000);
            writeWav(QStringLiteral("Data/Dic/p%1.wav").arg(n), 1000);
        }
        // This is the dictionary's introduction, started on opening. It is 2000 ms long, so a word
        // requested at 100 ms starts at 2000 ms.
        writeWav("Data/Dic/001.wav", 2000);
    }
    // A list file: its count and `count` sections "WordN" with the given keys (%1 = N).
    void writeList(const QString& file, int count, const char* keys, const char* head = "intialization")
    {
        // For example, writeList(f, 2, "Word=w%1\n") writes
        // "[intialization]\nTotalWords=2\n[Word1]\nWord=w1\n[Word2]\nWord=w2\n". Here %1 is filled
        // per section with its number.
        QString text = QStringLiteral("[%1]\nTotalWords=%2\n").arg(QLatin1String(head)).arg(count);
        for (int n = 1; n <= count; ++n)
            text += QStringLiteral("[Word%1]\n").arg(n) + QString::fromLatin1(keys).arg(n);
        writeIni(file, text);
        // Without clearing the cache, a list rewritten after a screen has already read it would
        // not be seen by later reads.
        clearIniCache();
    }
    template <class T>
    T& open()
    {
        // Tests that check the sounds started on opening instead call screen<T>() and ShowScreen
        // themselves.
        return showSettled(screen<T>());
    }
    // Sound operations in order: "stop", or the file a PlayAfterCurrent started.
    static QStringList operations()
    {
        QStringList out;
        // Other operations are skipped. An entry reads its outcome and file name, such as "started
        // W2.wav" or "dropped p2.wav".
        for (const SoundRequest& r : SoundLog::peek()) {
            if (r.operation == QLatin1String("StopSound"))
                out << QStringLiteral("stop");
            else if (r.operation == QLatin1String("PlayAfterCurrent"))
                out << r.outcome + ' ' + r.path.section('\\', -1);
        }
        return out;
    }
    // Gives the file name of what sound->playing(2) reports, cut after the last slash.
    QString narration() const { return sound->playing(2).section('/', -1); }
};

// One row per paged screen: how to open it, its paging buttons, the widget that shows the
// item, and the narration of item n ("" for a screen that pages silently).
struct PagedScreen {
    const char* name;
    PagedLesson& (*instance)();
    const char* next;
    const char* prev;
    const char* text;
    const char* textOf; // %1 = item number
    // Empty for the dictionary. Tests check *soundOf and then expect no sound operation at all.
    const char* soundOf;
    // TheItemCountIsReadAsANumber and UnreadableListsShowNothing rewrite or remove this file for
    // each screen.
    const char* listFile;
};

class PagedScreens : public PagedLessonsTest, public ::testing::WithParamInterface<PagedScreen> {
protected:
    // Opens the screen of the current row through its instance function, so one test body serves
    // all three screens.
    PagedLesson& openParam() { return showSettled(GetParam().instance()); }
};

const PagedScreen kScreens[] = {
    {"prayer", []() -> PagedLesson& { return screen<Frm_elsla>(); },
     "ButNext", "ButPrev", "MyLabel", "w%1", "W%1.wav", "Data/Elsala/Wodo.Ved"},
    {"computer", []() -> PagedLesson& { return screen<Frm_Computer>(); },
     "Next", "Prev", "Txt1", "n%1", "c%1.wav", "Data/Computer.Ved"},
    {"dictionary", []() -> PagedLesson& { return screen<Frm_dic>(); },
     "Next", "Prev", "labelword", "d%1", "", "Data/Dic/C1.ini"},
};

TEST_P(PagedScreens, PagingStopsAtBothEndsAndSpeaksEachItemCuttingOffTheOneBefore)
{
    const PagedScreen& p = GetParam();
    PagedLesson& s = openParam();
    const QString next = QLatin1String(p.next), prev = QLatin1String(p.prev);
    const struct {
        QString button;
        int item;
        bool moves;
    } steps[] = {{prev, 1, false}, {next, 2, true}, {next, 3, true}, {next, 4, true}, {next, 4, false}, {prev, 3, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(step.button).arg(step.item).toStdString());
        // Clearing the log makes each step's expected operations its own.
        SoundLog::clear();
        press(s, step.button);
        EXPECT_EQ(s.CurrentItem, step.item);
        EXPECT_EQ(s.w(p.text).caption(), QString::fromLatin1(p.textOf).arg(step.item));
        QStringList expected;
        if (step.moves && *p.soundOf)
            expected << "stop" << "started " + QString::fromLatin1(p.soundOf).arg(step.item);
        EXPECT_EQ(operations(), expected);
        advance(100); // the next press comes while this item is spoken
    }
}

TEST_P(PagedScreens, QuickPressesEndOnTheLastItemWithOnlyItsNarrationPlaying)
{
    const PagedScreen& p = GetParam();
    PagedLesson& s = openParam();
    SoundLog::clear();
    for (int i = 0; i < 3; ++i)
        at(clock.nowMs() + 100 * (i + 1), [&] { press(s, p.next); });
    advance(350);
    EXPECT_EQ(s.CurrentItem, 4);
    EXPECT_EQ(s.w(p.text).caption(), QString::fromLatin1(p.textOf).arg(4));
    if (*p.soundOf) {
        EXPECT_EQ(operations(), (QStringList{"stop", "started " + QString::fromLatin1(p.soundOf).arg(2), "stop",
                                             "started " + QString::fromLatin1(p.soundOf).arg(3), "stop",
                                             "started " + QString::fromLatin1(p.soundOf).arg(4)}));
        // After three cut-offs, only item 4's narration is left playing.
        EXPECT_EQ(narration(), QString::fromLatin1(p.soundOf).arg(4));
    } else {
        EXPECT_TRUE(operations().isEmpty());
    }
}

TEST_P(PagedScreens, TheItemCountIsReadAsANumber)
{
    const PagedScreen& p = GetParam();
    const struct {
        const char* total;
        int count;
        int afterTwoNext;
    } cases[] = {{"", 0, 1}, {"abc", 0, 1}, {"2.5", 2, 2}, {"3.5", 4, 3}, {"-3", -3, 1}, {"40000", 32767, 3}, {" 3 ", 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // Only Word1 is written, so this test checks positions, not texts.
        writeIni(p.listFile, QStringLiteral("[intialization]\nTotalWords=%1\n[Word1]\nWord=a\n").arg(QLatin1String(c.total)));
        clearIniCache();
        PagedLesson& s = openParam();
        EXPECT_EQ(s.ItemCount, c.count);
        EXPECT_EQ(s.CurrentItem, 1);
        press(s, p.next);
        press(s, p.next);
        EXPECT_EQ(s.CurrentItem, c.afterTwoNext);
        press(s, p.prev);
        // Prev goes back one item but never below 1. For example, afterTwoNext 1 gives max(1, 0) =
        // 1.
        EXPECT_EQ(s.CurrentItem, std::max(1, c.afterTwoNext - 1));
        StopSound();
        // Stopping and unloading make each case open afresh, with no narration left over from the
        // case before.
        UnloadScreen(s);
    }
}

TEST_P(PagedScreens, UnreadableListsShowNothingAndPagingDoesNothing)
{
    const PagedScreen& p = GetParam();
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) % 256);
    const std::pair<const char*, QByteArray> files[] = {{"missing", {}}, {"binary garbage", garbage}};
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        // The file is removed first, so the "missing" case has no file. The other case then writes
        // its bytes in place.
        QFile::remove(root() + '/' + p.listFile);
        if (!bytes.isEmpty())
            writeFile(p.listFile, bytes);
        clearIniCache();
        PagedLesson& s = openParam();
        EXPECT_EQ(s.ItemCount, 0);
        // With a count of 0, neither direction moves off item 1, shows text or speaks.
        for (const char* button : {p.next, p.prev, p.next})
            press(s, button);
        EXPECT_EQ(s.CurrentItem, 1);
        EXPECT_EQ(s.w(p.text).caption(), "");
        EXPECT_TRUE(operations().isEmpty());
        UnloadScreen(s);
    }
}

// The row's name becomes the test-name suffix, for example
// Lessons/PagedScreens.TheItemCountIsReadAsANumber/prayer.
INSTANTIATE_TEST_SUITE_P(Lessons, PagedScreens, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<PagedScreen>& p) { return std::string(p.param.name); });

// --- the prayer lesson

TEST_F(PagedLessonsTest, PrayerOpensOnTheFirstAblutionStepSpokenAtOnce)
{
    // Starting from 0 shows that opening the lesson sets the shared recorder state to 1.
    RecorderState = 0;
    Frm_elsla& s = screen<Frm_elsla>();
    ShowScreen(s);
    EXPECT_EQ(s.skin().file.section('\\', -1), "Elsala.skn");
    EXPECT_EQ(s.PrayerTopic, "Wodo");
    EXPECT_EQ(s.ItemCount, 4);
    EXPECT_EQ(s.w("MyLabel").caption(), "w1");
    EXPECT_EQ(s.w("MyLabel").font.size, 18);
    EXPECT_EQ(pictureFile(s.w("FXImage1")), "wp1.bmp");
    EXPECT_EQ(operations(), (QStringList{"stop", "started W1.wav"}));
    // The requested path is DataRoot joined with a backslash-separated path, whatever separators
    // the tree was written with.
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\SOUND\\Elsla\\W1.wav");
    EXPECT_EQ(RecorderState, 1);
}

TEST_F(PagedLessonsTest, PrayerTopicsAreChosenByTheirElements)
{
    Frm_elsla& s = open<Frm_elsla>();
    // Moves the Wodo topic to step 2 first, so the Sala release below is seen to restart at step 1
    // of the other topic.
    press(s, "ButNext");
    const struct {
        const char* element; // "" for a press of the paging button
        const char* button;
        const char* topic;
        int step;
        const char* text;
        const char* picture;
        const char* sound; // "" when nothing is spoken
    } steps[] = {
        {"Sala", "", "Elsala", 1, "s1", "sp1.bmp", "S1.wav"},
        {"", "ButPrev", "Elsala", 1, "s1", "sp1.bmp", ""},
        {"", "ButNext", "Elsala", 2, "s2", "sp2.bmp", "S2.wav"},
        {"Sala", "", "Elsala", 1, "s1", "sp1.bmp", "S1.wav"}, // the topic on show starts again
        {"Wodo", "", "Wodo", 1, "w1", "wp1.bmp", "W1.wav"},
        {"ButNext", "", "Wodo", 1, "w1", "wp1.bmp", ""}, // another element does nothing
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.element) + step.button);
        SoundLog::clear();
        // Skin elements are released directly with button 1 at (100, 100) inside an EventScope.
        // Rows with an empty element go through the paging button instead.
        if (*step.element) {
            EventScope scope;
            s.onSkinElementRelease(step.element, 1, 100, 100);
        } else {
            press(s, step.button);
        }
        EXPECT_EQ(s.PrayerTopic, step.topic);
        EXPECT_EQ(s.CurrentItem, step.step);
        EXPECT_EQ(s.w("MyLabel").caption(), step.text);
        EXPECT_EQ(pictureFile(s.w("FXImage1")), step.picture);
        EXPECT_EQ(started(), *step.sound ? QStringList{step.sound} : QStringList{});
    }
}

TEST_F(PagedLessonsTest, APrayerStepWithoutItsPictureShowsNoneButKeepsItsTextAndNarration)
{
    QFile::remove(root() + "/Data/Elsala/wp2.bmp");
    writeIni("Data/Elsala/Wodo.Ved", "[intialization]\nTotalWords=3\n[Word1]\nWord=w1\nPicName=wp1\n[Word2]\nWord=w2\nPicName=wp2\n"
                                     "[Word3]\nWord=w3\nPicName=..\\..\\..\\wp3\n");
    clearIniCache();
    Frm_elsla& s = open<Frm_elsla>();
    for (const auto& [text, narration] : {std::pair{"w2", "W2.wav"}, std::pair{"w3", "W3.wav"}}) {
        SoundLog::clear();
        press(s, "ButNext");
        EXPECT_EQ(s.w("MyLabel").caption(), text);
        EXPECT_EQ(s.w("FXImage1").picture(), nullptr);
        EXPECT_EQ(started(), QStringList{narration});
    }
}

TEST_F(PagedLessonsTest, PrayerLeavesWithTheNarrationCutOff)
{
    Frm_elsla& s = open<Frm_elsla>();
    press(s, "ButNext");
    SoundLog::clear();
    // Pressing ButNext and then waiting 100 ms leaves W2.wav playing when ButExit is pressed, so
    // the expected stop is the cut-off of that narration.
    advance(100);
    press(s, "ButExit");
    EXPECT_EQ(operations(), (QStringList{"stop", "started retuern.wav"}));
    EXPECT_EQ(displayed(), "Frm_Main");
}

TEST_F(PagedLessonsTest, PrayerTestButtonCutsOffTheNarrationAndOpensTheQuiz)
{
    // A one-question bank: a quiz with nothing to ask would go straight back.
    writeIni(QStringLiteral("Data/Games/Gelsla/Games.ini"), QStringLiteral("[Intialization]\nTotalQuestion=1\n[Q1]\nQ=q\nA1=a\nA2=b\nA3=c\n"));
    Frm_elsla& s = open<Frm_elsla>();
    press(s, "ButNext");
    SoundLog::clear();
    press(s, "ButTest");
    EXPECT_EQ(displayed(), "Frm_Test3Elsla");
    EXPECT_FALSE(s.isLoaded());
    // Only the first operation is checked: the narration is stopped before the quiz takes over.
    EXPECT_EQ(operations().value(0), "stop");
}

TEST_F(PagedLessonsTest, PrayerRecorderIsReadyAtLoad)
{
    // Opening resets the state to ready (1) even though a recording was left running. ButRecord
    // then starts a recording (2 with Timer1 on), and ButSound ends it back to 1 with picmic
    // hidden.
    RecorderState = 2; // a recording left running on another screen
    Frm_elsla& s = open<Frm_elsla>();
    press(s, "ButRecord");
    EXPECT_EQ(RecorderState, 2);
    EXPECT_TRUE(s.w("Timer1").isEnabled());
    press(s, "ButSound");
    EXPECT_EQ(RecorderState, 1);
    EXPECT_FALSE(s.w("picmic").visible);
}

// --- the computer lesson

TEST_F(PagedLessonsTest, ComputerOpensOnItsFirstItemSpokenAtOnce)
{
    Frm_Computer& s = screen<Frm_Computer>();
    ShowScreen(s);
    EXPECT_EQ(s.skin().file.section('\\', -1), "Computer.skn");
    EXPECT_EQ(s.w("Txt1").caption(), "n1");
    EXPECT_EQ(s.w("Txt2").caption(), "e1");
    EXPECT_EQ(s.w("Txt2").font.size, 15.75);
    EXPECT_EQ(operations(), (QStringList{"stop", "started c1.wav"}));
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\Sound\\Computer\\c1.wav");
}

TEST_F(PagedLessonsTest, ComputerRecordsWithItsOwnStateAndLeavesTheSharedOneAlone)
{
    // The shared RecorderState is set to 0 and to 2 in turn, and it must come out unchanged after
    // every press on this screen.
    for (qint16 shared : {qint16(0), qint16(2)}) {
        SCOPED_TRACE(shared);
        RecorderState = shared;
        Frm_Computer& s = open<Frm_Computer>();
        EXPECT_EQ(s.ComputerRecorderState, 1) << "ready at every visit";
        press(s, "ButRecord");
        EXPECT_EQ(s.ComputerRecorderState, 2);
        EXPECT_TRUE(s.w("Timer1").isEnabled());
        // A second ButRecord while recording changes nothing. The following ButSound still ends
        // the recording once.
        press(s, "ButRecord"); // already recording
        press(s, "ButSound");
        EXPECT_EQ(s.ComputerRecorderState, 1);
        EXPECT_FALSE(s.w("Timer1").isEnabled());
        EXPECT_EQ(RecorderState, shared);
        press(s, "ButRecord"); // left while recording: ready again on the next visit
        UnloadScreen(s);
        // Unloading keeps the screen's own state at 2. It is only reset to 1 when the next visit
        // loads (checked at the top of the loop).
        EXPECT_EQ(s.ComputerRecorderState, 2);
    }
}

TEST_F(PagedLessonsTest, ComputerHasNoTestAndLeavesWithTheNarrationCutOff)
{
    Frm_Computer& s = open<Frm_Computer>();
    press(s, "Next");
    SoundLog::clear();
    // The computer lesson has no test: ButTest neither changes the screen nor touches sound.
    press(s, "ButTest");
    EXPECT_EQ(displayed(), "Frm_Computer");
    EXPECT_TRUE(operations().isEmpty());
    press(s, "ButExit");
    EXPECT_EQ(operations(), (QStringList{"stop", "started retuern.wav"}));
    EXPECT_EQ(displayed(), "Frm_Main");
    // Next had moved to item 2 before leaving, yet the screen is shown again on item 1.
    ShowScreen(s);
    EXPECT_EQ(s.CurrentItem, 1) << "every visit starts at the first item";
}

// --- the picture dictionary

TEST_F(PagedLessonsTest, DictionaryOpensOnTheFirstWordOfTheFirstCategory)
{
    RecorderState = 0;
    Frm_dic& s = screen<Frm_dic>();
    ShowScreen(s);
    EXPECT_EQ(s.skin().file.section('\\', -1), "Dict.skn");
    EXPECT_EQ(s.CategoryFile, DataRoot + "Data\\Dic\\C1.ini");
    EXPECT_EQ(s.w("labelword").caption(), "d1");
    EXPECT_EQ(s.w("labelword").font.size, 30);
    EXPECT_EQ(pictureFile(s.w("Picture1")), "p1.gif");
    // Opening plays the introduction 001.wav rather than the first word's own sound.
    EXPECT_EQ(started(), QStringList{"001.wav"});
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\Dic\\001.wav");
    EXPECT_EQ(RecorderState, 1);
    // find returns nullptr for a widget the screen does not have.
    EXPECT_EQ(s.find("MMControl1"), nullptr) << "no recorder on this screen";
}

TEST_F(PagedLessonsTest, DictionaryCategoriesAndPagesAreSilentAndShowTheirPictures)
{
    Frm_dic& s = open<Frm_dic>();
    const struct {
        const char* button;
        int count;
        int item;
        const char* word;
        const char* picture;
    } steps[] = {
        {"C5", 3, 1, "five1", "q1.gif"}, {"Next", 3, 2, "five2", "q2.gif"}, {"Next", 3, 3, "five3", "q3.gif"},
        {"Next", 3, 3, "five3", "q3.gif"}, {"C5", 3, 1, "five1", "q1.gif"}, {"C1", 4, 1, "d1", "p1.gif"},
        {"c1", 4, 1, "d1", "p1.gif"}, {"C17", 4, 1, "d1", "p1.gif"}, {"C0", 4, 1, "d1", "p1.gif"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        press(s, step.button);
        EXPECT_EQ(s.ItemCount, step.count);
        EXPECT_EQ(s.CurrentItem, step.item);
        EXPECT_EQ(s.w("labelword").caption(), step.word);
        EXPECT_EQ(pictureFile(s.w("Picture1")), step.picture);
    }
    // No category change or page in the table above starts or stops any sound.
    EXPECT_TRUE(SoundLog::peek().empty());
}

TEST_F(PagedLessonsTest, DictionaryCategoriesWithoutWordsShowNothing)
{
    // C16 exists with zero words, and C9 has no file.
    writeIni("Data/Dic/C16.ini", "[intialization]\nTotalWords=0\n");
    Frm_dic& s = open<Frm_dic>();
    for (const char* category : {"C16", "C9"}) { // no words; no file
        SCOPED_TRACE(category);
        // Going to C1 first means each empty category is reached from one that shows a word and a
        // picture, so the clearing is seen.
        press(s, "C1");
        press(s, category);
        EXPECT_EQ(s.ItemCount, 0);
        EXPECT_EQ(s.w("labelword").caption(), "");
        EXPECT_EQ(s.w("Picture1").picture(), nullptr);
    }
}

TEST_F(PagedLessonsTest, ADictionaryWordWithoutItsPictureShowsNone)
{
    // Words 2 to 5 show no picture for four different reasons: the picture is missing, its path
    // leads outside the tree, no PicName is given, or the GIF header has no decodable image behind
    // it.
    writeIni("Data/Dic/C2.ini", "[Intialization]\nTotalWords=5\n[Word1]\nWord=a\nPicName=p1\n[Word2]\nWord=b\nPicName=gone\n"
                                "[Word3]\nWord=c\nPicName=..\\..\\..\\outside\n[Word4]\nWord=d\n[Word5]\nWord=e\nPicName=broken\n");
    writeFile("Data/Dic/broken.gif", "GIF89a not really");
    QFile::copy(root() + "/Data/Dic/p2.gif", root() + "/../outside.gif"); // beside the tree, never shown
    Frm_dic& s = open<Frm_dic>();
    press(s, "C2");
    EXPECT_EQ(pictureFile(s.w("Picture1")), "p1.gif");
    for (const char* word : {"b", "c", "d", "e"}) { // missing, outside the tree, unnamed, undecodable
        press(s, "Next");
        EXPECT_EQ(s.w("labelword").caption(), word);
        EXPECT_EQ(s.w("Picture1").picture(), nullptr) << word;
    }
}

TEST_F(PagedLessonsTest, DictionarySoundSpeaksTheWordAsItsFileNamesItAtThePress)
{
    writeWav("Data/Dic/other.wav", 500);
    Frm_dic& s = open<Frm_dic>();
    press(s, "Next");
    press(s, "ButSound");
    advance(2000);
    // The list is rewritten while word 2 is on show. The next ButSound reads the sound name from
    // the file at that press (PicName plus .wav), so it plays other.wav while the caption still
    // says d2.
    writeList("Data/Dic/C1.ini", 4, "Word=d%1\nPicName=other\n");
    press(s, "ButSound");
    advance(2000);
    EXPECT_EQ(started(), (QStringList{"p2.wav", "other.wav"}));
    EXPECT_EQ(s.w("labelword").caption(), "d2") << "the word on show is not read again";
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\Dic\\other.wav");
}

TEST_F(PagedLessonsTest, DictionarySoundWaitsForTheIntroductionAndDropsAQuickSecondPress)
{
    Frm_dic& s = screen<Frm_dic>();
    ShowScreen(s);
    // At 100 ms the introduction is still playing, so this word waits for the introduction to end.
    at(100, [&] { press(s, "ButSound"); });
    at(200, [&] {
        press(s, "Next"); // paging is not held up
        EXPECT_EQ(s.w("labelword").caption(), "d2");
        // A second request made while the first is still waiting is dropped. The waiting one keeps
        // the word that was on show at its own press, p1.
        press(s, "ButSound");
    });
    advance(4000);
    // Timeline: the introduction starts at 0 and lasts 2000 ms, p2.wav is dropped at 200 ms, and
    // p1.wav starts at 2000 ms when the introduction ends.
    EXPECT_EQ(requests(), (QStringList{"started 001.wav @0", "dropped p2.wav @200", "started p1.wav @2000"}));
}

TEST_F(PagedLessonsTest, DictionaryLeavesWithoutCuttingOffTheWord)
{
    Frm_dic& s = open<Frm_dic>();
    press(s, "ButSound");
    // Exit comes 100 ms into p1.wav (1000 ms long). No stop is logged, and retuern.wav follows the
    // word after it.
    at(clock.nowMs() + 100, [&] { press(s, "ButExit"); });
    advance(2000);
    EXPECT_EQ(operations(), (QStringList{"started p1.wav", "started retuern.wav"}));
    EXPECT_EQ(displayed(), "Frm_Main");
}

} // namespace
} // namespace course
