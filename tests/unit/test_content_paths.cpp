// SPDX-License-Identifier: GPL-3.0-or-later
// Content paths with backslashes, matched without regard to case, never leaving the root.
#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif

using namespace course;

namespace {

void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Each test builds a fresh tree named Arabic under tmp_, plus a separate outside_ folder that
// stands for places beyond the root. resolver_ is the test's own resolver. Some tests use the
// process-wide resolver instead, and TearDown resets that one.
class ContentPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        ASSERT_TRUE(outside_.isValid());
        base_ = tmp_.path();
        root_ = base_ + "/Arabic";
        // The trailing backslash lets content paths be formed by plain concatenation. For example,
        // resolve("Data\\Words.Ved") asks for base/Arabic\Data\Words.Ved, so mixed separators are
        // part of every lookup.
        dataRoot_ = base_ + "/Arabic\\"; // as start-up builds it on Linux
        // 1.WAV and 001.wav both exist so the table can show that a request for 01.wav matches
        // neither of them.
        touch(root_ + "/Data/Sound/hega/1.WAV");
        touch(root_ + "/Data/Sound/hega/001.wav");
        touch(root_ + "/Data/Words.Ved");
        touch(root_ + "/Data/Games/TestShape/Games.ini");
        touch(root_ + "/Skn/Main.skn");
        // The two names differ only in case and hold different bytes, so a case-insensitive match
        // cannot hide which file was picked.
        touch(root_ + "/Case/a.txt", "lower");
        touch(root_ + "/Case/A.txt", "upper");
        // Non-ASCII names check that case-insensitive matching reaches beyond ASCII. The Greek
        // name differs in letter case, and the Arabic one only in the case of its extension.
        touch(root_ + "/\u0628\u0627\u0628/\u0627\u0644\u0643\u062a\u0627\u0628.wav"); // Arabic names
        touch(root_ + "/Greek/\u03a3\u039f\u03a6\u0399\u0391.txt");
        // These are targets for escape attempts: one in an unrelated folder, and one directly
        // beside the root folder.
        touch(outside_.path() + "/secret/passwd");
        touch(base_ + "/passwd");
        resolver_.setDataRoot(dataRoot_);
    }
    // The process-wide resolver and the globals outlive the fixture, so an allowed outside path or
    // cached listings left by one test would otherwise answer lookups in the next.
    void TearDown() override
    {
        ResetGlobals();
        contentResolver().setAllowedOutside(QString());
        contentResolver().clearCache();
    }

    // Relative names are appended to the data root, exactly as the course forms its content paths.
    std::optional<QString> resolve(const QString& relative) const
    {
        return resolver_.resolve(dataRoot_ + relative);
    }

    QTemporaryDir tmp_;
    QTemporaryDir outside_;
    QString base_;
    QString root_;
    QString dataRoot_;
    ContentResolver resolver_;
};

} // namespace

// Every spelling of the data root must give the same root folder with no trailing separator: a
// slash or backslash at the end, a doubled backslash, or a backslash before Arabic. Both separator
// styles in the requested path must resolve to the on-disk spelling.
TEST_F(ContentPathsTest, RootFolderFromDataRoot)
{
    EXPECT_EQ(resolver_.rootFolder(), root_);
    const QString variants[] = {base_ + "/Arabic\\", base_ + "/Arabic", base_ + "/Arabic/",
                                base_ + "\\Arabic\\", base_ + "/Arabic\\\\"};
    for (const QString& dataRoot : variants) {
        ContentResolver r;
        r.setDataRoot(dataRoot);
        EXPECT_EQ(r.rootFolder(), root_) << dataRoot.toStdString();
        EXPECT_EQ(r.resolve(root_ + "\\Data\\Words.Ved"), root_ + "/Data/Words.Ved")
            << dataRoot.toStdString();
        EXPECT_EQ(r.resolve(root_ + "/Data/Words.Ved"), root_ + "/Data/Words.Ved");
        // The root itself resolves to the root, so it counts as inside the tree rather than as a
        // path that leaves it.
        EXPECT_EQ(r.resolve(root_), root_); // the root itself, with or without separator
        EXPECT_EQ(r.resolve(root_ + "\\"), root_);
    }
}

// Each name is looked up under the data root and must come back as the real on-disk spelling, or
// as nothing. The table covers any-case matches, repeated or "." components, a file used as a
// folder, and ".." anywhere, which is refused even when it would land back inside.
TEST_F(ContentPathsTest, ResolveTable)
{
    const struct {
        const char* relative;
        const char* expected; // relative to the root, or nullptr for missing
    } cases[] = {
        {"Data\\SOUND\\Hega\\1.wav", "Data/Sound/hega/1.WAV"},
        {"data\\sound\\HEGA\\1.WAV", "Data/Sound/hega/1.WAV"},
        {"Data\\Sound\\hega\\1.WAV", "Data/Sound/hega/1.WAV"},
        {"Data\\SOUND\\Hega\\001.wav", "Data/Sound/hega/001.wav"},
        {"Data\\SOUND\\Hega\\01.wav", nullptr}, // the two number forms never meet
        {"DATA\\words.ved", "Data/Words.Ved"},
        {"Data\\Games\\testshape\\GAMES.INI", "Data/Games/TestShape/Games.ini"},
        {"Data/Words.Ved", "Data/Words.Ved"},
        {"Data\\\\Words.Ved", "Data/Words.Ved"},
        {"Data\\.\\Words.Ved", "Data/Words.Ved"},
        {".\\Data\\Words.Ved", "Data/Words.Ved"},
        {"Data\\", "Data"},
        {"Data", "Data"},
        {"Data\\Missing.Ved", nullptr},
        {"Data\\Words.Ved\\x", nullptr}, // a file is no folder
        {"Missing\\Words.Ved", nullptr},
        {"..\\..\\etc\\passwd", nullptr},
        {"..\\passwd", nullptr},
        {"Data\\..\\Data\\Words.Ved", nullptr}, // ".." anywhere counts as missing
        {"Data\\..", nullptr},
        {"Case\\a.txt", "Case/a.txt"}, // exact case preferred
        {"Case\\A.txt", "Case/A.txt"},
        {"Greek\\\u03c3\u03bf\u03c6\u03b9\u03b1.TXT", "Greek/\u03a3\u039f\u03a6\u0399\u0391.txt"},
        {"\u0628\u0627\u0628\\\u0627\u0644\u0643\u062a\u0627\u0628.WAV",
         "\u0628\u0627\u0628/\u0627\u0644\u0643\u062a\u0627\u0628.wav"},
    };
    // A case expected to be missing also prints what it did return, so an unwanted hit shows its
    // path.
    for (const auto& c : cases) {
        const QString relative = QString::fromUtf8(c.relative);
        const auto got = resolve(relative);
        if (c.expected)
            EXPECT_EQ(got, root_ + "/" + QString::fromUtf8(c.expected)) << c.relative;
        else
            EXPECT_EQ(got, std::nullopt) << c.relative << " -> " << got.value_or("").toStdString();
    }
}

// Neither a.txt nor A.txt matches A.TXT exactly, so either may be chosen. A second lookup must
// return the same one, so the choice cannot change from call to call.
TEST_F(ContentPathsTest, CaseVariantsPickOneFixedName)
{
    const auto got = resolve("Case\\A.TXT");
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(*got == root_ + "/Case/A.txt" || *got == root_ + "/Case/a.txt");
    EXPECT_EQ(resolve("Case\\A.TXT"), got);
}

// Neither resolve nor resolveForWriting may return these. ArabicX shares a string prefix with the
// root, so the check must compare whole path components. A relative path or an empty one has no
// root to sit under.
TEST_F(ContentPathsTest, NothingOutsideTheRoot)
{
    const QString paths[] = {
        "/etc/passwd",
        "\\etc\\passwd",
        base_ + "/passwd",
        base_ + "\\passwd",
        base_ + "/ArabicX\\Data\\Words.Ved", // shares a prefix with the root
        base_ + "/Arabic2",
        "Data\\Words.Ved", // relative, no root
        "",
        outside_.path() + "/secret/passwd",
    };
    for (const QString& p : paths) {
        EXPECT_EQ(resolver_.resolve(p), std::nullopt) << p.toStdString();
        EXPECT_EQ(resolver_.resolveForWriting(p), std::nullopt) << p.toStdString();
    }
    // A resolver with no data root refuses everything, absolute or relative.
    ContentResolver noRoot;
    EXPECT_EQ(noRoot.resolve("/etc/passwd"), std::nullopt);
    EXPECT_EQ(noRoot.resolve("Data\\Words.Ved"), std::nullopt);
}

// Four links are made: a folder out, a file out, a link to a target that does not exist, and a
// folder link that stays inside. Listings are cached, so the cache is dropped after the links
// exist.
TEST_F(ContentPathsTest, SymbolicLinksMayNotLeadOut)
{
    ASSERT_TRUE(QFile::link(outside_.path() + "/secret", root_ + "/Data/escape"));
    ASSERT_TRUE(QFile::link(outside_.path() + "/secret/passwd", root_ + "/Data/passwd.ved"));
    ASSERT_TRUE(QFile::link(outside_.path() + "/nothing-here", root_ + "/Data/dangling.ved"));
    ASSERT_TRUE(QFile::link(root_ + "/Data/Sound", root_ + "/Data/inside"));
    resolver_.clearCache();

    EXPECT_EQ(resolve("Data\\escape\\passwd"), std::nullopt);
    EXPECT_EQ(resolve("Data\\ESCAPE"), std::nullopt);
    EXPECT_EQ(resolve("Data\\passwd.ved"), std::nullopt);
    // A dangling link is refused for reading and for writing, so a write cannot create a file at
    // its outside target.
    EXPECT_EQ(resolve("Data\\dangling.ved"), std::nullopt);
    EXPECT_EQ(resolver_.resolveForWriting(dataRoot_ + "Data\\escape\\new.txt"), std::nullopt);
    EXPECT_EQ(resolver_.resolveForWriting(dataRoot_ + "Data\\passwd.ved"), std::nullopt);
    EXPECT_EQ(resolver_.resolveForWriting(dataRoot_ + "Data\\dangling.ved"), std::nullopt);
    // A link that stays inside the tree is fine.
    EXPECT_EQ(resolve("Data\\INSIDE\\hega\\1.wav"), root_ + "/Data/inside/hega/1.WAV");

    // A file listed before it became a link out of the tree is not followed either.
    EXPECT_EQ(resolve("Data\\Words.Ved"), root_ + "/Data/Words.Ved");
    // Words.Ved was resolved and listed just above. Swapping it for a link out must still be
    // caught, so the target is checked on every lookup and not only when the folder is listed.
    ASSERT_TRUE(QFile::remove(root_ + "/Data/Words.Ved"));
    ASSERT_TRUE(QFile::link(outside_.path() + "/secret/passwd", root_ + "/Data/Words.Ved"));
    EXPECT_EQ(resolve("Data\\Words.Ved"), std::nullopt);
}

// A link on the way to the root is not "out of the tree". The result keeps the linked spelling and
// does not switch to the real location.
TEST_F(ContentPathsTest, RootReachedThroughALinkStillWorks)
{
    const QString linkedBase = outside_.path() + "/course";
    ASSERT_TRUE(QFile::link(base_, linkedBase));
    ContentResolver r;
    r.setDataRoot(linkedBase + "/Arabic\\");
    EXPECT_EQ(r.resolve(linkedBase + "/Arabic\\DATA\\words.ved"), linkedBase + "/Arabic/Data/Words.Ved");
}

// Only one exact outside path is allowed. For reading it resolves only once the file exists; for
// writing it resolves at once. Neighbouring paths and another case of the same name stay refused.
TEST_F(ContentPathsTest, AllowedOutsidePath)
{
    const QString recording = outside_.path() + "/lettsave.wav";
    resolver_.setAllowedOutside(recording);
    EXPECT_EQ(resolver_.resolve(recording), std::nullopt); // not recorded yet
    EXPECT_EQ(resolver_.resolveForWriting(recording), recording);
    touch(recording);
    EXPECT_EQ(resolver_.resolve(recording), recording);
    EXPECT_EQ(resolver_.resolveForWriting(recording), recording);
    // Only exactly that path: not its neighbours, not another case.
    EXPECT_EQ(resolver_.resolve(outside_.path() + "/secret/passwd"), std::nullopt);
    EXPECT_EQ(resolver_.resolve(outside_.path() + "/LETTSAVE.WAV"), std::nullopt);
    // Content paths still work beside it.
    EXPECT_EQ(resolve("Data\\Words.Ved"), root_ + "/Data/Words.Ved");
}

// For writing, components that do not exist yet keep the requested spelling (New/Folder), and
// existing ones take their real case (1.WAV). A ".." component is refused here too.
TEST_F(ContentPathsTest, ResolveForWriting)
{
    const struct {
        const char* relative;
        const char* expected;
    } cases[] = {
        {"Data\\SOUND\\Hega\\new.wav", "Data/Sound/hega/new.wav"},
        {"Data\\SOUND\\Hega\\1.wav", "Data/Sound/hega/1.WAV"}, // existing: its real name
        {"DATA\\New\\Folder\\x.ini", "Data/New/Folder/x.ini"},
        {"Data\\.\\x.ini", "Data/x.ini"},
        {"Data\\..\\x.ini", nullptr},
        {"..\\x.ini", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = resolver_.resolveForWriting(dataRoot_ + QString::fromUtf8(c.relative));
        if (c.expected)
            EXPECT_EQ(got, root_ + "/" + QString::fromUtf8(c.expected)) << c.relative;
        else
            EXPECT_EQ(got, std::nullopt) << c.relative;
    }
}

// The first lookup lists Data while LATER.VED is absent. Later any-case lookups use that stale
// listing until clearCache, but an exact spelling is found at once.
TEST_F(ContentPathsTest, ListingsAreCachedUntilCleared)
{
    EXPECT_EQ(resolve("Data\\Later.ved"), std::nullopt); // lists Data
    touch(root_ + "/Data/LATER.VED");
    // The cached listing does not know the new file under another case...
    EXPECT_EQ(resolve("Data\\Later.ved"), std::nullopt);
    // ...but its exact spelling is found without a rescan.
    EXPECT_EQ(resolve("Data\\LATER.VED"), root_ + "/Data/LATER.VED");
    resolver_.clearCache();
    EXPECT_EQ(resolve("Data\\Later.ved"), root_ + "/Data/LATER.VED");

    // A deleted file is no longer resolved even while its folder listing is cached.
    ASSERT_TRUE(QFile::remove(root_ + "/Data/LATER.VED"));
    // The cached listing still names the file, but a removed file is not returned, so existence is
    // checked on disk.
    EXPECT_EQ(resolve("Data\\Later.ved"), std::nullopt);
}

// contentResolver() takes its root from the global DataRoot at each call. ResolveContentPath
// reports failure as an empty string, not as nullopt.
TEST_F(ContentPathsTest, ProcessResolverFollowsDataRoot)
{
    DataRoot = dataRoot_;
    EXPECT_EQ(contentResolver().rootFolder(), root_);
    EXPECT_EQ(ResolveContentPath(DataRoot + "Data\\SOUND\\Hega\\1.wav"), root_ + "/Data/Sound/hega/1.WAV");
    EXPECT_EQ(ResolveContentPath(DataRoot + "Data\\SOUND\\Hega\\2.wav"), QString());
    EXPECT_EQ(ResolveContentPath(DataRoot + "..\\passwd"), QString());

    // Switching DataRoot moves the process resolver to the new root. Paths under the old root then
    // fail, because they lie outside the new one.
    QTemporaryDir other;
    touch(other.path() + "/Arabic/Data/Other.ved");
    DataRoot = other.path() + "/Arabic\\";
    EXPECT_EQ(contentResolver().rootFolder(), other.path() + "/Arabic");
    EXPECT_EQ(ResolveContentPath(DataRoot + "data\\other.VED"), other.path() + "/Arabic/Data/Other.ved");
    EXPECT_EQ(ResolveContentPath(dataRoot_ + "Data\\Words.Ved"), QString());

    const QString recording = other.path() + "/lettsave.wav";
    contentResolver().setAllowedOutside(recording);
    touch(recording);
    EXPECT_EQ(ResolveContentPath(recording), recording);

    // After ResetGlobals there is no root, so nothing resolves. TearDown still clears the allowed
    // outside path set above.
    ResetGlobals();
    EXPECT_EQ(contentResolver().rootFolder(), QString());
    EXPECT_EQ(ResolveContentPath(dataRoot_ + "Data\\Words.Ved"), QString());
}

// Sub is listed once while it is a real folder, then replaced by a link to an outside folder that
// holds a file of the same name. The cached listing must not let any spelling, the folder itself,
// or a new file under it through. leadsOutOfRoot reports the path as leading out.
TEST_F(ContentPathsTest, FolderSwappedForALinkOutAfterItsFirstVisit)
{
    touch(root_ + "/Data/Sub/seen.ini");
    touch(root_ + "/Data/Sub/later.ini");
    touch(outside_.path() + "/sub/later.ini");
    EXPECT_EQ(resolve("Data\\Sub\\seen.ini"), root_ + "/Data/Sub/seen.ini"); // lists Data and Sub

    ASSERT_TRUE(QDir(root_ + "/Data/Sub").removeRecursively());
    ASSERT_TRUE(QFile::link(outside_.path() + "/sub", root_ + "/Data/Sub"));
    EXPECT_EQ(resolve("Data\\Sub\\later.ini"), std::nullopt);
    EXPECT_EQ(resolve("DATA\\SUB\\LATER.INI"), std::nullopt);
    EXPECT_EQ(resolve("Data\\Sub"), std::nullopt);
    EXPECT_TRUE(resolver_.leadsOutOfRoot(dataRoot_ + "Data\\Sub\\later.ini"));
    EXPECT_EQ(resolver_.resolveForWriting(dataRoot_ + "Data\\Sub\\new.ini"), std::nullopt);
}

// Cached listings are checked against the folder they came from.
TEST_F(ContentPathsTest, ListingsFollowTheFolderTheyList)
{
    touch(root_ + "/Data/Sub/Old.ini");
    touch(root_ + "/Data/Sub/Kept.ini");
#ifdef Q_OS_UNIX
    // An old time on the folder, so that the rename below surely changes it.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(root_ + "/Data/Sub").constData(), old, 0), 0);
#endif
    // This lookup lists Sub with Old.ini in it.
    EXPECT_EQ(resolve("Data\\Sub\\old.ini"), root_ + "/Data/Sub/Old.ini"); // lists Sub

    // A listed entry that went away under another case: its folder is listed afresh.
    ASSERT_TRUE(QFile::rename(root_ + "/Data/Sub/Old.ini", root_ + "/Data/Sub/OLD.INI"));
    // The listed entry Old.ini is gone under that spelling, so Sub is listed afresh and the new
    // case is found.
    EXPECT_EQ(resolve("Data\\Sub\\old.ini"), root_ + "/Data/Sub/OLD.INI");

    // A folder replaced by another of the same name is another listing.
    ASSERT_TRUE(QDir().rename(root_ + "/Data/Sub", root_ + "/Data/Gone"));
    touch(root_ + "/Data/Sub/NEW.ini");
    EXPECT_EQ(resolve("Data\\Sub\\new.INI"), root_ + "/Data/Sub/NEW.ini");
    EXPECT_EQ(resolve("Data\\Sub\\kept.ini"), std::nullopt);
}
