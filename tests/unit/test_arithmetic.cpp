// SPDX-License-Identifier: GPL-3.0-or-later
// The addition and subtraction lessons, the multiplication table and the three typed-answer
// tests: keypads, "=" with its recording, digit styles, table rows and their recordings,
// judging typed answers, counters and the ways between the screens.
#include "LessonTestHelpers.h"
#include "qt_printers.h"

#include "arithmetic/ArithmeticLesson.h"
#include "arithmetic/ArithmeticTest.h"
#include "arithmetic/Frm_Tabel.h"
#include "arithmetic/KeypadKey.h"
#include "shell/sound/SoundEffects.h"

namespace course {
namespace {

// Fixture for both lessons, the table and the typed-answer tests; each test starts from a fresh
// LessonTest with the quiz tree and the lesson introduction in place.
class ArithmeticTestBase : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // 393.wav is the prompt the typed-answer tests expect to be the only sound started when
        // they open.
        useQuizTree("Data/Sound/games/393.wav");
        // 001.wav is the introduction both lessons start on opening; later tests advance past its
        // 2000 length before counting key sounds.
        writeWav("Data/SOUND/Addtion/001.wav", 2000);
    }
    // Fetches the one screen of type T, shows it and hands it back so presses can follow at once.
    template <class T>
    T& open()
    {
        T& s = screen<T>();
        ShowScreen(s);
        return s;
    }
    // A screen of a row of its shape, by name.
    template <class T>
    T& open(const char* name)
    {
        T& s = screenNamed<T>(name);
        ShowScreen(s);
        return s;
    }
    // Captions in reading order, right to left on screen: first operand (Num2), second operand
    // (Num1), result (Num3), the same order as every "shown" list below.
    static QStringList numbers(Screen& s) { return {s.w("Num2").caption(), s.w("Num1").caption(), s.w("Num3").caption()}; }
    // Counts StopSound requests in the log since its last clear; each test clears the log right
    // before the presses it wants to measure.
    static int stops()
    {
        int n = 0;
        for (const SoundRequest& r : SoundLog::peek())
            n += r.operation == QLatin1String("StopSound");
        return n;
    }
};

TEST_F(ArithmeticTestBase, KeypadKeysAreNamesMadeOfDigitsOnly)
{
    // The cases show what counts as a key: one to four ASCII digits, leading zeros allowed ("007"
    // is 7). Empty names, spaces, signs, decimal points, exponents, "&H", non-ASCII digits such as
    // U+0663 and five digits ("12345") are all refused.
    const struct {
        const char16_t* name;
        int key; // -1: not a key
    } cases[] = {{u"0", 0},   {u"9", 9},    {u"10", 10}, {u"19", 19},    {u"25", 25},   {u"007", 7},
                 {u"", -1},   {u" 5", -1},  {u"5 ", -1}, {u"-3", -1},    {u"+3", -1},   {u"1.5", -1},
                 {u"1e1", -1}, {u"&H5", -1}, {u"=", -1}, {u"\u0663", -1}, {u"9999", 9999}, {u"12345", -1}, {u"Next", -1}};
    for (const auto& c : cases) {
        // KeypadKey's result converts to false for a non-key and dereferences to the number
        // otherwise; -1 stands in for "no key" in the comparison only.
        const auto key = KeypadKey(QString::fromUtf16(c.name));
        EXPECT_EQ(key ? *key : -1, c.key) << QString::fromUtf16(c.name).toStdString();
    }
}

TEST_F(ArithmeticTestBase, LessonsOpenWithTheirDesignAndIntroduction)
{
    // Both lessons are the same ArithmeticLesson class, told apart by screen name; the subtraction
    // skin is the addition file name with a leading "-".
    for (bool minus : {false, true}) {
        SoundLog::clear();
        Screen& s = minus ? open<ArithmeticLesson>("Frm_AdditionMin") : open<ArithmeticLesson>("Frm_Addtion");
        // The skin path uses backslashes, so the last backslash section is the bare file name.
        EXPECT_EQ(s.skin().file.section('\\', -1), minus ? "-EAddtion.skn" : "EAddtion.skn");
        // Every operand and the result start at 1, which is why "=" alone later gives 2 or 0.
        EXPECT_EQ(numbers(s), (QStringList{"1", "1", "1"}));
        EXPECT_EQ(RecorderState, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(s.w("Picture2", i).backColor, QColor(255, 239, 249));
        for (const char* label : {"Num1", "Num2", "Num3"}) {
            EXPECT_EQ(s.w(label).font.face, "Simplified Arabic");
            EXPECT_EQ(s.w(label).font.size, 54.75);
            EXPECT_TRUE(s.w(label).font.bold);
            EXPECT_FALSE(s.w(label).rightToLeft);
        }
        EXPECT_EQ(s.w("Num1").foreColor, QColor(Qt::black));
        EXPECT_EQ(s.w("Num3").foreColor, QColor(0, 128, 0));
        // The first operand stands on the right, the second on the left, the result below.
        EXPECT_GT(s.w("Num2").geometry.left(), s.w("Num1").geometry.left());
        EXPECT_GT(s.w("Num3").geometry.top(), s.w("Num1").geometry.top());
        EXPECT_EQ(s.w("Picture2", 0).geometry, s.w("Num1").geometry);
        EXPECT_EQ(s.w("Picture2", 1).geometry, s.w("Num2").geometry);
        EXPECT_EQ(s.w("Picture2", 2).geometry, s.w("Num3").geometry);
        // Only the introduction starts on opening; no exercise recording is asked for yet.
        EXPECT_EQ(started(), QStringList{"001.wav"});
        UnloadScreen(s);
        // Lets the 2000-long introduction end before the next round opens the other lesson.
        advance(3000);
    }
}

TEST_F(ArithmeticTestBase, KeypadEntryAndEqualsForBothOperations)
{
    // In the cases, keys 10 and up set the first operand to key minus 10 ("19" gives 9, "25" gives
    // 15), keys below 10 set the second, and "=" fills the result and asks for
    // "<op>\first-second.wav". Each accepted key and each "=" counts one stop: "4", "=" gives 1,
    // 4, 5 with 2 stops.
    const struct {
        bool minus;
        QStringList keys;
        QStringList shown; // Num2, Num1, Num3 after the keys
        const char* recording; // the last exercise recording asked for, "" for none
        int stops;
    } cases[] = {
        {false, {"="}, {"1", "1", "2"}, "+\\1-1.wav", 1},
        {true, {"="}, {"1", "1", "0"}, "-\\1-1.wav", 1},
        {false, {"19", "9", "="}, {"9", "9", "18"}, "+\\9-9.wav", 3},
        {false, {"10", "0", "="}, {"0", "0", "0"}, "+\\0-0.wav", 3},
        {false, {"4", "="}, {"1", "4", "5"}, "+\\1-4.wav", 2},
        // Subtraction: a larger second operand is refused without a stop; a new first
        // operand starts the second at 0 while the result keeps the old one.
        {true, {"13", "5"}, {"3", "0", "1"}, "", 1},
        {true, {"13", "5", "3", "="}, {"3", "3", "0"}, "-\\3-3.wav", 3},
        {true, {"17", "4", "=", "12"}, {"2", "0", "3"}, "-\\7-4.wav", 4},
        {true, {"10", "1"}, {"0", "0", "1"}, "", 1},
        {true, {"19", "9", "="}, {"9", "9", "0"}, "-\\9-9.wav", 3},
        // A key beyond the content's pairs is obeyed; its recording is just missing.
        {false, {"25", "="}, {"15", "1", "16"}, "+\\15-1.wav", 2},
        // Names that are not keys change nothing.
        {false, {"1.5", "-3", " 5", "1e1", "plus", "Plus"}, {"1", "1", "1"}, "", 0},
        {true, {"Mins"}, {"1", "1", "1"}, "", 0},
    };
    for (const auto& c : cases) {
        const std::string what = c.keys.join(' ').toStdString() + (c.minus ? " (minus)" : " (plus)");
        Screen& s = c.minus ? open<ArithmeticLesson>("Frm_AdditionMin") : open<ArithmeticLesson>("Frm_Addtion");
        // The introduction must be over before the keys, otherwise its stop or queueing would mix
        // with the counted requests.
        advance(3000);
        SoundLog::clear();
        for (const QString& key : c.keys)
            press(s, key);
        EXPECT_EQ(numbers(s), c.shown) << what;
        EXPECT_EQ(stops(), c.stops) << what;
        const QStringList asked = requests();
        // requests() lines read "verb file @time", so the second space-separated word is the file
        // name; with no recording expected both sides come out empty.
        EXPECT_EQ(asked.isEmpty() ? QString() : asked.last().section(' ', 1, 1), QString::fromLatin1(c.recording).section('\\', -1)) << what;
        // Any queued play must carry the full recording path, including the "+" or "-" folder that
        // the bare-name check above cannot see.
        for (const SoundRequest& r : SoundLog::peek()) {
            if (r.operation == QLatin1String("PlayAfterCurrent")) {
                EXPECT_TRUE(r.path.endsWith(QStringLiteral("Data\\SOUND\\Addtion\\") + c.recording)) << r.path.toStdString();
            }
        }
        // Keypad presses never leave the lesson.
        EXPECT_EQ(displayed(), s.name()) << what;
        UnloadScreen(s);
    }
}

TEST_F(ArithmeticTestBase, ASecondEqualsRestartsTheRecording)
{
    // A real 2000-long recording is needed so that after 500 it is still playing when "=" is
    // pressed again.
    writeWav("Data/SOUND/Addtion/+/1-1.wav", 2000);
    ArithmeticLesson& s = open<ArithmeticLesson>("Frm_Addtion");
    press(s, "=");
    advance(500);
    SoundLog::clear();
    press(s, "=");
    // The second "=" stops the running recording once and starts the same file anew rather than
    // queueing it behind itself.
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(started(), QStringList{"1-1.wav"});
    EXPECT_FALSE(sound->playing(2).isEmpty());
}

TEST_F(ArithmeticTestBase, DigitStylesChangeTheSkinAndReadingButNoNumberNorTheSound)
{
    for (bool minus : {false, true}) {
        Screen& s = minus ? open<ArithmeticLesson>("Frm_AdditionMin") : open<ArithmeticLesson>("Frm_Addtion");
        // Puts 7 and 2 on the screen with a result, so the check below proves the style buttons
        // leave chosen numbers alone.
        press(s, "17");
        press(s, "2");
        press(s, "=");
        const QStringList before = numbers(s);
        SoundLog::clear();
        const struct {
            const char* button;
            const char* skin;
            bool rightToLeft;
        } steps[] = {{"ButNumType1", "HAddtion.skn", true}, {"ButNumType1", "HAddtion.skn", true}, {"ButNumType2", "EAddtion.skn", false}};
        for (const auto& step : steps) {
            // Clearing the file first proves each press, the repeated one too, writes the skin
            // again rather than leaving the old value.
            s.skin().file.clear();
            press(s, step.button);
            EXPECT_EQ(s.skin().file.section('\\', -1), (minus ? QStringLiteral("-") : QString()) + step.skin) << step.button;
            for (const char* label : {"Num1", "Num2", "Num3"})
                EXPECT_EQ(s.w(label).rightToLeft, step.rightToLeft) << label;
            EXPECT_EQ(numbers(s), before);
        }
        EXPECT_EQ(stops(), 0);
        // Leaves the H style chosen so the reopening below can show the style is not kept once the
        // screen is unloaded.
        press(s, "ButNumType1");
        UnloadScreen(s);
        Screen& again = minus ? open<ArithmeticLesson>("Frm_AdditionMin") : open<ArithmeticLesson>("Frm_Addtion");
        EXPECT_FALSE(again.w("Num1").rightToLeft);
        EXPECT_EQ(again.skin().file.section('\\', -1), minus ? "-EAddtion.skn" : "EAddtion.skn");
        UnloadScreen(again);
    }
}

TEST_F(ArithmeticTestBase, LessonsOpenEachOtherTheirTestsAndTheMenu)
{
    const struct {
        bool minus;
        const char* button;
        const char* opens;
        int stops;
        bool leavingSound;
    } cases[] = {
        {false, "Mins", "Frm_AdditionMin", 0, false},   {true, "Plus", "Frm_Addtion", 0, false},
        {false, "ButTest", "FRm_TestAddtion", 1, false}, {true, "ButTest", "Frm_TestAddtionMin", 1, false},
        {false, "ButExit", "Frm_Main", 1, true},         {true, "ButExit", "Frm_Main", 1, true},
    };
    for (const auto& c : cases) {
        Screen& s = c.minus ? open<ArithmeticLesson>("Frm_AdditionMin") : open<ArithmeticLesson>("Frm_Addtion");
        SoundLog::clear();
        press(s, c.button);
        EXPECT_EQ(displayed(), c.opens) << c.button;
        // Whichever way it leaves, the lesson is unloaded.
        EXPECT_FALSE(s.isLoaded()) << c.button;
        EXPECT_EQ(stops(), c.stops) << c.button;
        EXPECT_EQ(requests().join(' ').contains("retuern.wav"), c.leavingSound) << c.button;
        // Closes whatever was opened and waits out its sounds so the next case starts from an idle
        // sound log.
        UnloadScreen(*Navigator::instance().displayed());
        advance(3000);
    }
}

TEST_F(ArithmeticTestBase, TableRowsAndTheirRecordings)
{
    const struct {
        qint64 table, row;
        const char* file;
    } names[] = {{1, 1, "11.wav"},     {1, 11, "111.wav"},   {1, 12, "112.wav"},    {11, 1, "-111.wav"}, {11, 2, "-112.wav"},
                 {11, 3, "113.wav"},   {11, 12, "1112.wav"}, {12, 1, "121.wav"},    {12, 10, "1210.wav"}, {12, 12, "1212.wav"},
                 {3, 7, "37.wav"}};
    for (const auto& n : names)
        EXPECT_EQ(Frm_Tabel::RowRecording(n.table, n.row), QStringLiteral("Data\\SOUND\\Tabel\\") + n.file) << n.table << " " << n.row;
}

TEST_F(ArithmeticTestBase, TableKeysNextAndPrevStayWithinTheRows)
{
    const struct {
        QStringList presses;
        // The captions map as Num2 table, Num1 row, Num3 product; the screen opens on 1, 1, 1.
        QStringList shown; // table, row, product
        QStringList spoken;
    } cases[] = {
        {{"Next"}, {"1", "2", "2"}, {"12.wav"}},
        {{"Prev"}, {"1", "1", "1"}, {"11.wav"}},
        {{"11", "Next", "Next"}, {"11", "3", "33"}, {"-111.wav", "-112.wav", "113.wav"}},
        {{"1", "Prev", "Prev"}, {"1", "1", "1"}, {"11.wav", "11.wav", "11.wav"}},
        {{"12", "Next", "Next", "Next", "Next", "Next", "Next", "Next", "Next", "Next", "Next", "Next", "Next"},
         {"12", "12", "144"},
         {"121.wav", "122.wav", "123.wav", "124.wav", "125.wav", "126.wav", "127.wav", "128.wav", "129.wav", "1210.wav", "1211.wav",
          "1212.wav", "1212.wav"}},
        {{"7", "Next", "7"}, {"7", "1", "7"}, {"71.wav", "72.wav", "71.wav"}},
        {{"ButRecord", "Nxt", "next"}, {"1", "1", "1"}, {}},
    };
    for (const auto& c : cases) {
        SoundLog::clear();
        Frm_Tabel& s = open<Frm_Tabel>();
        EXPECT_EQ(s.skin().file.section('\\', -1), "Tabel.skn");
        // Unlike the two lessons, the table starts no sound when it opens.
        EXPECT_TRUE(requests().isEmpty()); // no sound at opening
        for (const QString& p : c.presses)
            press(s, p);
        EXPECT_EQ((QStringList{s.w("Num2").caption(), s.w("Num1").caption(), s.w("Num3").caption()}), c.shown) << c.presses.join(' ').toStdString();
        QStringList spoken;
        // Only queued plays are the row recordings; their bare file names are compared in order.
        for (const SoundRequest& r : SoundLog::peek())
            if (r.operation == QLatin1String("PlayAfterCurrent"))
                spoken << r.path.section('\\', -1);
        EXPECT_EQ(spoken, c.spoken) << c.presses.join(' ').toStdString();
        UnloadScreen(s);
    }
}

TEST_F(ArithmeticTestBase, TableLookAndWaysOut)
{
    Frm_Tabel& s = open<Frm_Tabel>();
    EXPECT_EQ(RecorderState, 1);
    const struct {
        const char* label;
        double size;
        QColor colour;
    } looks[] = {{"Num1", 48, {255, 0, 0}}, {"Num2", 48, {255, 0, 0}}, {"Num3", 50.25, {0, 0, 255}}};
    for (const auto& l : looks) {
        EXPECT_EQ(s.w(l.label).font.face, "Arabic Transparent");
        EXPECT_EQ(s.w(l.label).font.size, l.size);
        EXPECT_EQ(s.w(l.label).foreColor, l.colour);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.w("Picture2", i).backColor, QColor(Qt::white));
    SoundLog::clear();
    press(s, "ButTest");
    EXPECT_EQ(displayed(), "Frm_TestTabel");
    EXPECT_EQ(stops(), 1);
    // The test's ButExit returns to the table after its leaving sound, shown once 3000 has passed.
    press(*Navigator::instance().displayed(), "ButExit");
    advance(3000);
    EXPECT_EQ(displayed(), "Frm_Tabel");
    SoundLog::clear();
    press(screen<Frm_Tabel>(), "ButExit");
    EXPECT_EQ(displayed(), "Frm_Main");
    EXPECT_EQ(stops(), 1);
    EXPECT_TRUE(requests().join(' ').contains("retuern.wav"));
}

// Fixture for the three typed-answer screens, which share the ArithmeticTest class and differ by
// screen name.
class TypedAnswerTest : public ArithmeticTestBase {
protected:
    // Types the answer and confirms it with Enter or with "Butok".
    static void answer(ArithmeticTest& s, const QString& typed, bool enter)
    {
        // The edit and its confirmation run inside one EventScope.
        EventScope scope;
        s.w("Text1").setText(typed);
        if (enter)
            s.w("Text1").onKeyDown(-1, 13);
        else
            s.onSkinPress(QStringLiteral("Butok"));
    }
    // Overwrites the random exercise with known operands so each case knows its right answer.
    static void setOperands(ArithmeticTest& s, int num1, int num2)
    {
        s.w("Num1").setCaption(QString::number(num1));
        s.w("Num2").setCaption(QString::number(num2));
    }
    // Counters are read back from their label captions.
    static int counter(ArithmeticTest& s, const char* name) { return s.w(name).caption().toInt(); }
};

TEST_F(TypedAnswerTest, TestsOpenWithTheirSkinPromptAndAnEmptyAnswer)
{
    const struct {
        const char* name;
        const char* skin;
    } tests[] = {{"Frm_TestTabel", "TestTabel.skn"}, {"FRm_TestAddtion", "TestEAddtion.skn"}, {"Frm_TestAddtionMin", "-TestEAddtion.skn"}};
    for (const auto& t : tests) {
        SoundLog::clear();
        // Navigator hands back the base screen type; all three names used here are ArithmeticTest
        // screens.
        auto& s = static_cast<ArithmeticTest&>(*Navigator::instance().screen(t.name));
        ShowScreen(s);
        EXPECT_EQ(s.skin().file.section('\\', -1), t.skin);
        EXPECT_EQ(s.w("Text1").text(), "");
        EXPECT_EQ(s.focusedTextBox(), &s.w("Text1"));
        EXPECT_EQ(s.w("FXLabel1").caption(), "ادخل الإجابة الصحيحة ثم انقر موافق");
        EXPECT_EQ(s.w("true_ansuer").caption(), "0");
        EXPECT_EQ(s.w("false_ansuer").caption(), "0");
        EXPECT_EQ(s.w("Num1").font.size, 36);
        EXPECT_EQ(s.w("Text1").font.size, 39.75);
        // The prompt is the only sound started, and it starts at the moment of opening.
        EXPECT_EQ(requests(), QStringList{"started 393.wav @" + QString::number(clock.nowMs())});
        // The operand read first stands on the right: the minuend in subtraction.
        const bool minus = QLatin1String(t.name) == QLatin1String("Frm_TestAddtionMin");
        EXPECT_EQ(s.w("Num1").geometry.left() > s.w("Num2").geometry.left(), minus) << t.name;
        EXPECT_EQ(s.w("Picture2", 0).geometry, s.w("Num1").geometry);
        EXPECT_EQ(s.w("Picture2", 1).geometry, s.w("Num2").geometry);
        UnloadScreen(s);
        advance(1000);
    }
}

TEST_F(TypedAnswerTest, TypedAnswersAreJudgedByTheirNumber)
{
    const struct {
        const char* test;
        int num1, num2;
        const char16_t* typed;
        bool right;
    } cases[] = {
        {"FRm_TestAddtion", 0, 0, u"", true},          {"FRm_TestAddtion", 1, 0, u"", false},
        {"Frm_TestAddtionMin", 4, 4, u"", true},       {"Frm_TestTabel", 1, 1, u"", false},
        {"FRm_TestAddtion", 5, 7, u" 1 2 ", true},     {"FRm_TestAddtion", 5, 7, u"12abc", true},
        {"FRm_TestAddtion", 5, 7, u"12.0", true},      {"FRm_TestAddtion", 5, 7, u"1.2e1", true},
        {"FRm_TestAddtion", 5, 7, u"1\n2", true},      {"FRm_TestAddtion", 5, 7, u"abc12", false},
        {"FRm_TestAddtion", 5, 7, u"13", false},       {"FRm_TestAddtion", 5, 7, u"12.5", false},
        {"Frm_TestTabel", 10, 100, u"1e3", true},      {"Frm_TestTabel", 12, 12, u"144", true},
        {"Frm_TestTabel", 3, 4, u"\u0661\u0662", true}, {"Frm_TestTabel", 3, 4, u"\u06F1\u06F2", true},
        {"FRm_TestAddtion", 1, 2, u"\u0663", true},    {"Frm_TestAddtionMin", 9, 2, u"\u0667", true},
        {"Frm_TestAddtionMin", 3, 3, u"-0", true},     {"Frm_TestAddtionMin", 7, 2, u"-5", false},
        {"Frm_TestAddtionMin", 7, 2, u"&H5", true},    {"FRm_TestAddtion", 0, 1, u"1e", true},
    };
    // Every case runs twice, once confirmed with Enter and once with Butok.
    for (bool enter : {true, false}) {
        for (const auto& c : cases) {
            const QString typed = QString::fromUtf16(c.typed);
            auto& s = static_cast<ArithmeticTest&>(*Navigator::instance().screen(c.test));
            ShowScreen(s);
            setOperands(s, c.num1, c.num2);
            answer(s, typed, enter);
            EXPECT_EQ(counter(s, "true_ansuer"), c.right ? 1 : 0) << c.test << " " << typed.toStdString();
            EXPECT_EQ(counter(s, "false_ansuer"), c.right ? 0 : 1) << c.test << " " << typed.toStdString();
            // After judging, the box is emptied for the next exercise in the same call.
            EXPECT_EQ(s.w("Text1").text(), "") << "the next exercise comes at once";
            UnloadScreen(s);
        }
    }
}

TEST_F(TypedAnswerTest, LongAndPastedAnswersAreJudgedWithoutTrouble)
{
    auto& s = open<ArithmeticTest>("FRm_TestAddtion");
    // Long runs of digits or letters, pasted line breaks and tabs, and a number far beyond any
    // integer range; each must still be counted exactly once.
    const QString answers[] = {QString(300, u'1'), QString(300, u'x'), QString("1\r\n\t2").repeated(100), QString(400, u'9') + "e999"};
    for (const QString& a : answers) {
        setOperands(s, 5, 7);
        answer(s, a, true);
    }
    EXPECT_EQ(counter(s, "true_ansuer") + counter(s, "false_ansuer"), 4);
}

TEST_F(TypedAnswerTest, CountersAddUpAndOperandsStayInTheirRanges)
{
    const struct {
        const char* test;
        int lowest, highest;
    } tests[] = {{"Frm_TestTabel", 1, 12}, {"FRm_TestAddtion", 0, 9}, {"Frm_TestAddtionMin", 0, 9}};
    for (const auto& t : tests) {
        auto& s = static_cast<ArithmeticTest&>(*Navigator::instance().screen(t.test));
        ShowScreen(s);
        int right = 0;
        for (int n = 1; n <= 200; ++n) {
            // Read back from the captions of whatever exercise the screen chose itself, not from
            // setOperands.
            const int a = s.w("Num1").caption().toInt(), b = s.w("Num2").caption().toInt();
            EXPECT_TRUE(a >= t.lowest && a <= t.highest && b >= t.lowest && b <= t.highest) << a << " " << b;
            if (QLatin1String(t.test) == QLatin1String("Frm_TestAddtionMin")) {
                EXPECT_LE(b, a); // never a negative difference
            }
            // Every third answer is typed right.
            const bool typeRight = n % 3 == 0;
            right += typeRight;
            // Wrong answers are expectedAnswer plus 1; Enter and Butok alternate with n's parity,
            // so both paths feed the same counters.
            answer(s, QString::number(s.expectedAnswer() + (typeRight ? 0 : 1)), n % 2 == 0);
            EXPECT_EQ(counter(s, "true_ansuer"), right);
            EXPECT_EQ(counter(s, "true_ansuer") + counter(s, "false_ansuer"), n);
        }
        UnloadScreen(s);
        // Waits out the queued verdict sounds before the next screen opens.
        advance(60000);
    }
}

TEST_F(TypedAnswerTest, VerdictSoundsFollowThePromptAndExitWaitsForTheSoundThatPlays)
{
    auto& s = open<ArithmeticTest>("Frm_TestTabel");
    setOperands(s, 2, 3);
    answer(s, "6", true); // while the prompt still plays: counted at once, heard after it
    EXPECT_EQ(counter(s, "true_ansuer"), 1);
    setOperands(s, 2, 3);
    answer(s, "7", false);
    EXPECT_EQ(counter(s, "false_ansuer"), 1);
    // Verdict sounds queue behind the prompt in answer order.
    EXPECT_EQ(started(), (QStringList{"393.wav", "True.wav", "False.wav"}));
    SoundLog::clear();
    press(s, "ButExit");
    // Exit stops nothing; the lesson appears only after the running sounds and retuern.wav are let
    // through.
    EXPECT_EQ(stops(), 0);
    advance(3000);
    EXPECT_EQ(displayed(), "Frm_Tabel");
    EXPECT_EQ(started(), QStringList{"retuern.wav"});
    for (const char* other : {"butok", "OK", "NewQ"})
        press(screen<Frm_Tabel>(), other); // the lesson ignores the test's names
    EXPECT_EQ(displayed(), "Frm_Tabel");
}

} // namespace
} // namespace course
