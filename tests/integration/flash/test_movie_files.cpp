// SPDX-License-Identifier: GPL-3.0-or-later
// What the songs' file server hands a movie from its folder: case ignored, nothing
// outside the folder, not even through a link.
#include "CourseScheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using course::flash::CourseScheme;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(MovieFiles, OnlyFilesInsideTheMovieFolder)
{
    QTemporaryDir tree, outside;
    const QString folder = tree.path() + "/Set";
    touch(folder + "/song1.swf");
    touch(folder + "/Sounds/Verse.mp3");
    touch(outside.path() + "/private/secret.txt");
    touch(tree.path() + "/Data/other.txt");
    ASSERT_TRUE(QFile::link(outside.path() + "/private", folder + "/linked"));
    ASSERT_TRUE(QFile::link(outside.path() + "/private/secret.txt", folder + "/secret.txt"));

    const struct {
        const char* asked;
        QString expected;
    } cases[] = {
        {"sounds/VERSE.MP3", folder + "/Sounds/Verse.mp3"},
        {"Sounds\\Verse.mp3", folder + "/Sounds/Verse.mp3"},
        {"linked/secret.txt", {}},
        {"LINKED/secret.txt", {}},
        {"secret.txt", {}},
        {"../Data/other.txt", {}},
        {"Sounds/../../Data/other.txt", {}},
        {"/etc/passwd", {}},
        {"Sounds", {}}, // a folder is not a file
        {"missing.swf", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CourseScheme::fileBesideMovie(folder, QString::fromUtf8(c.asked)), c.expected) << c.asked;
}

} // namespace
