// SPDX-License-Identifier: GPL-3.0-or-later
// The quizzes that pair words with one picture or three: the picture-and-words rows of the
// three-word family (the three-word game, the seasons and directions tests) and the
// three-picture game. Filling after each of the three rotations, judging by tags, the
// pictures that follow their answers, bad banks, and the way back.
#include "LessonTestHelpers.h"

#include "games/PicturesQuiz.h"
#include "games/ThreeWordQuiz.h"
#include "shell/content/IniFile.h"

#include <set>

namespace course {
namespace {

struct Row {
    const char* screen;
    const char* bank;
    const char* prompt;
    const char* skin;
    const char* back; // its return screen
    const char* instruction;
};
const Row kPictureAndWords[] = {
    {"Frm_GTest3Word", "GTest3word", "000.wav", "Test3Word.skn", "frm_choisegamesgeneral", "اختر الإجابة الصحيحة"},
    {"Frm_Testseasons", "Seasons", "389.wav", "Test3Word.skn", "Frm_Seasons", "اختر الفصل المناسب للصورة"},
    {"Frm_TestEletgahat", "TestEletgahat", "052.wav", "TestArrange.skn", "Frm_Eletgahat", "حدد الاتجاه"},
};
const Row kThreePictures = {"Frm_GTest3Pic", "GTest3Pic", "000.wav", "Test3Pic.skn", "frm_choisegamesgeneral", "اختر الإجابة الصحيحة"};

class WordPictureQuizTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useQuizTree("Data/Sound/games/000.wav");
        for (const char* prompt : {"389.wav", "052.wav"})
            writeWav(QStringLiteral("Data/Sound/games/") + prompt, 300);
    }
    // A bank of questions given as "A1 A2 A3" (a dash for a missing key), with a picture
    // for every word that names one.
    void bank(const Row& row, const QStringList& questions, const QString& total = QString())
    {
        QString ini = QStringLiteral("[Intialization]\nTotalQuestion=%1\n").arg(total.isNull() ? QString::number(questions.size()) : total);
        for (int q = 0; q < questions.size(); ++q) {
            ini += QStringLiteral("[Q%1]\n").arg(q + 1);
            const QStringList words = questions[q].split(' ');
            for (int k = 0; k < words.size(); ++k) {
                if (words[k] == "-")
                    continue;
                ini += QStringLiteral("A%1=%2\n").arg(k + 1).arg(words[k]);
                writePicture(QStringLiteral("Data/Games/%1/%2.gif").arg(row.bank, words[k]));
            }
        }
        writeIni(QStringLiteral("Data/Games/%1/Games.ini").arg(row.bank), ini);
        clearIniCache();
    }
    Screen& open(const Row& row)
    {
        Screen& s = *Navigator::instance().screen(QString::fromLatin1(row.screen));
        ShowScreen(s);
        return s;
    }
    static QString expectedBack(const Row& row) { return QString::fromLatin1(row.back); }
    // The rotation r that puts answer (i + r) mod 3 of the bank in slot i, or -1.
    static int rotationOf(const QStringList& shown, const QStringList& bankOrder)
    {
        for (int r = 0; r < 3; ++r)
            if (shown == QStringList{bankOrder[r], bankOrder[(r + 1) % 3], bankOrder[(r + 2) % 3]})
                return r;
        return -1;
    }
    static QStringList captions(Screen& s) { return {s.w("labelword", 0).caption(), s.w("labelword", 1).caption(), s.w("labelword", 2).caption()}; }
    static QStringList tags(Screen& s, const char* name) { return {s.w(name, 0).tag, s.w(name, 1).tag, s.w(name, 2).tag}; }
    static int slotOf(const QStringList& list, const QString& text) { return int(list.indexOf(text)); }
};

TEST_F(WordPictureQuizTest, EachRowOpensWithItsSkinInstructionAndPromptAndGoesBackToItsScreen)
{
    std::vector<Row> rows(std::begin(kPictureAndWords), std::end(kPictureAndWords));
    rows.push_back(kThreePictures);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        bank(row, {"cat dog bird"});
        SoundLog::clear();
        Screen& s = open(row);
        EXPECT_EQ(s.skin().file.section('\\', -1), row.skin);
        EXPECT_EQ(s.w("FXLabel1").caption(), QString::fromUtf8(row.instruction));
        EXPECT_EQ(started(), QStringList{row.prompt});
        EXPECT_EQ(s.w("true_ansuer").caption(), "0");
        EXPECT_EQ(s.w("false_ansuer").caption(), "0");
        advance(1000);
        press(s, "ButExit");
        EXPECT_EQ(displayed(), expectedBack(row));
        EXPECT_FALSE(s.isLoaded());
        advance(1000);
        Navigator::instance().reset();
    }
}

TEST_F(WordPictureQuizTest, PictureAndWordsFillingFollowsEachRotationAndThePictureIsAlwaysTheFirstAnswers)
{
    for (const Row& row : kPictureAndWords) {
        SCOPED_TRACE(row.screen);
        QStringList questions;
        for (int q = 0; q < 40; ++q)
            questions << QStringLiteral("right%1 wrongA%1 wrongB%1").arg(q);
        bank(row, questions);
        Screen& s = open(row);
        std::set<int> seen;
        for (int q = 0; q < 40 && s.isLoaded(); ++q) {
            const QStringList order = questions[q].split(' ');
            const int r = rotationOf(captions(s), order);
            ASSERT_GE(r, 0) << captions(s).join(' ').toStdString();
            seen.insert(r);
            // Only the right word carries a tag, and it has moved with its caption.
            QStringList expectedTags{"", "", ""};
            expectedTags[(3 - r) % 3] = order[0];
            EXPECT_EQ(tags(s, "labelword"), expectedTags);
            EXPECT_EQ(pictureFile(s.w("AniGIF1")), order[0] + ".gif");
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(s.w("labelword", i).visible);
            EXPECT_TRUE(s.w("AniGIF1").visible);
            advance(300);
            press(s, "NewQ");
        }
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
        Navigator::instance().reset();
    }
}

TEST_F(WordPictureQuizTest, ThreePicturesFollowTheirTagsAfterEachRotation)
{
    QStringList questions;
    for (int q = 0; q < 40; ++q)
        questions << QStringLiteral("right%1 wrongA%1 wrongB%1").arg(q);
    bank(kThreePictures, questions);
    Screen& s = open(kThreePictures);
    std::set<int> seen;
    for (int q = 0; q < 40 && s.isLoaded(); ++q) {
        const QStringList order = questions[q].split(' ');
        const QStringList shown = tags(s, "AniGIF1");
        const int r = rotationOf(shown, order);
        ASSERT_GE(r, 0) << shown.join(' ').toStdString();
        seen.insert(r);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pictureFile(s.w("AniGIF1", i)), shown[i] + ".gif"); // loaded after the shuffle
            EXPECT_TRUE(s.w("AniGIF1", i).visible);
        }
        EXPECT_EQ(s.w("labelword").caption(), order[0]);
        EXPECT_EQ(s.w("labelword").tag, order[0]);
        advance(300);
        press(s, "NewQ");
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(WordPictureQuizTest, JudgingByTagsAndEqualTexts)
{
    // Picture and words: an untagged word spelled like the right one is wrong.
    // Three pictures: a wrong answer spelled like the right one is right (tags compared).
    const struct {
        const Row* row;
        const char* clickName;
        const char* equalCounts; // the counter that the untagged twin raises
    } cases[] = {{&kPictureAndWords[0], "labelword", "false_ansuer"}, {&kPictureAndWords[1], "labelword", "false_ansuer"},
                 {&kPictureAndWords[2], "labelword", "false_ansuer"}, {&kThreePictures, "AniGIF1", "true_ansuer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row->screen);
        bank(*c.row, {"cat cat dog", "cat dog bird", "cat dog bird"});
        SoundLog::clear();
        Screen& s = open(*c.row);
        const bool byPictures = QString(c.clickName) == "AniGIF1";
        // Q1: click the second "cat" (the one from A2).
        int twin = -1;
        for (int i = 0; i < 3; ++i) {
            const Widget& w = s.w(c.clickName, i);
            const QString text = byPictures ? w.tag : w.caption();
            if (text == "cat" && (byPictures ? i != slotOf(tags(s, "AniGIF1"), "cat") : w.tag.isEmpty()))
                twin = i;
        }
        ASSERT_GE(twin, 0);
        click(s, c.clickName, twin);
        EXPECT_EQ(s.w(c.equalCounts).caption(), "1");
        // Q2: the right answer, then Q3: a wrong one.
        const QStringList shown = byPictures ? tags(s, "AniGIF1") : captions(s);
        click(s, c.clickName, slotOf(shown, "cat"));
        const QStringList third = byPictures ? tags(s, "AniGIF1") : captions(s);
        click(s, c.clickName, slotOf(third, "bird"));
        EXPECT_EQ(displayed(), expectedBack(*c.row)); // the last answer ends the quiz
        EXPECT_EQ(started().filter("True.wav").size(), c.equalCounts == QString("true_ansuer") ? 2 : 1);
        EXPECT_EQ(started().filter("False.wav").size(), c.equalCounts == QString("true_ansuer") ? 1 : 2);
        advance(2000);
        Navigator::instance().reset();
    }
}

TEST_F(WordPictureQuizTest, BadBanksGoOnWithEmptyPicturesAndNeverShowAnEarlierAnswer)
{
    for (const Row* row : {&kPictureAndWords[0], &kThreePictures}) {
        SCOPED_TRACE(row->screen);
        // Q2 has no section, Q3 names pictures that are not there or cannot be read.
        bank(*row, {"cat dog bird", "-", "..\\..\\x notapicture huge"}, "4");
        writeFile(QStringLiteral("Data/Games/%1/notapicture.gif").arg(row->bank), "GIF89a but not really");
        // A bitmap header that claims 20000 x 20000 pixels.
        QByteArray bmp("BM");
        bmp += QByteArray::fromHex("36000000000000003600000028000000204e0000204e00000100180000000000000000000000000000000000000000000000");
        writeFile(QStringLiteral("Data/Games/%1/huge.gif").arg(row->bank), bmp);
        Screen& s = open(*row);
        press(s, "NewQ"); // Q2 is empty and skipped: Q3
        EXPECT_EQ(static_cast<QuizScreen&>(s).quiz().CurrentQuestion, 3);
        const bool byPictures = row == &kThreePictures;
        for (int i = 0; i < (byPictures ? 3 : 1); ++i) {
            const Widget& pic = byPictures ? s.w("AniGIF1", i) : s.w("AniGIF1");
            EXPECT_EQ(pic.picture(), nullptr) << i;
            EXPECT_TRUE(pic.visible);
        }
        if (byPictures)
            EXPECT_EQ(s.w("labelword").caption(), "..\\..\\x");
        else
            EXPECT_EQ(captions(s).filter("cat"), QStringList()); // nothing left of Q1
        press(s, "NewQ"); // Q4 does not exist: back
        EXPECT_EQ(displayed(), expectedBack(*row));
        Navigator::instance().reset();
    }
}

} // namespace
} // namespace course
