// SPDX-License-Identifier: GPL-3.0-or-later
// Content files are opened only as regular files inside the tree: a named pipe stalls no
// reader, and a file or folder that turns into a link out of the tree after its path was
// resolved is refused when it is opened.
#include "platform/ContentFile.h"
#include "platform/WavInfo.h"
#include "qt_printers.h"
#include "platform/audio/WavDecoder.h"
#include "shell/content/ContentPaths.h"
#include "shell/content/IniFile.h"
#include "shell/content/Picture.h"
#include "shell/screens/Globals.h"
#include "shell/content/SkinFile.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

using namespace course;

namespace {

const QByteArray kInsideSkin = "[Skin]\r\n[Button Inside]\r\nRect=0,0,10,10\r\n";
const QByteArray kOutsideSkin = "[Skin]\r\n[Button Secret]\r\nRect=0,0,10,10\r\n";

// What each reader makes of a file: "" when it has nothing, else what it read.
struct Reader {
    const char* what;
    const char* name; // the file's name in the tree
    std::function<void(const QString& path)> writeInside;
    std::function<void(const QString& path)> writeOutside;
    std::function<QString(const QString& path)> read;
};

class ContentFileTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        ASSERT_TRUE(outside_.isValid());
        // Fresh names for every test: the picture cache is keyed by path.
        QDir().mkpath(root() + "/Data/Sub");
        QDir().mkpath(outside_.path() + "/sub");
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }

    static std::vector<Reader> readers()
    {
        return {
            {"picture", "p.png", [](const QString& p) { write(p, PngBytes(Qt::green)); },
             [](const QString& p) { write(p, PngBytes(Qt::red)); },
             [](const QString& p) {
                 const Picture pic = LoadPictureFile(p);
                 return pic ? QColor(pic->frames.front().pixel(0, 0)).name() : QString();
             }},
            {"skin", "s.skn", [](const QString& p) { write(p, kInsideSkin); },
             [](const QString& p) { write(p, kOutsideSkin); },
             [](const QString& p) {
                 const auto skin = parseSkinFile(p);
                 return !skin ? QString() : skin->element("Secret") ? QStringLiteral("Secret") : QStringLiteral("Inside");
             }},
            {"sound", "w.wav", [](const QString& p) { WriteSilentWav(p, 11025, 1000); },
             [](const QString& p) { WriteSilentWav(p, 22050, 1000); },
             [](const QString& p) {
                 const auto sound = decodeSoundFile(p);
                 return sound ? QString::number(sound->sampleRate) : QString();
             }},
            {"sound header", "h.wav", [](const QString& p) { WriteSilentWav(p, 11025, 1000); },
             [](const QString& p) { WriteSilentWav(p, 22050, 1000); },
             [](const QString& p) {
                 const auto header = readSoundHeader(p);
                 return header ? QString::number(header->sampleRate) : QString();
             }},
        };
    }

    QTemporaryDir outside_;
};

} // namespace

TEST_F(ContentFileTest, OnlyRegularFilesInsideTheTreeOpen)
{
    write(root() + "/Data/file.txt", "inside");
    write(outside_.path() + "/secret.txt", "outside");
    ASSERT_EQ(::mkfifo(QFile::encodeName(root() + "/Data/pipe.txt").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outside_.path() + "/secret.txt", root() + "/Data/out.txt"));
    ASSERT_TRUE(QFile::link(outside_.path(), root() + "/Data/OutFolder"));
    ASSERT_TRUE(QFile::link(root() + "/Data/file.txt", root() + "/Data/in.txt"));
    ASSERT_TRUE(QFile::link("../Data/file.txt", root() + "/Data/rel.txt"));
    ASSERT_TRUE(QFile::link("../../" + QFileInfo(outside_.path()).fileName() + "/secret.txt", root() + "/Data/up.txt"));
    ASSERT_TRUE(QFile::link("loop.txt", root() + "/Data/loop.txt"));
    const struct {
        const char* relative;
        const char* read;  // what is read, or nullptr
        const char* error; // why not
    } cases[] = {
        {"Data/file.txt", "inside", nullptr},
        {"Data/in.txt", "inside", nullptr},  // a link that stays inside
        {"Data/rel.txt", "inside", nullptr}, // a relative one
        {"Data/missing.txt", nullptr, "file not found"},
        {"Data/pipe.txt", nullptr, "not a regular file (a named pipe)"},
        {"Data", nullptr, "not a regular file (a folder)"},
        {"Data/out.txt", nullptr, "a link out of the content tree"},
        {"Data/OutFolder/secret.txt", nullptr, "a link out of the content tree"},
        {"Data/up.txt", nullptr, "a link out of the content tree"},
        {"Data/../../secret.txt", nullptr, "a link out of the content tree"},
        {"Data/loop.txt", nullptr, "file not found"},
    };
    for (const auto& c : cases) {
        ContentFile file(root() + "/" + c.relative);
        QFile reader;
        if (c.read) {
            ASSERT_TRUE(file.handTo(reader)) << c.relative << ": " << file.error().toStdString();
            EXPECT_EQ(reader.readAll(), c.read) << c.relative;
        } else {
            EXPECT_FALSE(file.isOpen()) << c.relative;
            EXPECT_EQ(file.error(), c.error) << c.relative;
        }
    }
    // Outside any content tree (the recording), a named pipe is refused as well.
    ResetGlobals();
    contentResolver();
    const QString pipe = outside_.path() + "/pipe.wav";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ContentFile(pipe).error(), "not a regular file (a named pipe)");
    EXPECT_EQ(ContentFile(outside_.path() + "/secret.txt").size(), 7);
}

TEST_F(ContentFileTest, NamedPipesStallNoReader)
{
    auto readers = ContentFileTest::readers();
    readers.push_back({"INI file", "i.ini", nullptr, nullptr, [](const QString&) {
                           return ReadIniString("s", "k", DataRoot + "Data\\i.ini");
                       }});
    for (const Reader& r : readers) {
        const QString path = root() + "/Data/" + r.name;
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << r.what;
        EXPECT_EQ(r.read(path), QString()) << r.what;
    }
}

// A file, or the folder above it, that becomes a link out of the tree between resolving
// and opening: the reader gets nothing, never the file outside.
TEST_F(ContentFileTest, LinkedOutBetweenResolvingAndOpeningIsRefused)
{
    for (const bool wholeFolder : {false, true}) {
        for (const Reader& r : readers()) {
            const QString folder = root() + (wholeFolder ? "/Data/Sub/" : "/Data/");
            const QString name = QString::fromLatin1(wholeFolder ? "f-" : "") + r.name;
            const QString secret = outside_.path() + "/sub/" + name;
            r.writeInside(folder + name);
            r.writeOutside(secret);
            ASSERT_NE(r.read(secret), QString()) << r.what; // readable where it is
            const QString resolved = ResolveContentPath(DataRoot + "DATA\\" + (wholeFolder ? "SUB\\" : "") + name);
            ASSERT_EQ(resolved, folder + name) << r.what;

            if (wholeFolder) {
                ASSERT_TRUE(QDir().rename(root() + "/Data/Sub", root() + "/Data/Sub.old"));
                ASSERT_TRUE(QFile::link(outside_.path() + "/sub", root() + "/Data/Sub"));
            } else {
                ASSERT_TRUE(QFile::remove(resolved));
                ASSERT_TRUE(QFile::link(secret, resolved));
            }
            EXPECT_EQ(r.read(resolved), QString()) << r.what << (wholeFolder ? " (folder)" : " (file)");
            if (wholeFolder) {
                ASSERT_TRUE(QFile::remove(root() + "/Data/Sub"));
                ASSERT_TRUE(QDir().rename(root() + "/Data/Sub.old", root() + "/Data/Sub"));
            }
        }
    }
}

// The course's own view: a folder listed once, then replaced by a link to a folder outside
// that holds a file of the same name.
TEST_F(ContentFileTest, FolderSwappedForALinkOutIsNeverRead)
{
    write(root() + "/Data/Sub/seen.ini", "[s]\r\nk=inside\r\n");
    write(root() + "/Data/Sub/later.ini", "[s]\r\nk=inside\r\n");
    write(outside_.path() + "/sub/later.ini", "[s]\r\nk=outside\r\n");
    write(root() + "/Data/Sub/seen.png", PngBytes(Qt::green));
    write(root() + "/Data/Sub/later.png", PngBytes(Qt::green));
    write(outside_.path() + "/sub/later.png", PngBytes(Qt::red));
    EXPECT_EQ(ReadIniString("s", "k", DataRoot + "Data\\Sub\\seen.ini"), "inside");
    EXPECT_TRUE(LoadPicture(DataRoot + "Data\\Sub\\seen.png"));

    ASSERT_TRUE(QDir(root() + "/Data/Sub").removeRecursively());
    ASSERT_TRUE(QFile::link(outside_.path() + "/sub", root() + "/Data/Sub"));
    EXPECT_EQ(ResolveContentPath(DataRoot + "Data\\Sub\\later.ini"), QString());
    EXPECT_EQ(ReadIniString("s", "k", DataRoot + "Data\\Sub\\later.ini"), QString());
    EXPECT_FALSE(LoadPicture(DataRoot + "Data\\Sub\\later.png"));
}

#endif
