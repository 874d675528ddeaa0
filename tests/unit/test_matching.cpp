// SPDX-License-Identifier: GPL-3.0-or-later
// Word-to-picture matching (the general game and the family test): filling after the two
// independent shuffles, the drop rules, the single verdict on the third placement, and
// the generator's fixed sequence that these screens do not reseed.
#include "LessonTestHelpers.h"

#include "games/MatchingQuiz.h"
#include "shell/content/IniFile.h"
#include "shell/screens/SharedRandom.h"

namespace course {
namespace {

struct Row {
    const char* screen;
    const char* bank;
    const char* back;
};
const Row kRows[] = {{"Frm_GTest3Word3pic", "GTest3Word3pic", "frm_choisegamesgeneral"}, {"Frm_TestElosra", "TestElosra", "Frm_Famly"}};

class MatchingTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useQuizTree("Data/Sound/games/022.wav");
    }
    void bank(const Row& row, const QStringList& questions)
    {
        QString ini = QStringLiteral("[Intialization]\nTotalQuestion=%1\n").arg(questions.size());
        for (int q = 0; q < questions.size(); ++q) {
            const QStringList words = questions[q].split(' ');
            ini += QStringLiteral("[Q%1]\nA1=%2\nA2=%3\nA3=%4\n").arg(q + 1).arg(words[0], words[1], words[2]);
            for (const QString& word : words)
                writePicture(QStringLiteral("Data/Games/%1/%2.gif").arg(row.bank, word));
        }
        writeIni(QStringLiteral("Data/Games/%1/Games.ini").arg(row.bank), ini);
        clearIniCache();
    }
    MatchingQuiz& open(const Row& row)
    {
        MatchingQuiz& s = screenNamed<MatchingQuiz>(row.screen);
        ShowScreen(s);
        return s;
    }
    static QStringList values(Screen& s, const char* name, bool tagsNotCaptions = false)
    {
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << (tagsNotCaptions ? s.w(name, i).tag : s.w(name, i).caption());
        return out;
    }
    // Drops a word showing `text` that is still in its row on picture i.
    static void drop(MatchingQuiz& s, const QString& text, int picture)
    {
        EventScope scope;
        for (int i = 0; i < 3; ++i)
            if (s.w("labelword", i).visible && s.w("labelword", i).caption() == text) {
                s.dropOn(picture, s.w("labelword", i));
                return;
            }
        ADD_FAILURE() << "no word " << qPrintable(text) << " in the row";
    }
    // Drops every word on its own picture, except that `swap` pictures 0 and 1 get each other's.
    static void placeAll(MatchingQuiz& s, bool swap)
    {
        const QStringList pictures = values(s, "AniGIF1", true);
        for (int i = 0; i < 3; ++i)
            drop(s, pictures[swap && i < 2 ? 1 - i : i], i);
    }
};

TEST_F(MatchingTest, FillingShufflesPicturesAndWordsIndependentlyAndEachPictureShowsItsWord)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.screen);
        QStringList questions;
        for (int q = 0; q < 30; ++q)
            questions << QStringLiteral("a%1 b%1 c%1").arg(q);
        bank(row, questions);
        MatchingQuiz& s = open(row);
        QSet<QString> layouts; // picture rotation / word rotation
        for (int q = 0; q < 30 && s.isLoaded(); ++q) {
            const QStringList order = questions[q].split(' ');
            const QStringList pictures = values(s, "AniGIF1", true);
            const QStringList words = values(s, "labelword");
            const int pr = int(order.indexOf(pictures[0])), wr = int(order.indexOf(words[0]));
            ASSERT_GE(pr, 0);
            ASSERT_GE(wr, 0);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(pictures[i], order[(pr + i) % 3]);
                EXPECT_EQ(words[i], order[(wr + i) % 3]);
                EXPECT_EQ(s.w("labelword", i).tag, words[i]);
                EXPECT_EQ(pictureFile(s.w("AniGIF1", i)), pictures[i] + ".gif");
                EXPECT_FALSE(s.w("labelansuer", i).visible);
                EXPECT_EQ(s.w("labelansuer", i).caption(), "");
                EXPECT_TRUE(s.w("labelword", i).visible);
            }
            layouts.insert(QStringLiteral("%1/%2").arg(pr).arg(wr));
            press(s, "NewQ");
        }
        EXPECT_GE(layouts.size(), 7); // both draws take all three values
        Navigator::instance().reset();
    }
}

TEST_F(MatchingTest, DropRulesAndOneVerdictOnTheThirdPlacement)
{
    const Row& row = kRows[0];
    bank(row, {"cat dog bird", "cat dog bird", "cat dog bird"});
    MatchingQuiz& s = open(row);
    const QStringList pictures = values(s, "AniGIF1", true);
    drop(s, pictures[1], 0); // a wrong pairing
    EXPECT_EQ(s.w("labelansuer", 0).caption(), pictures[1]);
    EXPECT_TRUE(s.w("labelansuer", 0).visible);
    EXPECT_FALSE(s.w("labelword", int(values(s, "labelword").indexOf(pictures[1]))).visible);
    drop(s, pictures[0], 0); // a second word on a labelled picture is ignored
    EXPECT_EQ(s.w("labelansuer", 0).caption(), pictures[1]);
    EXPECT_TRUE(s.w("labelword", int(values(s, "labelword").indexOf(pictures[0]))).visible);
    {
        EventScope scope;
        s.dropOn(2, s.w("true_ansuer")); // only words are placed
    }
    EXPECT_EQ(s.w("labelansuer", 2).caption(), "");
    drop(s, pictures[0], 1);
    EXPECT_EQ(s.w("false_ansuer").caption(), "0"); // two placed: no verdict yet
    EXPECT_EQ(s.quiz().CurrentQuestion, 1);
    drop(s, pictures[2], 2);
    EXPECT_EQ(s.w("false_ansuer").caption(), "1"); // one wrong pair makes the question wrong, once
    EXPECT_EQ(s.w("true_ansuer").caption(), "0");
    EXPECT_EQ(s.quiz().CurrentQuestion, 2);
    placeAll(s, false);
    EXPECT_EQ(s.w("true_ansuer").caption(), "1");
    advance(1000);
    placeAll(s, true);
    EXPECT_EQ(displayed(), "frm_choisegamesgeneral");
}

TEST_F(MatchingTest, EqualWordsGoUnderEitherOfTheirPictures)
{
    const Row& row = kRows[1];
    bank(row, {"cat cat dog", "cat cat dog", "cat cat dog"});
    MatchingQuiz& s = open(row);
    placeAll(s, false);
    EXPECT_EQ(s.w("true_ansuer").caption(), "1");
    // The two equal words on the two equal pictures, whichever way round.
    const QStringList pictures = values(s, "AniGIF1", true);
    const int dog = int(pictures.indexOf("dog"));
    drop(s, "dog", dog);
    for (int i = 0; i < 3; ++i)
        if (i != dog)
            drop(s, "cat", i);
    EXPECT_EQ(s.w("true_ansuer").caption(), "2");
    press(s, "NewQ");
    EXPECT_EQ(displayed(), row.back);
}

TEST_F(MatchingTest, RightAfterStartUpTheFirstLayoutIsAlwaysTheSame)
{
    const Row& row = kRows[0];
    bank(row, {"cat dog bird"});
    QStringList first;
    for (int run = 0; run < 3; ++run) {
        SharedRandom.resetToStart(); // a fresh program start
        advance(777);                // at another time of day
        MatchingQuiz& s = open(row);
        const QString layout = values(s, "AniGIF1", true).join(' ') + " / " + values(s, "labelword").join(' ');
        first << layout;
        UnloadScreen(s);
    }
    EXPECT_EQ(first[1], first[0]);
    EXPECT_EQ(first[2], first[0]);
}

} // namespace
} // namespace course
