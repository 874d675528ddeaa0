// SPDX-License-Identifier: GPL-3.0-or-later
// The INI lookup behind the content's data files.
#include "shell/content/ContentPaths.h"
#include "shell/content/Cp1256.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iconv.h>
#include <random>

using namespace course;

namespace {

// The BYTES macro keeps embedded NULs, such as in "ab\0cd", by taking the length from sizeof. A
// plain char* conversion would stop at the first NUL.
QByteArray bytesOf(const char* text, std::size_t size) { return QByteArray(text, qsizetype(size)); }
#define BYTES(literal) bytesOf(literal, sizeof(literal) - 1)

QString u8(const char* text) { return QString::fromUtf8(text); }

// Writes a byte order mark, then each UTF-16 code unit in the chosen order. For example, 'k'
// (0x006B) becomes 00 6B big-endian and 6B 00 little-endian.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    }
    return out;
}

// "العربية" in code page 1256 and in Unicode.
const QByteArray kArabicCp1256("\xC7\xE1\xDA\xD1\xC8\xED\xC9");
const QString kArabic = QString::fromUtf8("\u0627\u0644\u0639\u0631\u0628\u064a\u0629");

// A file, the section and key asked for, and the value expected, with an empty string when nothing
// is found.
struct ParseCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};

std::vector<ParseCase> parseCases()
{
    // Values longer than 299 characters are cut to 299. The cases around that length are 310, 299
    // and 298 characters.
    const QString v299 = QString(299, u'a');
    // Rules the table fixes: CR, LF and CRLF each end a line, and LF followed by CR counts as two.
    // Sections and keys match in any case, and the first duplicate wins. Quotes are stripped only
    // when a matching pair encloses the trimmed value. NUL ends a value but not the file. Bytes
    // are decoded by byte order mark, then as valid UTF-8, otherwise as cp1256.
    return {
        {"CR LF", BYTES("[s]\r\nk=v\r\nk2=w\r\n"), "s", "k2", "w"},
        {"LF", BYTES("[s]\nk=v\nk2=w\n"), "s", "k2", "w"},
        {"CR", BYTES("[s]\rk=v\rk2=w\r"), "s", "k2", "w"},
        {"CR first key", BYTES("[s]\rk=v\rk2=w"), "s", "k", "v"},
        {"mixed endings", BYTES("[a]\r\nx=1\n[b]\ry=2\r\n\n\rz=3"), "b", "z", "3"},
        {"LF CR is two endings", BYTES("[s]\n\rk=v"), "s", "k", "v"},
        {"no ending at the end", BYTES("[s]\nk=last"), "s", "k", "last"},
        {"blanks and tabs trimmed", BYTES("[s]\n \t k \t = \t v  v \t \n"), "s", "k", "v  v"},
        {"double quotes removed", BYTES("[s]\nk=\"  a b  \"\n"), "s", "k", "  a b  "},
        {"quotes after trimming", BYTES("[s]\nk=  \"x\"  \n"), "s", "k", "x"},
        {"single quotes removed", BYTES("[s]\nk='x y'\n"), "s", "k", "x y"},
        {"empty quotes", BYTES("[s]\nk=\"\"\n"), "s", "k", ""},
        {"one quote kept", BYTES("[s]\nk=\"\n"), "s", "k", "\""},
        {"unpaired quote kept", BYTES("[s]\nk=\"abc\n"), "s", "k", "\"abc"},
        {"mixed quotes kept", BYTES("[s]\nk=\"abc'\n"), "s", "k", "\"abc'"},
        {"inner quotes kept", BYTES("[s]\nk=a\"b\"c\n"), "s", "k", "a\"b\"c"},
        {"first = splits", BYTES("[s]\nk=a=b=c\n"), "s", "k", "a=b=c"},
        {"key with blank inside", BYTES("[s]\nmy key = 5\n"), "s", "MY KEY", "5"},
        {"line without = is no key", BYTES("[s]\nk\nk=v\n"), "s", "k", "v"},
        {"line without = gives nothing", BYTES("[s]\nlonely\n"), "s", "lonely", ""},
        {"empty value", BYTES("[s]\nk=\nj=1\n"), "s", "k", ""},
        {"blank value", BYTES("[s]\nk=   \t\n"), "s", "k", ""},
        {"missing key", BYTES("[s]\nk=1\n"), "s", "j", ""},
        {"missing section", BYTES("[s]\nk=1\n"), "t", "k", ""},
        {"empty file", QByteArray(), "s", "k", ""},
        {"lines before first section", BYTES("k=early\n[s]\nj=1\n"), "s", "k", ""},
        {"lines before first section, key in section", BYTES("k=early\n[s]\nk=late\n"), "s", "k", "late"},
        {"case of section and key", BYTES("[intialization]\r\nTotalWords=12\r\n"), "INTIALIZATION", "totalwords", "12"},
        {"case of section and key 2", BYTES("[Intialization]\nTOTALWORDS=12\n"), "intialization", "TotalWords", "12"},
        {"blanks around header", BYTES("  [s]  \nk=1\n"), "s", "k", "1"},
        {"blanks inside header", BYTES("[ s ]\nk=1\n"), "s", "k", "1"},
        {"text after ] ignored", BYTES("[s] ; comment\nk=1\n"), "s", "k", "1"},
        {"header without ] is no header", BYTES("[s]\nk=1\n[t\nj=2\n"), "s", "j", "2"},
        {"header without ] opens nothing", BYTES("[s]\nk=1\n[t\nj=2\n"), "t", "j", ""},
        {"first duplicate section wins", BYTES("[s]\na=1\n[S]\na=2\nb=3\n"), "s", "a", "1"},
        {"second duplicate section unseen", BYTES("[s]\na=1\n[S]\na=2\nb=3\n"), "s", "b", ""},
        {"first duplicate key wins", BYTES("[s]\na=1\nA=2\n"), "s", "a", "1"},
        {"same key in other section", BYTES("[s]\na=1\n[t]\na=2\n"), "t", "a", "2"},
        {"NUL ends the value", BYTES("[s]\nk=ab\0cd\nj=1\n"), "s", "k", "ab"},
        {"NUL does not end the file", BYTES("[s]\nk=ab\0cd\nj=1\n"), "s", "j", "1"},
        {"value cut at 299", "[s]\nk=" + QByteArray(310, 'a') + "\n", "s", "k", v299},
        {"value of 299 kept", "[s]\nk=" + QByteArray(299, 'a') + "\n", "s", "k", v299},
        {"value of 298 kept", "[s]\nk=" + QByteArray(298, 'a') + "\n", "s", "k", QString(298, u'a')},
        {"quoted long value", "[s]\nk=\"" + QByteArray(310, 'a') + "\"\n", "s", "k", v299},
        {"cp1256", "[s]\nk=" + kArabicCp1256 + "\r\n", "s", "k", kArabic},
        {"cp1256 section", "[" + kArabicCp1256 + "]\nk=1\n", "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9", "k", "1"},
        {"UTF-8 BOM", "\xEF\xBB\xBF[s]\nk=" + kArabic.toUtf8() + "\n", "s", "k", kArabic},
        {"UTF-8 BOM ASCII", BYTES("\xEF\xBB\xBF[s]\nk=v\n"), "s", "k", "v"},
        {"UTF-8 without BOM", "[s]\nk=" + kArabic.toUtf8() + "\n", "s", "k", kArabic},
        {"UTF-16 LE", utf16(u8("[s]\r\nk = ") + kArabic + "\r\n", false), "s", "k", kArabic},
        {"UTF-16 BE", utf16(u8("[s]\r\nk = ") + kArabic + "\r\n", true), "s", "k", kArabic},
        {"UTF-16 LE odd length", utf16(u8("[s]\nk=v\n"), false) + "\x01", "s", "k", "v"},
        {"invalid UTF-8 is cp1256", BYTES("[s]\nk=\xE1\xC7\n"), "s", "k", u8("\u0644\u0627")},
        {"overlong UTF-8 is cp1256", BYTES("[s]\nk=\xC0\xAF\n"), "s", "k", u8("\u06C1\u00AF")},
        {"truncated UTF-8 is cp1256", BYTES("[s]\nk=\xD8"), "s", "k", u8("\u0637")},
    };
}

// DataRoot points at a temporary Arabic root. The INI cache and the resolver's listings are
// cleared on both sides of each test, so a document parsed in one test cannot answer a lookup at
// the same path in another.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        DataRoot = tmp_.path() + "/Arabic\\";
        QDir().mkpath(tmp_.path() + "/Arabic/Data");
        clearIniCache();
        contentResolver().clearCache();
    }
    void TearDown() override
    {
        clearIniCache();
        ResetGlobals();
        contentResolver().clearCache();
    }

    // Writes Arabic/Data/<name> and returns its content path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = tmp_.path() + "/Arabic/Data/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // The file is closed before returning so its bytes are on disk before the caller reads it.
        f.close();
        return DataRoot + "Data\\" + name;
    }

    QTemporaryDir tmp_;
};

} // namespace

// The table is parsed in memory, with no file involved.
TEST(IniDocument, ParseTable)
{
    for (const ParseCase& c : parseCases()) {
        const IniDocument doc = IniDocument::parse(c.file);
        EXPECT_EQ(doc.value(u8(c.section), u8(c.key)), c.expected)
            << c.name << ": got \"" << doc.value(u8(c.section), u8(c.key)).toStdString() << '"';
    }
}

TEST_F(IniFileTest, ReadIniStringTable)
{
    int n = 0;
    // Each case gets its own file name, so the per-path cache never serves an earlier case's
    // document.
    for (const ParseCase& c : parseCases()) {
        const QString file = write(QString("case%1.Ved").arg(n++), c.file);
        const QString got = ReadIniString(u8(c.section), u8(c.key), file);
        EXPECT_EQ(got, c.expected) << c.name << ": got \"" << got.toStdString() << '"';
    }
}

// games.INI is found through the resolver under any spelling. The ".." path would reach the same
// file but is refused. A missing file, a path outside the root, an empty path and a folder all
// give "".
TEST_F(IniFileTest, ContentPathsAndMissingFiles)
{
    QDir().mkpath(tmp_.path() + "/Arabic/Data/Games/TestShape");
    QFile f(tmp_.path() + "/Arabic/Data/Games/TestShape/games.INI");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Intialization]\r\nTotalWords=12\r\n");
    f.close();

    EXPECT_EQ(ReadIniString("INTIALIZATION", "totalwords", DataRoot + "Data\\GAMES\\testshape\\Games.ini"),
              "12");
    EXPECT_EQ(ReadIniString("INTIALIZATION", "totalwords", DataRoot + "Data\\Games\\TestShape\\Missing.ini"),
              "");
    EXPECT_EQ(ReadIniString("INTIALIZATION", "totalwords", DataRoot + "..\\Arabic\\Data\\Games\\TestShape\\games.INI"),
              "");
    EXPECT_EQ(ReadIniString("s", "k", "/nonexistent/file.ini"), "");
    EXPECT_EQ(ReadIniString("s", "k", ""), "");
    // A folder is no INI file.
    EXPECT_EQ(ReadIniString("s", "k", DataRoot + "Data\\Games"), "");
}

// The last read returns "1", which shows the file itself was read, so the empties above come from
// the missing value, key and section.
TEST_F(IniFileTest, EmptyValueMissingKeySectionAndFileAllGiveEmpty)
{
    const QString file = write("Words.Ved", "[Words]\r\nEmpty=\r\nOne=1\r\n");
    EXPECT_EQ(ReadIniString("Words", "Empty", file), "");
    EXPECT_EQ(ReadIniString("Words", "Two", file), "");
    EXPECT_EQ(ReadIniString("Letters", "One", file), "");
    EXPECT_EQ(ReadIniString("Words", "One", DataRoot + "Data\\NoSuch.Ved"), "");
    EXPECT_EQ(ReadIniString("Words", "One", file), "1");
}

TEST_F(IniFileTest, MissingFileWarnsOncePerPath)
{
    // The handler has to be a capture-less lambda to convert to a message-handler function
    // pointer, so it collects into a static list cleared at the start.
    static QStringList messages;
    messages.clear();
    QLoggingCategory::setFilterRules("course.content.warning=true");
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
        if (QByteArray(ctx.category) == "course.content")
            messages.append(msg);
    });
    // The same missing path is read twice under different keys, then a second missing path once.
    // That is one warning per path, so two in all.
    const QString missing = DataRoot + "Data\\WarnOnce.Ved";
    ReadIniString("a", "b", missing);
    ReadIniString("a", "c", missing);
    ReadIniString("a", "b", DataRoot + "Data\\WarnOther.Ved");
    // The previous handler and the default filter rules are restored before any assertion, so a
    // failure here cannot leave this handler installed.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    ASSERT_EQ(messages.size(), 2) << messages.join(" | ").toStdString();
    EXPECT_TRUE(messages[0].contains("WarnOnce.Ved"));
    EXPECT_TRUE(messages[1].contains("WarnOther.Ved"));
}

// Compares cp1256ToUnicode with iconv for all 256 bytes, and skips the test where iconv has no
// CP1256.
TEST(IniDocument, Cp1256TableMatchesIconv)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1256");
    if (cd == iconv_t(-1))
        GTEST_SKIP() << "iconv has no CP1256 here";
    for (int b = 0; b < 256; ++b) {
        char in[1] = {char(b)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Calling iconv with null buffers resets its state, so each byte is converted on its own.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(rc, size_t(-1)) << "iconv cannot convert byte " << b;
        // Every byte must give exactly one UTF-16LE code unit. It is put together low byte first
        // below.
        ASSERT_EQ(sizeof out - outLeft, 2u) << "byte " << b;
        const char16_t expected = char16_t((unsigned char)out[0] | ((unsigned char)out[1] << 8));
        EXPECT_EQ(cp1256ToUnicode((unsigned char)b), expected) << "byte 0x" << std::hex << b;
    }
    iconv_close(cd);

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // decodeCp1256 on the whole range must agree with the per-byte table, one character per byte.
    const QString decoded = decodeCp1256(all);
    ASSERT_EQ(decoded.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(decoded[b].unicode(), cp1256ToUnicode((unsigned char)b));
}

// ASCII gives the same text either way. Text that is not valid UTF-8 is decoded as cp1256, one
// character per byte, so the four invalid bytes give four characters.
TEST(IniDocument, DecodeRule)
{
    // Pure ASCII: same either way.
    EXPECT_EQ(IniDocument::decode("k=v"), "k=v");
    // Valid UTF-8 with a multi-byte sequence: UTF-8.
    EXPECT_EQ(IniDocument::decode(kArabic.toUtf8()), kArabic);
    // Real cp1256 Arabic is not valid UTF-8.
    EXPECT_EQ(IniDocument::decode(kArabicCp1256), kArabic);
    // Surrogates encoded in UTF-8 are invalid: cp1256.
    EXPECT_EQ(IniDocument::decode("\xED\xA0\x80"), u8("\u064A\u00A0\u20AC"));
    // Above U+10FFFF: cp1256.
    EXPECT_EQ(IniDocument::decode("\xF4\x90\x80\x80").size(), 4);
    // BOMs are dropped.
    EXPECT_EQ(IniDocument::decode("\xEF\xBB\xBFk"), "k");
    // The explicit length keeps the NUL byte that belongs to the UTF-16 'k'.
    EXPECT_EQ(IniDocument::decode(QByteArray("\xFF\xFEk\0", 4)), "k");
    EXPECT_EQ(IniDocument::decode(QByteArray("\xFE\xFF\0k", 4)), "k");
}

TEST(IniDocument, SectionsKeepTheirSpelling)
{
    // The line before the first section is dropped, and the empty [Other] section is still kept,
    // so there are two sections. Names and keys keep their spelling and values are trimmed.
    // section() matches in any case and returns a pointer into sections, or nullptr.
    const IniDocument doc = IniDocument::parse("junk=1\n[Intialization]\nTotalWords = 12 \n[Other]\n");
    ASSERT_EQ(doc.sections.size(), 2u);
    EXPECT_EQ(doc.sections[0].name, "Intialization");
    ASSERT_EQ(doc.sections[0].entries.size(), 1u);
    EXPECT_EQ(doc.sections[0].entries[0].key, "TotalWords");
    EXPECT_EQ(doc.sections[0].entries[0].value, "12");
    EXPECT_EQ(doc.section("INTIALIZATION"), &doc.sections[0]);
    EXPECT_EQ(doc.section("other"), &doc.sections[1]);
    EXPECT_EQ(doc.section("none"), nullptr);
}

TEST(IniDocument, BinaryGarbageDoesNotCrash)
{
    // The fixed seed gives the same bytes on every run.
    std::mt19937 gen(1256);
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes(64 * 1024, '\0');
        for (char& b : bytes)
            b = char(gen() & 0xFF);
        // Rounds cycle through no byte order mark, UTF-16 LE, UTF-8 and UTF-16 BE, so every
        // decoding path sees garbage.
        if (round % 4 == 1)
            bytes.prepend("\xFF\xFE");
        else if (round % 4 == 2)
            bytes.prepend("\xEF\xBB\xBF");
        else if (round % 4 == 3)
            bytes.prepend("\xFE\xFF");
        const IniDocument doc = IniDocument::parse(bytes);
        // Whatever was parsed, every value keeps the 299-character limit and contains no NUL.
        for (const IniSection& s : doc.sections)
            for (const IniEntry& e : s.entries) {
                ASSERT_LE(e.value.size(), 299);
                ASSERT_FALSE(e.value.contains(QChar(0)));
            }
        doc.value("s", "k");
    }
}

// A 256 KiB random file read through the file path gives "".
TEST_F(IniFileTest, BinaryFileThroughReadIniString)
{
    std::mt19937 gen(7);
    QByteArray bytes(256 * 1024, '\0');
    for (char& b : bytes)
        b = char(gen() & 0xFF);
    const QString file = write("Garbage.Ved", bytes);
    EXPECT_EQ(ReadIniString("s", "k", file), "");
}

TEST_F(IniFileTest, LargeFilesUpToTheCapAreReadAndLargerOnesRefused)
{
    const qint64 cap = kMaxIniFileBytes;
    // Many sections with many long keys, filled up to `size` bytes.
    const auto manySections = [](qint64 size, int* sections) {
        QByteArray big;
        big.reserve(size);
        while (true) {
            QByteArray section = "[Section" + QByteArray::number(*sections) + "]\r\n";
            for (int k = 0; k < 20; ++k)
                section += "Key" + QByteArray::number(k) + " = value " + QByteArray::number(*sections) + "-"
                    + QByteArray::number(k) + " " + QByteArray(400, 'x') + "\r\n";
            if (big.size() + section.size() > size)
                return big;
            big += section;
            ++*sections;
        }
    };
    int sections = 0;
    const QString file = write("Big.Ved", manySections(cap, &sections));
    const QString last = QString("Section%1").arg(sections - 1);
    // The last section holds the key that lies nearest the end of the file. Its value of more than
    // 400 bytes comes back cut to 299 characters.
    const QString got = ReadIniString(last.toUpper(), "key19", file);
    EXPECT_EQ(got.left(20), QString("value %1-19 xxxxxxxx").arg(sections - 1).left(20));
    EXPECT_EQ(got.size(), 299);
    // A thousand further reads of the same large file keep returning the first key.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ReadIniString("Section0", "Key0", file).left(9), "value 0-0");

    // One line of the whole cap, and the cap full of line endings.
    const QString oneLine = write("OneLine.Ved", "[s]\nk=" + QByteArray(cap - 6, 'y'));
    EXPECT_EQ(ReadIniString("s", "k", oneLine), QString(299, u'y'));
    const QString endings = write("Endings.Ved", "[s]" + QByteArray(cap - 6, '\r') + "k=1");
    EXPECT_EQ(ReadIniString("s", "k", endings), "1");

    // One byte more, and a 50 MB file of three million tiny sections: refused as unreadable.
    const QString over = write("Over.Ved", "[s]\nk=1\n" + QByteArray(cap - 7, ';'));
    EXPECT_EQ(ReadIniString("s", "k", over), "");
    QByteArray tiny;
    tiny.reserve(50 * 1024 * 1024);
    for (int i = 0; i < 3000000; ++i)
        tiny += "[" + QByteArray::number(i) + "]\nk=v\n";
    const QString bomb = write("Bomb.Ved", tiny);
    EXPECT_EQ(ReadIniString("0", "k", bomb), "");
    // A file shrunk back under the cap is read again.
    write("Over.Ved", "[s]\nk=2\n");
    EXPECT_EQ(ReadIniString("s", "k", over), "2");
}

TEST_F(IniFileTest, ParsedOnceAndAgainWhenTheFileChanges)
{
    const QString file = write("Change.Ved", "[s]\nk=1\n");
    const QString fsPath = tmp_.path() + "/Arabic/Data/Change.Ved";
    EXPECT_EQ(ReadIniString("s", "k", file), "1");
    // The same file path gives the same cached document object, so the file was parsed only once.
    const IniDocument* first = &cachedIniDocument(fsPath);
    EXPECT_EQ(&cachedIniDocument(fsPath), first);
    EXPECT_EQ(first->value("s", "k"), "1");

    // Changes reach the cache through a file watcher, which reports in the event loop.
    const auto settle = [] { QCoreApplication::processEvents(); };

    // Another size.
    write("Change.Ved", "[s]\nk=22\n");
    settle();
    EXPECT_EQ(ReadIniString("s", "k", file), "22");

    // The same size, another modification time.
    write("Change.Ved", "[s]\nk=33\n");
    {
        QFile f(fsPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    settle();
    EXPECT_EQ(ReadIniString("s", "k", file), "33");

    // Removed, then created again.
    ASSERT_TRUE(QFile::remove(fsPath));
    // The resolver's listings are dropped along with the file, so the next read looks at the
    // folder anew.
    contentResolver().clearCache();
    settle();
    EXPECT_EQ(ReadIniString("s", "k", file), "");
    write("Change.Ved", "[s]\nk=44\n");
    settle();
    EXPECT_EQ(ReadIniString("s", "k", file), "44");

    // After the cache is cleared the file is parsed again from disk with the same result.
    clearIniCache();
    EXPECT_EQ(ReadIniString("s", "k", file), "44");
    // A path that does not exist gives an empty document rather than a failure.
    EXPECT_EQ(cachedIniDocument(tmp_.path() + "/nothing.ini").sections.size(), 0u);
}
