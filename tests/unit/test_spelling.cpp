// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling game on both of its screens: layout, hiding letters, drops, judging the
// whole word, the pause after a verdict and the ways back.
#include "LessonTestHelpers.h"

#include "lessons/Frm_Hega.h"
#include "lessons/SpellingGame.h"
#include "shell/content/IniFile.h"

#include <set>

namespace course {
namespace {

const QString kWord5 = QStringLiteral("كتابة"); // five letters
// Three letters, so three places. It is the second question of the fixture's bank.
const QString kWord3 = QStringLiteral("باب");

// Every test starts with the quiz tree whose opening sound is 390.wav, and a TestHega bank holding
// kWord5 then kWord3.
class SpellingTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useQuizTree("Data/Sound/games/390.wav");
        bank("TestHega", {kWord5, kWord3});
    }
    // One word (A1) per question.
    void bank(const QString& folder, const QStringList& words, const QString& total = QString())
    {
        // Each word becomes a question with a single answer. total is passed through to writeBank;
        // the empty-bank test uses it to declare counts that are zero or unreadable.
        std::vector<QStringList> questions;
        for (const QString& word : words)
            questions.push_back({word});
        writeBank(folder, questions, total);
    }
    // The alphabet test, a row of the spelling family.
    SpellingGame& open() { return show(screenNamed<SpellingGame>("Frm_TestHega")); }
    // Reads the places of the word in slot order, writing "_" for an empty one. A five-letter word
    // with its third place hidden reads as two letters, an underscore and two letters.
    static QString shown(SpellingGame& s)
    {
        QString out;
        for (int i = 0; i < s.SlotCount; ++i)
            out += s.w("label_shfling", i).caption().isEmpty() ? QStringLiteral("_") : s.w("label_shfling", i).caption();
        return out;
    }
    static void drop(SpellingGame& s, int place, QChar letter)
    {
        EventScope scope;
        // The tile's index is the letter's position in the alphabet string, so its tag matches the
        // letter. The drop reaches the target place at point (10,10) inside an event scope.
        Widget& tile = s.w("labelword", int(SpellingGame::alphabet().indexOf(letter)));
        Widget& target = s.w("label_shfling", place);
        target.onDrop(place, tile, 10, 10);
    }
    // Drops `letter` (or the right one) on every empty place, first to last.
    static void complete(SpellingGame& s, QChar letter = QChar())
    {
        // Every place's tag holds its right letter, so with no letter given the word is filled
        // correctly. Places already showing a letter are skipped.
        for (int i = 0; i < s.SlotCount; ++i)
            if (s.isLoaded() && s.w("label_shfling", i).caption().isEmpty())
                drop(s, i, letter.isNull() ? s.w("label_shfling", i).tag.at(0) : letter);
    }
};

TEST_F(SpellingTest, BothScreensAreLaidOutAtTheDesignPlaces)
{
    bank("GTestHega", {kWord5});
    // The general screen uses the same design moved 15 units up and to the left, so every expected
    // rectangle is shifted by that amount.
    const struct {
        const char* name;
        int shift;
    } screens[] = {{"Frm_TestHega", 0}, {"Frm_GTestHega", 15}};
    for (const auto& sc : screens) {
        SCOPED_TRACE(sc.name);
        Screen& s = *Navigator::instance().screen(sc.name);
        ShowScreen(s);
        // The first place at (9795, 3315) is expected at (9780, 3300) on the shifted screen.
        const auto at = [&](int l, int t, int w, int h) { return QRect(l - sc.shift, t - sc.shift, w, h); };
        EXPECT_EQ(s.skin().file.section('\\', -1), "TestOfElHega.skn");
        const Widget& place = s.w("label_shfling", 0);
        EXPECT_EQ(place.geometry, at(9795, 3315, 795, 750));
        EXPECT_EQ(place.font.face, "Times New Roman");
        EXPECT_EQ(place.font.size, 20.25);
        EXPECT_TRUE(place.font.bold);
        EXPECT_EQ(s.w("FXLabel1").geometry, at(8310, 750, 2685, 1395));
        EXPECT_EQ(s.w("FXLabel1").caption(), "أكمل الحروف الناقصة");
        EXPECT_EQ(s.w("FXLabel1").font.size, 18);
        EXPECT_EQ(s.w("true_ansuer").geometry, at(1230, 1080, 795, 540));
        EXPECT_EQ(s.w("false_ansuer").geometry, at(1230, 2190, 795, 540));
        EXPECT_EQ(s.w("true_ansuer").caption(), "0");
        EXPECT_EQ(s.w("Timer1").interval(), 2500);
        EXPECT_FALSE(s.w("Timer1").isEnabled());
        // 28 tiles, one per letter of the string below, each tagged with its letter and showing no
        // caption.
        EXPECT_EQ(s.arrayCount("labelword"), 28);
        const QString letters = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
        for (int k = 0; k < 28; ++k) {
            const Widget& tile = s.w("labelword", k);
            EXPECT_EQ(tile.tag, QString(letters[k])) << k;
            EXPECT_TRUE(tile.caption().isEmpty());
            EXPECT_FALSE(tile.backColor.isValid()); // transparent: the skin shows through
            EXPECT_TRUE(tile.dragAutomatic);
            EXPECT_TRUE(tile.dragIcon != nullptr);
        }
        // Corner tiles of the two rows. Tile 15 starts the second row at the right, which is why
        // it is the only tile not placed left of the one before it.
        const struct {
            int k, left, top;
        } ends[] = {{0, 10905, 5850}, {14, 810, 6030}, {15, 9645, 6960}, {27, 1455, 7260}};
        for (const auto& e : ends)
            EXPECT_EQ(s.w("labelword", e.k).geometry.topLeft(), QPoint(e.left - sc.shift, e.top - sc.shift)) << e.k;
        for (int k = 1; k < 28; ++k) {
            if (k != 15) {
                EXPECT_LT(s.w("labelword", k).geometry.left(), s.w("labelword", k - 1).geometry.left()) << "right to left";
            }
        }
        UnloadScreen(s);
    }
}

TEST_F(SpellingTest, AWordIsLaidOutRightToLeftOnePlacePerLetter)
{
    // A plain word, a word with a space that takes no place (eight letters) and a padded word that
    // is trimmed to one letter.
    const struct {
        QString word;
        QString letters;
    } cases[] = {{kWord5, kWord5}, {"عين الماء", "عينالماء"}, {" ب ", "ب"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        bank("TestHega", {c.word});
        auto& s = open();
        EXPECT_EQ(s.SpellWord, c.word.trimmed());
        ASSERT_EQ(s.SlotCount, c.letters.size());
        // There is one more place than letters. The extra place after the word stays hidden and
        // empty.
        EXPECT_EQ(s.arrayCount("label_shfling"), c.letters.size() + 1);
        for (int i = 0; i < s.SlotCount; ++i) {
            const Widget& p = s.w("label_shfling", i);
            EXPECT_EQ(p.tag, QString(c.letters[i]));
            EXPECT_TRUE(p.visible);
            // Places step 895 units to the left, 795 wide plus a 100 gap. Place 2 therefore starts
            // at 9795 - 2 * 895 = 8005.
            EXPECT_EQ(p.geometry, QRect(9795 - i * (795 + 100), 3315, 795, 750));
        }
        const Widget& after = s.w("label_shfling", s.SlotCount);
        EXPECT_FALSE(after.visible);
        EXPECT_TRUE(after.caption().isEmpty());
        EXPECT_EQ(after.geometry.left(), 9795 - s.SlotCount * 895);
        // Opening the game plays only 390.wav, the sound chosen by useQuizTree.
        EXPECT_EQ(started(), QStringList{"390.wav"});
        UnloadScreen(s);
        SoundLog::clear();
    }
}

TEST_F(SpellingTest, LettersAreHiddenAsTheTableSays)
{
    // Each row gives a word length, the most places a question may empty, and the set of places
    // that 80 questions together must empty. Place 0 never appears, and from three letters on the
    // last place never appears either.
    const struct {
        int letters;
        int most;             // at most this many places emptied
        std::set<int> places; // the places that can be emptied
    } table[] = {{1, 0, {}}, {2, 1, {1}}, {3, 1, {1}}, {4, 2, {1, 2}}, {5, 2, {1, 2, 3}},
                 {6, 3, {1, 2, 3, 4}}, {7, 3, {1, 2, 3, 4, 5}}, {8, 4, {1, 2, 3, 4, 5, 6}}};
    const QString alphabet = SpellingGame::alphabet();
    for (const auto& row : table) {
        SCOPED_TRACE(row.letters);
        // 80 copies of one word give 80 questions, so the hiding is sampled many times. After the
        // 80th NewQ the game has ended and unloaded.
        bank("TestHega", QStringList(80, alphabet.left(row.letters)));
        auto& s = open();
        std::set<int> seen;
        for (int q = 0; q < 80; ++q) {
            int hidden = 0;
            for (int i = 0; i < s.SlotCount; ++i)
                if (s.w("label_shfling", i).caption().isEmpty()) {
                    ++hidden;
                    seen.insert(i);
                }
            EXPECT_LE(hidden, row.most);
            // A question always has at least one place emptied unless the row allows none.
            EXPECT_GE(hidden, row.most > 0 ? 1 : 0);
            press(s, "NewQ");
        }
        EXPECT_EQ(seen, row.places);
        EXPECT_FALSE(s.isLoaded());
    }
}

TEST_F(SpellingTest, AQuestionWithoutLettersIsSkipped)
{
    // Empty and blank words are skipped, so the game opens on question 3. After its verdict and
    // the 2500 ms pause, question 4 is empty too, so the game ends and returns to Frm_Hega.
    bank("TestHega", {"", "   ", kWord3, ""});
    auto& s = open();
    EXPECT_EQ(s.quiz().CurrentQuestion, 3);
    EXPECT_EQ(s.SlotCount, 3);
    complete(s);
    EXPECT_EQ(s.w("true_ansuer").caption(), "1");
    advance(2500); // Q4 has no letters either: the game ends
    EXPECT_FALSE(s.isLoaded());
    EXPECT_EQ(displayed(), "Frm_Hega");
}

TEST_F(SpellingTest, DropsFillOnlyEmptyPlacesOfTheWord)
{
    auto& s = open();
    const QString before = shown(s);
    const int empty = int(before.indexOf('_'));
    // The index is greater than 0 because place 0 is never hidden.
    ASSERT_GT(empty, 0);
    drop(s, 0, QChar(0x0628)); // the first letter is always shown
    // Drops on place 0, on the hidden place after the word and from a widget that is not a tile
    // all leave the word unchanged.
    drop(s, s.SlotCount, QChar(0x0628)); // the hidden place after the word
    EXPECT_EQ(shown(s), before);
    {
        EventScope scope; // a widget that is not a letter tile
        s.w("label_shfling", empty).onDrop(empty, s.w("FXLabel1"), 0, 0);
    }
    EXPECT_EQ(shown(s), before);
    // A dropped letter stays even when it is wrong, and a second drop cannot replace it.
    drop(s, empty, QChar(0x062B)); // a letter once dropped stays
    EXPECT_EQ(s.w("label_shfling", empty).caption(), QString(QChar(0x062B)));
    drop(s, empty, QChar(0x0628));
    EXPECT_EQ(s.w("label_shfling", empty).caption(), QString(QChar(0x062B)));
}

TEST_F(SpellingTest, TheWholeWordIsJudgedOnceEveryPlaceIsFilled)
{
    // Right letters score a right answer and play True.wav. A letter missing from the word scores
    // a wrong answer and plays False.wav.
    const struct {
        const char* how;
        bool rightLetters;
        const char* rights;
        const char* wrongs;
        const char* sound;
    } cases[] = {{"all right", true, "1", "0", "True.wav"}, {"wrong letters", false, "0", "1", "False.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto& s = open();
        // Time moves on and the log is cleared so that only the verdict sound is left to check.
        advance(1000);
        SoundLog::clear();
        complete(s, c.rightLetters ? QChar() : QChar(0x063A)); // غ is not in the word
        EXPECT_EQ(s.w("true_ansuer").caption(), c.rights);
        EXPECT_EQ(s.w("false_ansuer").caption(), c.wrongs);
        EXPECT_EQ(started(), QStringList{c.sound});
        EXPECT_TRUE(s.w("Timer1").isEnabled());
        EXPECT_EQ(s.quiz().CurrentQuestion, 1);
        if (!c.rightLetters) { // the wrong letters stay; the right ones are not shown
            EXPECT_TRUE(shown(s).contains(QChar(0x063A)));
        }
        // Timer1 moves on after 2500 ms. At 2499 ms the game is still on question 1; at 2500 ms it
        // is on question 2 and the timer is off again.
        advance(2499);
        EXPECT_EQ(s.quiz().CurrentQuestion, 1);
        advance(1);
        EXPECT_EQ(s.quiz().CurrentQuestion, 2);
        EXPECT_EQ(s.SpellWord, kWord3);
        EXPECT_FALSE(s.w("Timer1").isEnabled());
        UnloadScreen(s);
    }
}

TEST_F(SpellingTest, NewQDuringThePauseMovesOnAtOnceAndTheTickMovesOnAgain)
{
    bank("TestHega", {kWord5, kWord3, kWord5, kWord3});
    auto& s = open();
    complete(s);
    advance(1000);
    // NewQ 1000 ms into the pause moves to question 2 at once, adding no score. The tick still
    // fires 1500 ms later, 2500 ms after the verdict, and moves to question 3. After that the
    // timer is off.
    press(s, "NewQ");
    EXPECT_EQ(s.quiz().CurrentQuestion, 2);
    EXPECT_EQ(s.w("true_ansuer").caption(), "1");
    advance(1500);
    EXPECT_EQ(s.quiz().CurrentQuestion, 3);
    advance(10000);
    EXPECT_EQ(s.quiz().CurrentQuestion, 3); // the pause is over
}

TEST_F(SpellingTest, AfterTheLastWordEachScreenGoesBackToWhereItCameFrom)
{
    bank("GTestHega", {kWord5, kWord3});
    // Each screen returns to its own origin, both after its last word and on ButExit, which plays
    // retuern.wav.
    const struct {
        const char* game;
        const char* back;
    } cases[] = {{"Frm_TestHega", "Frm_Hega"}, {"Frm_GTestHega", "frm_choisegamesgeneral"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        auto& s = static_cast<SpellingGame&>(*Navigator::instance().screen(c.game));
        ShowScreen(s);
        // NewQ skips the first word, so completing the second, last word ends the game once the
        // pause is over.
        press(s, "NewQ");
        complete(s);
        EXPECT_TRUE(s.isLoaded()); // the pause after the verdict
        advance(2500);
        EXPECT_FALSE(s.isLoaded());
        EXPECT_EQ(displayed(), c.back);
        ShowScreen(s); // a new visit starts at word 1 with both counters at "0"
        EXPECT_EQ(s.quiz().CurrentQuestion, 1);
        EXPECT_EQ(s.w("true_ansuer").caption(), "0");
        EXPECT_EQ(s.w("false_ansuer").caption(), "0");
        press(s, "ButExit");
        EXPECT_EQ(displayed(), c.back);
        EXPECT_EQ(requests().last().section(' ', 1, 1), "retuern.wav");
    }
}

TEST_F(SpellingTest, ABankWithoutQuestionsGoesStraightBackToTheLesson)
{
    // Totals of zero, empty, non-numeric and negative all count as no questions. ButTest then
    // leaves the lesson shown and loaded, never loads the game and never plays 390.wav.
    for (const char* total : {"0", "", "abc", "-5"}) {
        SCOPED_TRACE(total);
        bank("TestHega", {kWord3}, total);
        Frm_Hega& lesson = screen<Frm_Hega>();
        ShowScreen(lesson);
        SoundLog::clear();
        press(lesson, "ButTest");
        // advance(0) runs whatever is scheduled for the current time before the checks.
        advance(0);
        EXPECT_EQ(displayed(), "Frm_Hega");
        EXPECT_TRUE(lesson.isLoaded());
        EXPECT_FALSE(screenNamed<SpellingGame>("Frm_TestHega").isLoaded());
        EXPECT_FALSE(started().contains("390.wav"));
        UnloadScreen(lesson);
    }
}

} // namespace
} // namespace course
