// SPDX-License-Identifier: GPL-3.0-or-later
// The content checker on tiny trees: present, missing and undecodable files, and skins
// lacking an element their screen presses.
#include "shell/screens/ContentCheck.h"
#include "program/CourseScreens.h"
#include "shell/screens/Globals.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace course;

namespace {

// If the file cannot be opened, the ASSERT returns only from this helper, not from the calling
// test. The test then goes on with the file absent.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Writes silence at 11025 Hz. Zero frames yields a sound without samples, which the check counts
// as undecodable.
void writeWav(const QString& path, int frames) { WriteSilentWav(path, 11025, frames); }

// A minimal skin that names one button, ButExit, plus a region. The cases below show that NewQ
// counts as missing, and so does "butexit", so element names are matched with their case.
const QByteArray kSkin = "[Skin]\r\nColor=#336699\r\n[Button ButExit]\r\nRect=10,10,100,50\r\n"
                         "[Region SkinFreeForm Object]\r\nRect=0,0,800,600\r\n";

// Files go under root_, the Arabic folder inside a temporary directory. check() hands the check
// the temporary directory above it.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        root_ = tmp_.path() + "/Arabic";
        // DataRoot is pointed at an unrelated path so the first test can show that the check
        // neither reads nor changes it.
        DataRoot = "/elsewhere/Arabic\\";
    }

    // Wraps the needs as the needs of one screen, Frm_Test, and collects the text report in a
    // string. The caller gets a copy only when it passes a pointer.
    ContentCheckSummary check(std::vector<ContentNeed> needs, QString* report = nullptr)
    {
        QString text;
        QTextStream out(&text);
        const ContentCheckSummary sum = checkContentNeeds(tmp_.path(), {ScreenNeeds{"Frm_Test", std::move(needs)}}, out);
        if (report) *report = text;
        return sum;
    }

    QTemporaryDir tmp_;
    QString root_;
};

TEST_F(ContentCheckTest, TinyTreeWithOneMissingAndOneCorruptFile)
{
    writeWav(root_ + "/Data/SOUND/Hega/1.wav", 500);
    writeFile(root_ + "/Data/Hega.Ved", "[Ch1]\r\nCh=x\r\n");
    writeFile(root_ + "/Data/SOUND/Hega/1-1.gif", "GIF89a, but nothing after");
    QString report;
    // Four needs: a valid WAV and INI (present), a GIF holding only its signature text
    // (undecodable), and 2.wav, never written (missing).
    const auto sum = check({needFile(ContentNeed::Wav, "Data\\SOUND\\Hega\\1.wav"), needFile(ContentNeed::Ini, "Data\\Hega.Ved"),
                            needFile(ContentNeed::Picture, "Data\\SOUND\\Hega\\1-1.gif"), needFile(ContentNeed::Wav, "Data\\SOUND\\Hega\\2.wav")},
                           &report);
    EXPECT_EQ(sum.present, 2);
    EXPECT_EQ(sum.missing, 1);
    EXPECT_EQ(sum.undecodable, 1);
    EXPECT_FALSE(sum.ok());
    // Each report line is a status word padded to a fixed width, followed by the need's backslash
    // path as written in the need.
    EXPECT_TRUE(report.contains("MISSING      Data\\SOUND\\Hega\\2.wav")) << report.toStdString();
    EXPECT_TRUE(report.contains("UNDECODABLE  Data\\SOUND\\Hega\\1-1.gif")) << report.toStdString();
    EXPECT_EQ(DataRoot, "/elsewhere/Arabic\\"); // the check leaves the program's root alone
}

struct Case {
    const char* what;
    // An empty path writes nothing, so the need is judged against a tree with no file.
    const char* stored;      // file-system path under Arabic/ ("" for none)
    QByteArray bytes;        // contents; "wav:N" writes a WAV of N frames
    ContentNeed need;
    int present, missing, undecodable;
};

TEST_F(ContentCheckTest, EachKindIsDecodedItsOwnWay)
{
    const QByteArray pngBytes = PngBytes(Qt::red, 4);
    const Case cases[] = {
        {"case-insensitive lookup", "Data/sound/hega/1.WAV", "wav:100", needFile(ContentNeed::Wav, "Data\\SOUND\\Hega\\1.wav"), 1, 0, 0},
        {"sound without samples", "Data/a.wav", "wav:0", needFile(ContentNeed::Wav, "Data\\a.wav"), 0, 0, 1},
        {"text named .wav", "Data/b.wav", "hello", needFile(ContentNeed::Wav, "Data\\b.wav"), 0, 0, 1},
        {"picture", "Data/p.bmp", pngBytes, needFile(ContentNeed::Picture, "Data\\p.bmp"), 1, 0, 0},
        {"empty INI", "Data/e.Ved", "", needFile(ContentNeed::Ini, "Data\\e.Ved"), 0, 0, 1},
        {"INI without a section", "Data/n.ini", "Key=value\r\n", needFile(ContentNeed::Ini, "Data\\n.ini"), 0, 0, 1},
        {"film", "Data/INTRO.avi", QByteArray("RIFF\x10\0\0\0AVI LIST", 16), needFile(ContentNeed::Video, "Data\\INTRO.avi"), 1, 0, 0},
        {"film that is not AVI", "Data/INTRO.avi", "RIFF....WAVE", needFile(ContentNeed::Video, "Data\\INTRO.avi"), 0, 0, 1},
        {"compressed movie", "Data/Set/s.swf", "CWS\x06....", needFile(ContentNeed::Movie, "Data\\Set\\s.swf"), 1, 0, 0},
        {"movie that is not Flash", "Data/Set/s.swf", "<html>", needFile(ContentNeed::Movie, "Data\\Set\\s.swf"), 0, 0, 1},
        {"skin with its elements", "Skn/Word.skn", kSkin, needSkin("Word.skn", {"ButExit"}), 1, 0, 0},
        {"skin lacking an element", "Skn/Word.skn", kSkin, needSkin("Word.skn", {"ButExit", "NewQ"}), 0, 1, 0},
        {"element of another case", "Skn/Word.skn", kSkin, needSkin("Word.skn", {"butexit"}), 0, 1, 0},
        {"folder", "Setup/readme.txt", "x", needFile(ContentNeed::Folder, "Setup"), 1, 0, 0},
    };
    // The tree is wiped before each case, so a file from one case cannot satisfy the next. The two
    // INTRO.avi cases and the three Word.skn cases depend on this.
    for (const Case& c : cases) {
        QDir(root_).removeRecursively();
        const QString path = root_ + "/" + c.stored;
        // The "wav:" prefix switches to writing a real WAV. For example, "wav:100" gives mid(4) =
        // "100" and a 100-frame sound.
        if (c.bytes.startsWith("wav:")) writeWav(path, c.bytes.mid(4).toInt());
        else writeFile(path, c.bytes);
        QString report;
        const auto sum = check({c.need}, &report);
        EXPECT_EQ(sum.present, c.present) << c.what << "\n" << report.toStdString();
        EXPECT_EQ(sum.missing, c.missing) << c.what << "\n" << report.toStdString();
        EXPECT_EQ(sum.undecodable, c.undecodable) << c.what << "\n" << report.toStdString();
    }
}

// Links leading out of the tree, files too big or too slow to decode, and named pipes must each
// make the check fail, with a report line that begins as given.
TEST_F(ContentCheckTest, HostileFilesAreReported)
{
    // A second temporary directory, outside root_, gives the links a target beyond the checked
    // tree.
    QTemporaryDir outside;
    writeFile(outside.path() + "/secret/passwd", "root:x:0:0");
    writeWav(outside.path() + "/real.wav", 100);
    // A 1 Hz sound: 403 frames of 16-bit silence that would play for minutes.
    QByteArray slow("RIFF\x00\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00"
                    "\x01\x00\x00\x00\x02\x00\x00\x00\x02\x00\x10\x00" "data\x26\x03\x00\x00", 44);
    // 806 zero bytes after the 44-byte header make the 403 two-byte frames that the comment above
    // counts.
    slow += QByteArray(806, '\0');
    // The GIF header is followed by 400 copies of the same block and a closing ';'. This is the
    // picture the "over the budget" case expects to be reported undecodable.
    QByteArray hugeGif("GIF89a\xd0\x07\xd0\x07\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
    for (int i = 0; i < 400; ++i)
        hugeGif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 15);
    hugeGif += ';';
#ifdef Q_OS_UNIX
    // A named pipe stalls whoever opens it for reading: the check names it instead.
    const auto pipe = [this](const char* relative) {
        const QString path = root_ + "/" + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << relative;
    };
#endif

    // Each maker runs only after the tree is wiped, so it builds its single hostile file from
    // scratch. The INI case writes a valid section followed by 3 << 20 (3145728) bytes of ';'.
    const struct {
        const char* what;
        std::function<void()> make;
        ContentNeed need;
        const char* line; // how the report starts the file's line
    } cases[] = {
        {"link to a file outside", [&] { QFile::link(outside.path() + "/real.wav", root_ + "/Data/a.wav"); },
         needFile(ContentNeed::Wav, "Data\\a.wav"), "LINKED OUT   Data\\a.wav"},
        {"file inside a linked folder", [&] { QFile::link(outside.path() + "/secret", root_ + "/Data/Set"); },
         needFile(ContentNeed::Ini, "Data\\Set\\passwd"), "LINKED OUT   Data\\Set\\passwd"},
        {"absurd sample rate", [&] { writeFile(root_ + "/Data/slow.wav", slow); },
         needFile(ContentNeed::Wav, "Data\\slow.wav"), "UNDECODABLE  Data\\slow.wav"},
        {"picture over the budget", [&] { writeFile(root_ + "/Data/big.gif", hugeGif); },
         needFile(ContentNeed::Picture, "Data\\big.gif"), "UNDECODABLE  Data\\big.gif"},
        {"INI over the cap", [&] { writeFile(root_ + "/Data/big.Ved", "[s]\nk=v\n" + QByteArray(3 << 20, ';')); },
         needFile(ContentNeed::Ini, "Data\\big.Ved"), "UNDECODABLE  Data\\big.Ved"},
#ifdef Q_OS_UNIX
        {"named pipe as a skin", [&] { pipe("Skn/Word.skn"); }, needSkin("Word.skn", {"ButExit"}),
         "UNDECODABLE  Skn\\Word.skn: not a regular file (a named pipe)"},
        {"named pipe as a picture", [&] { pipe("Data/p.gif"); }, needFile(ContentNeed::Picture, "Data\\p.gif"),
         "UNDECODABLE  Data\\p.gif: not a regular file (a named pipe)"},
        {"named pipe as an INI file", [&] { pipe("Data/i.Ved"); }, needFile(ContentNeed::Ini, "Data\\i.Ved"),
         "UNDECODABLE  Data\\i.Ved: not a regular file (a named pipe)"},
        {"named pipe as a sound", [&] { pipe("Data/w.wav"); }, needFile(ContentNeed::Wav, "Data\\w.wav"),
         "UNDECODABLE  Data\\w.wav: not a regular file (a named pipe)"},
        {"named pipe as the film", [&] { pipe("Data/INTRO.avi"); }, needFile(ContentNeed::Video, "Data\\INTRO.avi"),
         "UNDECODABLE  Data\\INTRO.avi: not a regular file (a named pipe)"},
#endif
    };
    for (const auto& c : cases) {
        QDir(root_).removeRecursively();
        // Data is recreated because the link makers place their links inside it without creating
        // folders.
        QDir().mkpath(root_ + "/Data");
        c.make();
        QString report;
        const auto sum = check({c.need}, &report);
        // Only overall failure and the report line are checked here, not which counter was raised.
        EXPECT_FALSE(sum.ok()) << c.what;
        EXPECT_TRUE(report.contains(QString::fromLatin1(c.line))) << c.what << "\n" << report.toStdString();
    }
}

TEST_F(ContentCheckTest, ScreensAskingForTheSameFileGiveOneLine)
{
    writeFile(root_ + "/Skn/Test3Word.skn", kSkin);
    QString text;
    QTextStream out(&text);
    // Two screens need the same skin, and each asks for a different element.
    const auto sum = checkContentNeeds(tmp_.path() + "/Arabic", // the Arabic folder itself works too
                                       {ScreenNeeds{"Frm_GTest3Word", {needSkin("Test3Word.skn", {"ButExit"})}},
                                        ScreenNeeds{"Frm_TestWord", {needSkin("Test3Word.skn", {"NewQ"})}}},
                                       out);
    // The shared skin yields one entry in total rather than one per screen. It is missing because
    // the second screen's NewQ is absent, even though ButExit is present.
    EXPECT_EQ(sum.present + sum.missing + sum.undecodable, 1);
    EXPECT_EQ(sum.missing, 1); // NewQ, asked by the second screen, is not in the skin
    EXPECT_TRUE(text.contains("NewQ")) << text.toStdString();
}

TEST_F(ContentCheckTest, WholeCheckFailsOnAnEmptyTree)
{
    // Loads the program's own screen needs, so the whole check has something to ask of the empty
    // Arabic folder.
    UseCourse(); // the program's screens, as at start
    QDir().mkpath(root_);
    QString text;
    QTextStream out(&text);
    // An empty tree makes the whole check return 1. The summary then reads " 0 present".
    EXPECT_EQ(runContentCheck(tmp_.path(), out), 1);
    EXPECT_TRUE(text.contains("MISSING")) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(" 0 present")) << text.right(200).toStdString();
}

TEST_F(ContentCheckTest, BankNeedsFollowTheBank)
{
    writeFile(root_ + "/Data/Games/GTest3Pic/Games.ini",
              "[Intialization]\r\nTotalQuestion=2\r\n[Q1]\r\nA1=cat\r\nA2=dog\r\nA3=owl\r\n[Q2]\r\nA1=sun\r\nA2=moon\r\nA3=star\r\n");
    // Unlike the other tests, DataRoot points into the temporary tree here, because
    // questionBankNeeds is handed DataRoot as its root.
    DataRoot = tmp_.path() + "/Arabic\\";
    const auto every = questionBankNeeds(DataRoot, "GTest3Pic", BankPictures::EveryAnswer);
    const auto first = questionBankNeeds(DataRoot, "GTest3Pic", BankPictures::FirstAnswer);
    const auto numbered = questionBankNeeds(DataRoot, "GTest3Pic", BankPictures::NumberJpg);
    // Two questions of three answers give one picture per answer plus the bank: 1 + 2 × 3 = 7.
    // FirstAnswer takes one picture per question (1 + 2 = 3), and NumberJpg one numbered picture
    // per question (1.jpg, 2.jpg).
    ASSERT_EQ(every.size(), 7u); // the bank and six pictures
    EXPECT_EQ(every[6].path, "Data\\Games\\GTest3Pic\\star.gif");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2].path, "Data\\Games\\GTest3Pic\\sun.gif");
    ASSERT_EQ(numbered.size(), 3u);
    EXPECT_EQ(numbered[2].path, "Data\\Games\\GTest3Pic\\2.jpg");
}

} // namespace
