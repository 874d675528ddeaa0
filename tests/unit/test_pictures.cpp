// Pictures from untrusted content: one budget for decoded pixels, one shared cache.
#include "shell/content/Picture.h"
#include "shell/stage/SkinFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

} // namespace
} // namespace course
