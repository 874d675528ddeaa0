// SPDX-License-Identifier: GPL-3.0-or-later
// The prayer quiz: question text and picture changing in place, the answers hidden and
// shown around each question, judging by the tag, and pictures in every format the
// picture loader reads.
#include "LessonTestHelpers.h"

#include "games/PrayerQuiz.h"
#include "shell/content/IniFile.h"

#include <QDir>
#include <set>

namespace course {
namespace {

// Fixture for the quiz screen named "Frm_Test3Elsla": each test writes its own question bank and
// pictures under the test root before opening the screen.
class PrayerQuizTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // The prompt sound named here is the one LayoutAndTheWayBack expects to be started when
        // the screen opens.
        useQuizTree("Data/Sound/games/000.wav");
    }
    // Questions as "Q|Pic|A1 A2 A3".
    void bank(const QStringList& questions)
    {
        // TotalQuestion is the number of entries given, so a list of 30 entries writes
        // TotalQuestion=30.
        QString ini = QStringLiteral("[Intialization]\nTotalQuestion=%1\n").arg(questions.size());
        for (int q = 0; q < questions.size(); ++q) {
            // Each entry needs three '|' fields, and its third field needs three space-separated
            // answers; fewer would index past the end of parts or answers.
            const QStringList parts = questions[q].split('|');
            const QStringList answers = parts[2].split(' ');
            // Sections count from 1, so entry 0 "question|a.bmp|x y z" becomes [Q1] with
            // Q=question, Pic=a.bmp, A1=x, A2=y and A3=z.
            ini += QStringLiteral("[Q%1]\nQ=%2\nPic=%3\nA1=%4\nA2=%5\nA3=%6\n").arg(q + 1).arg(parts[0], parts[1], answers[0], answers[1], answers[2]);
        }
        writeIni("Data/Games/Gelsla/Games.ini", ini);
        // The bank file was just rewritten, so the INI cache is cleared and later reads see the
        // new contents.
        clearIniCache();
    }
    // Saves a 16x16 blue image in the given Qt format; the ASSERT only leaves this helper, not the
    // calling test.
    void picture(const QString& name, const char* format)
    {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // QImage::save does not create folders, so the game folder is made first.
        QDir().mkpath(root() + "/Data/Games/Gelsla");
        ASSERT_TRUE(img.save(root() + "/Data/Games/Gelsla/" + name, format)) << format;
    }
    PrayerQuiz& open()
    {
        PrayerQuiz& s = screenNamed<PrayerQuiz>("Frm_Test3Elsla");
        ShowScreen(s);
        return s;
    }
    // The captions of the three answer slots, in slot order 0, 1, 2.
    static QStringList answers(Screen& s) { return {s.w("labelword", 0).caption(), s.w("labelword", 1).caption(), s.w("labelword", 2).caption()}; }
};

TEST_F(PrayerQuizTest, LayoutAndTheWayBack)
{
    bank({"question|a.bmp|x y z"});
    PrayerQuiz& s = open();
    EXPECT_EQ(s.skin().file.section('\\', -1), "TestOfElsala.skn");
    const struct {
        const char* name;
        int index;
        QRect rect;
    } widgets[] = {{"MyLabel", -1, {6060, 2355, 2715, 3150}},   {"Picture1", -1, {3015, 2295, 2865, 3300}},
                   {"labelword", 0, {2535, 6990, 1770, 975}},   {"labelword", 1, {4980, 6990, 1770, 975}},
                   {"labelword", 2, {7680, 6990, 1770, 975}},   {"true_ansuer", -1, {7080, 345, 795, 540}},
                   {"false_ansuer", -1, {3930, 345, 795, 540}}, {"FXLabel1", -1, {315, 660, 2280, 1470}}};
    // An index of -1 marks a widget that is not part of an array.
    for (const auto& w : widgets)
        EXPECT_EQ(s.w(w.name, w.index).geometry, w.rect) << w.name << w.index;
    EXPECT_EQ(s.w("FXLabel1").caption(), "اختر الإجابة الصحيحة");
    EXPECT_EQ(started(), QStringList{"000.wav"});
    advance(1000);
    press(s, "ButExit");
    EXPECT_EQ(displayed(), "Frm_elsla");
}

TEST_F(PrayerQuizTest, QuestionAndPictureChangeInPlaceWhileTheAnswersAreHiddenAndShown)
{
    QStringList questions;
    for (int q = 0; q < 30; ++q)
        questions << QStringLiteral("question %1|p%1.jpg|r%1 w%1 v%1").arg(q);
    bank(questions);
    for (int q = 0; q < 30; ++q)
        picture(QStringLiteral("p%1.jpg").arg(q), "JPG");
    PrayerQuiz& s = open();
    // Watch visibility while each question is filled: answers hidden, question and picture not.
    QStringList hiddenWhileFilling;
    // The hook runs each time the question caption is set. It records the three answer
    // visibilities, then the question's and the picture's, as a string such as "000 11".
    s.w("MyLabel").onCaptionChanged = [&](int) {
        hiddenWhileFilling << QStringLiteral("%1%2%3 %4%5")
                                  .arg(s.w("labelword", 0).visible).arg(s.w("labelword", 1).visible).arg(s.w("labelword", 2).visible)
                                  .arg(s.w("MyLabel").visible).arg(s.w("Picture1").visible);
    };
    std::set<int> rotations;
    // The check on isLoaded stops the loop once the screen has left.
    for (int q = 0; q < 30 && s.isLoaded(); ++q) {
        // The bank order of the answers; order[0] is A1, the right one.
        const QStringList order = questions[q].split('|')[2].split(' ');
        EXPECT_EQ(s.w("MyLabel").caption(), QStringLiteral("question %1").arg(q));
        EXPECT_EQ(pictureFile(s.w("Picture1")), QStringLiteral("p%1.jpg").arg(q));
        // r is the rotation: slot 0 shows order[r]. For question 5, if slot 0 shows "w5" then r is
        // 1 and the slots read w5 v5 r5.
        const int r = int(order.indexOf(answers(s)[0]));
        ASSERT_GE(r, 0);
        rotations.insert(r);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(answers(s)[i], order[(r + i) % 3]);
            // Only the slot showing A1 carries a tag, equal to A1; the other two tags are empty.
            EXPECT_EQ(s.w("labelword", i).tag, answers(s)[i] == order[0] ? order[0] : QString());
            EXPECT_TRUE(s.w("labelword", i).visible);
        }
        press(s, "NewQ");
    }
    // Over 30 questions, each of the three rotations must occur at least once.
    EXPECT_EQ(rotations, (std::set<int>{0, 1, 2}));
    for (const QString& seen : hiddenWhileFilling)
        EXPECT_EQ(seen, "000 11");
    // The first question is filled inside open(), before the hook is attached, and the press after
    // question 29 fills nothing, so 30 questions leave 29 records.
    EXPECT_EQ(hiddenWhileFilling.size(), 29);
}

TEST_F(PrayerQuizTest, OnlyTheTaggedAnswerIsRight)
{
    // In Q1 both A1 and A2 read "same", but only the A1 slot is tagged.
    bank({"q1|a.bmp|same same other", "q2|a.bmp|right wrong other", "q3|a.bmp|right wrong other"});
    PrayerQuiz& s = open();
    int untagged = -1;
    for (int i = 0; i < 3; ++i)
        if (s.w("labelword", i).caption() == "same" && s.w("labelword", i).tag.isEmpty())
            untagged = i;
    ASSERT_GE(untagged, 0);
    // This slot matches the right answer's text but has no tag, so it must count as wrong.
    click(s, "labelword", untagged); // spelled like the right answer, still wrong
    EXPECT_EQ(s.w("false_ansuer").caption(), "1");
    click(s, "labelword", int(answers(s).indexOf("right")));
    EXPECT_EQ(s.w("true_ansuer").caption(), "1");
    click(s, "MyLabel");
    click(s, "Picture1");
    // Two answers moved the quiz from Q1 to Q3; the clicks on MyLabel and Picture1 did not move it
    // further.
    EXPECT_EQ(s.quiz().CurrentQuestion, 3); // clicks on the question and its picture do nothing
}

TEST_F(PrayerQuizTest, PicturesInEveryReadableFormatAndNothingForTheRest)
{
    picture("b.bmp", "BMP");
    writePicture("Data/Games/Gelsla/g.gif"); // pictures are recognised by their content
    picture("j.jpg", "JPG");
    picture("i.ico", "ICO");
    // A .wmf file made of a short header followed by 40 zero bytes; the table below expects no
    // picture from it.
    writeFile("Data/Games/Gelsla/m.wmf", QByteArray::fromHex("d7cdc69a0000") + QByteArray(40, '\0'));
    // A folder whose name looks like a picture file.
    QDir().mkpath(root() + "/Data/Games/Gelsla/folder.bmp");
    const struct {
        const char* pic;
        bool shown;
    } cases[] = {{"b.bmp", true}, {"g.gif", true}, {"j.jpg", true}, {"i.ico", true}, {"B.BMP", true},
                 {"m.wmf", false}, {"folder.bmp", false}, {"missing.gif", false}, {"", false}, {"..\\..\\Games.ini", false}};
    QStringList questions;
    for (const auto& c : cases)
        questions << QStringLiteral("q|%1|a b c").arg(c.pic);
    // Each case comes after a readable picture, so a failure cannot show the one before.
    QStringList interleaved;
    for (const QString& q : questions)
        interleaved << "q|j.jpg|a b c" << q;
    bank(interleaved);
    PrayerQuiz& s = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pic);
        // open() showed the first j.jpg question, so this press reaches the case; the press at the
        // end of the loop moves on to the next j.jpg.
        press(s, "NewQ");
        ASSERT_TRUE(s.isLoaded());
        EXPECT_EQ(s.w("Picture1").picture() != nullptr, c.shown);
        // The picture box stays visible even when it has no picture.
        EXPECT_TRUE(s.w("Picture1").visible);
        press(s, "NewQ");
    }
    // The press after the last case ends the quiz and goes back.
    EXPECT_EQ(displayed(), "Frm_elsla");
}

} // namespace
} // namespace course
