// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from untrusted content: a pixel limit for each picture, one budget for all of
// them together, and one shared cache.
#include "shell/content/Picture.h"
#include "shell/content/PictureBudget.h"
#include "shell/content/SkinFile.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace course {
namespace {

// A GIF with a canvas of width x height and `frames` one-pixel frames: a few bytes each,
// while a decoder that paints every frame on the whole canvas pays the canvas each time.
QByteArray gifWithFrames(int width, int height, int frames)
{
    QByteArray gif("GIF89a");
    const auto le16 = [&gif](int v) {
        gif.append(char(v & 0xff));
        gif.append(char((v >> 8) & 0xff));
    };
    le16(width);
    le16(height);
    gif.append("\x80\x00\x00", 3);             // two-colour global palette
    gif.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    for (int i = 0; i < frames; ++i) {
        gif.append("\x21\xf9\x04\x00\x02\x00\x00\x00", 8); // 20 ms
        gif.append('\x2c');
        le16(0);
        le16(0);
        le16(1);
        le16(1);
        gif.append('\x00');
        gif.append("\x02\x02\x44\x01\x00", 5); // one pixel of colour 0
    }
    gif.append('\x3b');
    return gif;
}

class PicturesTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString writePng(const QString& name, QSize size)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage img(size, QImage::Format_ARGB32);
        img.fill(Qt::red);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PicturesTest, DecodedPixelsStayWithinTheBudget)
{
    const struct {
        int width, height, frames;
        bool decodes;
    } cases[] = {
        {40, 30, 3, true},
        {2048, 2048, 8, true},    // exactly the budget
        {2048, 2048, 9, false},   // frames together above it
        {2000, 2000, 400, false}, // a 9 KB file asking for gigabytes
        {8000, 8000, 1, false},   // one frame above it
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1x%2x%3.gif").arg(c.width).arg(c.height).arg(c.frames);
        const QString path = write(name, gifWithFrames(c.width, c.height, c.frames));
        QString why;
        const Picture pic = DecodePictureFile(path, &why);
        EXPECT_EQ(pic != nullptr, c.decodes) << qPrintable(name) << " " << qPrintable(why);
        if (pic) {
            EXPECT_EQ(int(pic->frames.size()), c.frames) << qPrintable(name);
        } else {
            EXPECT_FALSE(why.isEmpty()) << qPrintable(name); // said in the content log
        }
        EXPECT_EQ(LoadPictureFile(path) != nullptr, c.decodes) << qPrintable(name);
    }
}

TEST_F(PicturesTest, OnePictureFileIsDecodedOnceAndShared)
{
    const QString path = writePng(QStringLiteral("big.png"), QSize(2000, 2000));
    const Picture first = LoadPictureFile(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(LoadPictureFile(path), first);
    EXPECT_EQ(CachedPictureFile(path), first);

    // A picture decoded elsewhere (ahead of need) does not replace the one in use.
    EXPECT_EQ(StorePictureFile(path, DecodePictureFile(path)), first);
}

TEST_F(PicturesTest, ASkinNamingOnePictureAHundredTimesHoldsItOnce)
{
    writePng(QStringLiteral("Skn/art/Button.PNG"), QSize(2000, 2000));
    QByteArray text = "[Skin]\nBackground=art/button.png\n";
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("[Button B%1]\nRect=0,0,10,10\nNormal=ART\\BUTTON.png\nHover=art/Button.PNG\n")
                    .arg(i)
                    .toUtf8();
    const QString skin = write(QStringLiteral("Skn/Many.skn"), text);
    QStringList warnings;
    const auto doc = parseSkinFile(skin, nullptr, &warnings);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
    ASSERT_EQ(doc->pictures.size(), 1u);
    const uchar* bits = doc->background.constBits();
    for (const SkinElement& e : doc->elements) {
        EXPECT_EQ(e.normal.constBits(), bits) << qPrintable(e.name);
        EXPECT_EQ(e.hover.image().constBits(), bits) << qPrintable(e.name);
    }
}

// Content often carries a picture under another format's extension: the file's own
// signature decides, whatever the name says.
TEST_F(PicturesTest, APictureDecodesWhateverItsExtensionSays)
{
    QImage red(6, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    struct Case {
        const char* name;
        const char* format;
    } cases[] = {{"png-as.gif", "PNG"}, {"bmp-as.jpg", "BMP"}, {"jpeg-as.bmp", "JPEG"}, {"png-no-extension", "PNG"}};
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(red.save(path, c.format));
        const Picture pic = DecodePictureFile(path);
        ASSERT_TRUE(pic) << c.name;
        EXPECT_EQ(pic->frames.front().size(), QSize(6, 4)) << c.name;
    }
    const Picture gif = DecodePictureFile(write(QStringLiteral("gif-as.png"), gifWithFrames(3, 2, 2)));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frames.size(), 2u);
    EXPECT_FALSE(DecodePictureFile(write(QStringLiteral("text.png"), "BM but not a bitmap at all")));
}

// A screen shows before its buttons' hover and pressed artwork and its animations' later
// frames are decoded: found while parsing, decoded when first shown or all at once in
// idle time.
TEST_F(PicturesTest, HoverPressedAndLaterFramesCanBeDecodedLater)
{
    writePng(QStringLiteral("Skn/art/up.png"), QSize(4, 4));
    writePng(QStringLiteral("Skn/art/over.png"), QSize(5, 5));
    writePng(QStringLiteral("Skn/art/down.png"), QSize(6, 6));
    write(QStringLiteral("Skn/art/broken.png"), QByteArray("\x89PNG\r\n\x1a\n truncated"));
    const QString skin = write(QStringLiteral("Skn/Later.skn"),
                               "[Skin]\n[Button A]\nRect=0,0,10,10\nNormal=art/up.png\nHover=art/over.png\nPressed=art/down.png\n"
                               "[Button B]\nRect=20,0,10,10\nNormal=art/up.png\nHover=art/broken.png\nPressed=art/gone.png\n"
                               "[Button C]\nRect=40,0,10,10\nNormal=art/up.png\nHover=art/over.png\nPressed=art/down.png\n"
                               "[Animation Z]\nRect=0,20,10,10\nFrames=art/up.png, art/down.png, art/gone2.png\n");
    QStringList warnings;
    const auto doc = parseSkinFile(skin, nullptr, &warnings, SkinStates::Later);
    ASSERT_TRUE(doc);
    EXPECT_EQ(warnings, (QStringList{QStringLiteral("picture missing: art/gone.png"), QStringLiteral("picture missing: art/gone2.png")}));
    const SkinElement &a = doc->elements[0], &b = doc->elements[1], &c = doc->elements[2], &z = doc->elements[3];
    ASSERT_EQ(z.frames.size(), 2u) << "a missing frame is left out";
    EXPECT_FALSE(z.frames[0].pending()) << "the first frame shows with the screen";
    EXPECT_TRUE(z.frames[1].pending());
    EXPECT_FALSE(a.normal.isNull());
    EXPECT_TRUE(a.hover.pending() && a.pressed.pending() && b.hover.pending());
    EXPECT_FALSE(b.pressed.pending()) << "a missing picture has nothing to decode";
    EXPECT_EQ(a.hover.sizeInBytes(), 0);

    // Shown once: decoded then, and shared with every element naming the same file.
    EXPECT_EQ(a.hover.image().size(), QSize(5, 5));
    EXPECT_EQ(c.hover.image().constBits(), a.hover.image().constBits());
    EXPECT_TRUE(b.hover.isNull()) << "an unreadable picture shows the normal artwork";

    doc->decodeDeferred();
    EXPECT_FALSE(a.pressed.pending() || c.pressed.pending() || z.frames[1].pending());
    EXPECT_EQ(z.frames[1].image().constBits(), a.pressed.image().constBits());
    EXPECT_EQ(c.pressed.image().size(), QSize(6, 6));
    EXPECT_EQ(a.pressed.image().constBits(), c.pressed.image().constBits());

    // Read for the content checker, everything is decoded at once and every fault listed.
    warnings.clear();
    const auto now = parseSkinFile(skin, nullptr, &warnings);
    ASSERT_TRUE(now);
    EXPECT_FALSE(now->elements[0].hover.pending());
    EXPECT_EQ(warnings.size(), 3) << qPrintable(warnings.join('\n'));
}

// A picture is decoded with the detail its place needs on the largest window (twice the
// 800 x 600 design), its proportions kept, and never beyond 1600 x 1200 pixels.
TEST_F(PicturesTest, EachPictureDecodesOnlyAsLargeAsItsPlaceNeeds)
{
    const struct {
        QSize full, place, decoded;
    } sizes[] = {
        {{4000, 2000}, {}, {1960, 980}},           // any place: within 1600 x 1200 pixels
        {{4000, 2000}, {800, 600}, {1960, 980}},   // the whole screen
        {{4000, 2000}, {180, 78}, {360, 180}},     // a button: its width decides
        {{3000, 100}, {10, 10}, {600, 20}},        // a strip: its height decides
        {{1600, 1200}, {}, {1600, 1200}},
        {{100, 50}, {800, 600}, {100, 50}},        // never enlarged
        {{2000, 2000}, {0, 0}, {1, 1}},            // an empty place
    };
    for (const auto& c : sizes)
        EXPECT_EQ(DecodedPictureSize(c.full, c.place), c.decoded) << c.full << " for " << c.place;


    // A computer whose largest screen shows the design at most 1.28 times (1024 x 768)
    // decodes no more than that; the detail stays between the design's and a full screen's.
    const struct {
        double set, detail;
        QSize full, place, decoded;
    } screens[] = {
        {1.28, 1.28, {1600, 1200}, {800, 600}, {1024, 768}},
        {1.28, 1.28, {360, 156}, {180, 78}, {230, 100}},
        {1.0, 1.0, {1600, 1200}, {800, 600}, {800, 600}},
        {0.5, 1.0, {1600, 1200}, {800, 600}, {800, 600}},
        {3.0, 2.0, {4000, 3000}, {800, 600}, {1600, 1200}},
    };
    for (const auto& c : screens) {
        SetPictureDetail(c.set);
        EXPECT_DOUBLE_EQ(PictureDetail(), c.detail) << c.set;
        EXPECT_EQ(DecodedPictureSize(c.full, c.place), c.decoded) << c.full << " for " << c.place << " at " << c.set;
    }
    SetPictureDetail(kPictureDetail);

    // Decoded so, whatever the format; the picture still tells its own size.
    writePng(QStringLiteral("large.png"), QSize(4000, 2000));
    QImage photo(3000, 1000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(dir.filePath(QStringLiteral("photo.jpg")), "JPEG"));
    write(QStringLiteral("animation.gif"), gifWithFrames(2000, 2000, 3));
    const struct {
        const char* name;
        QSize place, full, decoded;
        size_t frames;
    } files[] = {
        {"large.png", {180, 78}, {4000, 2000}, {360, 180}, 1},
        {"large.png", {}, {4000, 2000}, {1960, 980}, 1},
        {"photo.jpg", {100, 100}, {3000, 1000}, {600, 200}, 1},
        {"animation.gif", {50, 50}, {2000, 2000}, {100, 100}, 3},
    };
    for (const auto& f : files) {
        const Picture pic = DecodePictureFile(dir.filePath(QString::fromLatin1(f.name)), nullptr, f.place);
        ASSERT_TRUE(pic) << f.name;
        EXPECT_EQ(pic->size, f.full) << f.name;
        ASSERT_EQ(pic->frames.size(), f.frames) << f.name;
        for (const QImage& frame : pic->frames)
            EXPECT_EQ(frame.size(), f.decoded) << f.name << " for " << f.place;
    }
}

// One decoding serves every place as small as its own; a larger place decodes it afresh,
// and the cache keeps the larger one from then on.
TEST_F(PicturesTest, APictureDecodedForASmallPlaceIsDecodedAgainForALargerOne)
{
    const QString path = writePng(QStringLiteral("wide.png"), QSize(2000, 1000));
    const Picture small = LoadPictureFile(path, QSize(50, 25));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->frames.front().size(), QSize(100, 50));
    EXPECT_EQ(LoadPictureFile(path, QSize(20, 10)), small);
    EXPECT_FALSE(CachedPictureFile(path, QSize(400, 200)));

    const Picture large = LoadPictureFile(path, QSize(400, 200));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->frames.front().size(), QSize(800, 400));
    EXPECT_EQ(CachedPictureFile(path, QSize(50, 25)), large);
    EXPECT_EQ(StorePictureFile(path, small), large) << "a smaller one does not replace it";
}

class PictureBudgetTest : public PicturesTest {
protected:
    void SetUp() override
    {
        // 1600 x 1200: as large as a picture is decoded, 7.3 MB (about 35 fill the budget).
        const QString first = writePng(QStringLiteral("large0.png"), QSize(1600, 1200));
        for (int i = 1; i < 40; ++i)
            ASSERT_TRUE(QFile::copy(first, dir.filePath(QStringLiteral("large%1.png").arg(i))));
        before = HeldPictureBytes();
        // What decoding ahead of need holds here, let go as the course's own would.
        previousRelief = SetAheadOfNeedRelief([this] { return !std::exchange(ahead, {}).empty(); });
    }
    void TearDown() override { SetAheadOfNeedRelief(std::move(previousRelief)); }
    QString large(int i) const { return dir.filePath(QStringLiteral("large%1.png").arg(i)); }
    static bool whole(const Picture& pic) { return pic && pic->frames.front().size() == QSize(1600, 1200); }

    qint64 before = 0;
    std::vector<Picture> ahead;
    std::function<bool()> previousRelief;
};

// However many pictures are held at once, all of them together stay within the budget:
// beyond it they come smaller, then not at all, and never crash. Freed, they give it back.
TEST_F(PictureBudgetTest, ThePicturesHeldTogetherStayWithinOneBudget)
{
    std::vector<Picture> held;
    int wholeOnes = 0, smaller = 0, missing = 0;
    for (int i = 0; i < 60; ++i) {
        const Picture pic = DecodePictureFile(large(0));
        (whole(pic) ? wholeOnes : pic ? smaller : missing) += 1;
        EXPECT_LE(HeldPictureBytes(), kHeldPicturesBytes);
        held.push_back(pic);
    }
    EXPECT_GE(wholeOnes, 30);
    EXPECT_GE(smaller, 1);
    EXPECT_GE(missing, 1);
    held.clear();
    EXPECT_EQ(HeldPictureBytes(), before);
}

// Decoding ahead of need stops where the budget is near, and leaves a picture out rather
// than making it smaller; a screen on display then takes the room it holds.
TEST_F(PictureBudgetTest, AheadOfNeedGivesWayToTheScreenOnDisplay)
{
    for (const bool atOnce : {false, true}) {
        {
            AheadOfNeedScope scope;
            EXPECT_TRUE(AheadOfNeedScope::active());
            for (int i = 0; i < 40; ++i)
                if (const Picture pic = LoadPictureFile(large(i)))
                    ahead.push_back(pic);
            EXPECT_TRUE(scope.gaveWay());
            EXPECT_LE(HeldPictureBytes(), kAheadOfNeedBytes);
            EXPECT_GE(HeldPictureBytes(), kAheadOfNeedBytes - 8 * 1024 * 1024);
            EXPECT_TRUE(std::all_of(ahead.begin(), ahead.end(), whole));
        }
        EXPECT_FALSE(AheadOfNeedScope::active());

        // The rest, on display: more than the budget has beside what is decoded ahead.
        QStringList rest;
        for (int i = int(ahead.size()); i < 40; ++i)
            rest << large(i);
        ASSERT_GE(rest.size(), 10) << "the ones ahead of need, and these, are more than the budget";
        QList<Picture> shown;
        if (atOnce)
            shown = DecodePictureFilesAtOnce(rest);
        else
            for (const QString& path : rest)
                shown << LoadPictureFile(path);
        EXPECT_TRUE(ahead.empty()) << "what was decoded ahead of need was let go; at once: " << atOnce;
        EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), whole)) << "at once: " << atOnce;
        EXPECT_LE(HeldPictureBytes(), kHeldPicturesBytes);
    }
}

// A skin's pictures are decoded for their places: the background for the whole screen,
// a button's for its rectangle. Elements without a rectangle keep the size their pictures
// tell, whatever size those are decoded at.
TEST_F(PicturesTest, ASkinsPicturesAreDecodedForTheirPlaces)
{
    const QString art = writePng(QStringLiteral("Skn/back.png"), QSize(4000, 2000));
    for (const char* name : {"button.png", "mask.png", "frame.png"})
        ASSERT_TRUE(QFile::copy(art, dir.filePath(QStringLiteral("Skn/") + QLatin1String(name))));
    const QString skin = write(QStringLiteral("Skn/Places.skn"),
                               "[Skin]\nBackground=back.png\n"
                               "[Button B]\nRect=10,10,180,78\nNormal=button.png\nHover=button.png\n"
                               "[Region R]\nMask=mask.png\n"
                               "[Animation A]\nFrames=frame.png, frame.png\n");
    for (const SkinStates states : {SkinStates::Now, SkinStates::Later}) {
        QStringList warnings;
        const auto doc = parseSkinFile(skin, nullptr, &warnings, states);
        ASSERT_TRUE(doc);
        EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
        EXPECT_EQ(doc->background.size(), QSize(1960, 980));
        const SkinElement &b = doc->elements[0], &r = doc->elements[1], &a = doc->elements[2];
        EXPECT_EQ(b.normal.size(), QSize(360, 180));
        EXPECT_EQ(b.hover.image().constBits(), b.normal.constBits());
        EXPECT_EQ(r.mask.size(), QSize(1960, 980));
        EXPECT_EQ(r.rect, QRect(0, 0, 4000, 2000)) << "the mask's own size";
        ASSERT_EQ(a.frames.size(), 2u);
        EXPECT_EQ(a.frames[1].size(), QSize(4000, 2000));
        EXPECT_EQ(a.frames[1].image().size(), QSize(1960, 980));
    }
}

} // namespace
} // namespace course
