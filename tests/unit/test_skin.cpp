// SPDX-License-Identifier: GPL-3.0-or-later
// Skin files: parsing, what a broken or missing skin gives, hit testing, and the pointer
// highlight of label arrays.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "shell/screens/Globals.h"
#include "shell/stage/HoverHighlight.h"
#include "shell/stage/OpaqueRegion.h"
#include "shell/screens/Navigator.h"
#include "shell/stage/ScreenLook.h"
#include "shell/stage/Skin.h"
#include "shell/content/SkinFile.h"
#include "shell/stage/Stage.h"
#include "shell/stage/StagePainter.h"
#include "shell/content/Picture.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <climits>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

namespace course {
namespace {

// Each test gets its own temporary directory, removed with the fixture, to write skin files and
// pictures into.
class SkinFileTest : public ::testing::Test {
protected:
    // ASSERT in SetUp stops the test before any file is written if the directory could not be
    // made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Creates any missing folders on the path, writes the bytes and returns the full path. The
    // open is checked with EXPECT because a function that returns a value cannot use ASSERT.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    void writePng(const QString& name, const QImage& img)
    {
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        ASSERT_TRUE(img.save(dir.filePath(name), "PNG"));
    }
    // A mask picture: transparent, with what `draw` paints opaque.
    void writeMask(const QString& name, int size, const std::function<void(QPainter&)>& draw)
    {
        QImage mask(size, size, QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        {
            QPainter p(&mask);
            draw(p);
        }
        writePng(name, mask);
    }

    QTemporaryDir dir;
};

TEST_F(SkinFileTest, ReadsAGoodSkin)
{
    writePng(QStringLiteral("main/bg.png"), QImage(800, 600, QImage::Format_RGB32));
    writePng(QStringLiteral("main/alpha.png"), QImage(150, 70, QImage::Format_RGB32));
    // The text mixes what the parser must accept: a UTF-8 byte order mark, comment lines and
    // trailing "; " comments, CRLF line ends, keys in any case, a backslash in a path, an unknown
    // key and a section of unknown kind. None of these may raise a warning.
    const QString path = write(QStringLiteral("Main.skn"),
                               "\xEF\xBB\xBF; the menu\r\n"
                               "[Skin]\r\n"
                               "Background=main\\bg.png\r\n"
                               "Color=#1a5fa8 ; blue\r\n"
                               "[Button ButAlpha]\r\n"
                               "rect = 560, 120, 150, 70\r\n"
                               "NORMAL=main/alpha.png\r\n"
                               "Caption=\xD8\xA7\xD9\x84\xD8\xAD\xD8\xB1\xD9\x88\xD9\x81\r\n"
                               "CaptionColor=#ffffff\r\n"
                               "CaptionSize=20\r\n"
                               "Unknown=ignored\r\n"
                               "[Region SkinFreeForm Object]\r\n"
                               "Rect=0,0,800,600\r\n"
                               "[Animation New Animation]\r\n"
                               "Frames=main/alpha.png, main/alpha.png\r\n"
                               "Interval=120\r\n"
                               "Rect=20,20,120,120\r\n"
                               "Loops=2\r\n"
                               "[Whatever Else]\r\n"
                               "Rect=1,1,1,1\r\n");
    QString error;
    QStringList warnings;
    // The error and the warnings come back through the pointers. The result tests false when the
    // file is refused.
    const auto doc = parseSkinFile(path, &error, &warnings);
    ASSERT_TRUE(doc) << qPrintable(error);
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
    EXPECT_EQ(doc->background.size(), QSize(800, 600));
    EXPECT_EQ(doc->color, QColor(0x1a, 0x5f, 0xa8));
    // Names come in file order, and the "[Whatever Else]" section of unknown kind gives no
    // element.
    EXPECT_EQ(doc->elementNames(),
              (QStringList{QStringLiteral("ButAlpha"), QStringLiteral("SkinFreeForm Object"), QStringLiteral("New Animation")}));

    const SkinElement* button = doc->element(QStringLiteral("ButAlpha"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->kind, SkinElement::Button);
    EXPECT_EQ(button->rect, QRect(560, 120, 150, 70));
    EXPECT_FALSE(button->normal.isNull());
    // The Caption value in the file is UTF-8 bytes and must come out as this text.
    EXPECT_EQ(button->caption, QStringLiteral("الحروف"));
    EXPECT_EQ(button->captionColor, QColor(Qt::white));
    EXPECT_EQ(button->captionSize, 20);

    EXPECT_EQ(doc->element(QStringLiteral("SkinFreeForm Object"))->kind, SkinElement::Region);
    const SkinElement* anim = doc->element(QStringLiteral("New Animation"));
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->kind, SkinElement::Animation);
    // The count is compared with 2u because the frame count is unsigned.
    EXPECT_EQ(anim->frames.size(), 2u);
    EXPECT_EQ(anim->interval, 120);
    EXPECT_EQ(anim->loops, 2);
}

TEST_F(SkinFileTest, RefusesWhatIsNotASkin)
{
    struct Row {
        const char* what;
        QByteArray bytes; // empty name: the file is not written at all
        bool write;
    };
    // Each row must be refused with a non-empty error, including the binary one even though its
    // bytes contain "[Skin]". That row passes its length, 15, because the bytes hold NULs that
    // would end a plain C string.
    const Row rows[] = {
        {"missing file", {}, false},
        {"binary file", QByteArray("MZ\x90\x00\x03\x00\x00\x00[Skin]\n", 15), true},
        {"text without a [Skin] section", "[Button ButExit]\nRect=0,0,10,10\n", true},
        {"garbage text", "\x01\x02 this is not a skin at all ]]][[\n", true},
        {"empty file", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = dir.filePath(QStringLiteral("x.skn"));
        // Every row uses the same file name, so the file is removed first; otherwise the
        // missing-file row would find the previous row's file.
        QFile::remove(path);
        if (row.write)
            write(QStringLiteral("x.skn"), row.bytes);
        QString error;
        EXPECT_FALSE(parseSkinFile(path, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(SkinFileTest, MissingPicturesAreLeftOutAndNamed)
{
    // The background and the button's normal picture are missing, and Hover climbs out of the
    // skin's folder with "../".
    const QString path = write(QStringLiteral("s.skn"),
                               "[Skin]\nBackground=gone/bg.png\n"
                               "[Button ButExit]\nRect=10,10,50,50\nNormal=gone/exit.png\nHover=../outside.png\n");
    QStringList warnings;
    // No error pointer is passed, and the parse still succeeds.
    const auto doc = parseSkinFile(path, nullptr, &warnings);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->background.isNull());
    ASSERT_NE(doc->element(QStringLiteral("ButExit")), nullptr);
    EXPECT_TRUE(doc->element(QStringLiteral("ButExit"))->normal.isNull());
    // The button keeps its rect even though its picture is gone.
    EXPECT_EQ(doc->element(QStringLiteral("ButExit"))->rect, QRect(10, 10, 50, 50));
    // There is one warning per missing or refused picture, in file order, each naming its picture.
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("gone/bg.png")));
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("gone/exit.png")));
    EXPECT_TRUE(warnings[2].contains(QStringLiteral("outside")));
}

TEST_F(SkinFileTest, ElementNamesAreKeptExactlyAndCompareWithCase)
{
    // Two names differ only in case, and one holds two blanks in a row.
    const QString path = write(QStringLiteral("n.skn"),
                               "[Skin]\n"
                               "[Button Butcomputer]\nRect=0,0,10,10\n"
                               "[Button ButComputer]\nRect=20,0,10,10\n"
                               "[Button Two  Blanks]\nRect=40,0,10,10\n"
                               "[Region SkinFreeForm Object]\nRect=0,0,800,600\n");
    const auto doc = parseSkinFile(path);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->elementNames(), (QStringList{QStringLiteral("Butcomputer"), QStringLiteral("ButComputer"),
                                                QStringLiteral("Two  Blanks"), QStringLiteral("SkinFreeForm Object")}));
    EXPECT_EQ(doc->element(QStringLiteral("Butcomputer"))->rect.x(), 0);
    EXPECT_EQ(doc->element(QStringLiteral("ButComputer"))->rect.x(), 20);
    // Lookups compare exactly: a lower-case spelling, a single blank, or the region in lower case
    // finds nothing.
    EXPECT_EQ(doc->element(QStringLiteral("butcomputer")), nullptr);
    EXPECT_EQ(doc->element(QStringLiteral("Two Blanks")), nullptr);
    EXPECT_EQ(doc->element(QStringLiteral("skinfreeform object")), nullptr);
}

TEST_F(SkinFileTest, HitTestingHonoursRectsMasksAndTheLaterButtonOnTop)
{
    // Mask 10 x 10 scaled onto a 100 x 100 rect: only its left half is opaque.
    writeMask(QStringLiteral("mask.png"), 10, [](QPainter& p) { p.fillRect(0, 0, 5, 10, Qt::black); });
    // Under is a big square, with Over inside it and declared later. Masked uses the mask scaled
    // onto its rect. The region covers the screen but is not a button, and MaskOnly has a mask but
    // no Rect.
    const QString path = write(QStringLiteral("h.skn"),
                               "[Skin]\n"
                               "[Button Under]\nRect=0,0,300,300\n"
                               "[Button Over]\nRect=100,100,100,100\n"
                               "[Button Masked]\nRect=400,0,100,100\nMask=mask.png\n"
                               "[Region SkinFreeForm Object]\nRect=0,0,800,600\n"
                               "[Button MaskOnly]\nMask=mask.png\n");
    const auto doc = parseSkinFile(path);
    ASSERT_TRUE(doc);
    struct Row {
        QPoint at;
        const char* expected; // nullptr: no button
    };
    // 150,150 and 199,199 lie in both Under and Over, and Over wins as the later one. 200,200 is
    // just past Over's last pixel, so a rect's right and bottom edges are exclusive, and 300,300
    // is past Under. 420,50 is 20 into Masked, mask column 2 of 10, which is opaque; 480,50 is
    // column 8, which is transparent. 700,500 lies only on the region.
    const Row rows[] = {
        {{50, 50}, "Under"},     {{150, 150}, "Over"},     {{199, 199}, "Over"},
        {{200, 200}, "Under"},   {{299, 299}, "Under"},    {{300, 300}, nullptr},
        {{420, 50}, "Masked"},   {{480, 50}, nullptr},     {{700, 500}, nullptr},
        {{2, 2}, "MaskOnly"},    {{8, 2}, "Under"},
    };
    // Without a Rect, MaskOnly is still hit at 2,2 but not at 8,2, which falls through to Under.
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(row.at.x()).arg(row.at.y()).toStdString());
        // buttonAt returns null where no button is hit and never returns the region.
        const SkinElement* hit = doc->buttonAt(row.at);
        if (!row.expected)
            EXPECT_EQ(hit, nullptr);
        else {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name, QString::fromLatin1(row.expected));
        }
    }
}

TEST_F(SkinFileTest, PointOnAButtonIsWhereThatButtonIsReallyHit)
{
    // A disc (its rect's corners are not on it) and a ring (its centre is not on it).
    writeMask(QStringLiteral("disc.png"), 20, [](QPainter& p) {
        p.setBrush(Qt::black);
        // With the pen off, only the brush fills the ellipse inscribed in the 20 x 20 square, so
        // the rect's corners stay transparent.
        p.setPen(Qt::NoPen);
        p.drawEllipse(0, 0, 20, 20);
    });
    writeMask(QStringLiteral("ring.png"), 20, [](QPainter& p) {
        p.fillRect(0, 0, 20, 20, Qt::black);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // Clear mode erases what the fill covers whatever its colour, leaving a 4-pixel opaque
        // border around a transparent 12 x 12 hole.
        p.fillRect(4, 4, 12, 12, Qt::transparent);
    });
    // Hidden lies wholly under Over (10 to 29 within 0 to 59), and Blank has no area, so neither
    // can be hit anywhere. Under can be hit only where Over does not cover it.
    const QString path = write(QStringLiteral("p.skn"),
                               "[Skin]\n"
                               "[Button Under]\nRect=0,0,100,100\n"
                               "[Button Hidden]\nRect=10,10,20,20\n"
                               "[Button Over]\nRect=0,0,60,100\n"
                               "[Button Disc]\nRect=200,0,100,100\nMask=disc.png\n"
                               "[Button Ring]\nRect=400,0,100,100\nMask=ring.png\n"
                               "[Button Blank]\nRect=600,0,0,0\n");
    const auto doc = parseSkinFile(path);
    ASSERT_TRUE(doc);
    for (const char* name : {"Under", "Hidden", "Over", "Disc", "Ring", "Blank"}) {
        SCOPED_TRACE(name);
        const SkinElement* e = doc->element(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr);
        // pointOn gives a point where buttonAt returns this very element, or nothing when no such
        // point exists.
        const auto at = doc->pointOn(*e);
        const bool reachable = QByteArray(name) != "Hidden" && QByteArray(name) != "Blank";
        ASSERT_EQ(at.has_value(), reachable);
        if (!at)
            continue;
        // For Ring the rect's centre is in the hole, so passing this check shows the point found
        // lies on the border.
        EXPECT_EQ(doc->buttonAt(*at), e);
        if (QByteArray(name) == "Disc") {
            EXPECT_EQ(*at, e->rect.center()); // the centre itself when it is on the button
        }
        if (QByteArray(name) == "Under") {
            // Over spans x 0 to 59 over Under's whole height, so 60 is the first column where
            // Under is on top.
            EXPECT_EQ(at->x(), 60); // right of the button lying over it
        }
    }
}

TEST_F(SkinFileTest, HugeCoordinatesAreClampedAndHitTestingStaysDefined)
{
    writePng(QStringLiteral("mask.png"), QImage(10, 10, QImage::Format_ARGB32));
    // Min's numbers are the int extremes, and Beyond's do not fit in an int at all. Fair lies
    // within the limit.
    const QString path = write(QStringLiteral("huge.skn"),
                               "[Skin]\n"
                               "[Button Min]\nRect=-2147483648,-2147483648,2147483647,2147483647\nMask=mask.png\n"
                               "[Button Beyond]\nRect=99999999999,-99999999999,99999999999,1\n"
                               "[Button Fair]\nRect=-20,-10,900,700\n");
    const auto doc = parseSkinFile(path);
    ASSERT_TRUE(doc);
    const int L = kSkinCoordinateLimit;
    // Each coordinate is clamped to plus or minus L: INT_MIN becomes -L, INT_MAX and 99999999999
    // become L, -99999999999 becomes -L, and the height 1 stays.
    EXPECT_EQ(doc->element(QStringLiteral("Min"))->rect, QRect(-L, -L, L, L));
    EXPECT_EQ(doc->element(QStringLiteral("Beyond"))->rect, QRect(L, -L, L, 1));
    EXPECT_EQ(doc->element(QStringLiteral("Fair"))->rect, QRect(-20, -10, 900, 700));
    // The extreme points are tested against every element, including the clamped ones. Only that
    // each call is well defined matters, so the results are not kept.
    const QPoint corners[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {0, 0}, {-L, -L}};
    for (const QPoint& p : corners)
        for (const SkinElement& e : doc->elements)
            e.contains(p); // must not overflow (the sanitizer build checks)
}

// OpaqueRegion must hold the same pixels as the region Qt builds from createAlphaMask, for soft
// edges, holes, every alpha level, single pixels and the two trivial masks.
TEST(OutlineShape, IsTheRegionQtMakesOfTheMasksOpaquePixels)
{
    // Each mask starts transparent, and draw paints whatever should be opaque.
    auto mask = [](int w, int h, const std::function<void(QImage&)>& draw) {
        QImage m(w, h, QImage::Format_ARGB32);
        m.fill(Qt::transparent);
        draw(m);
        return m;
    };
    const std::pair<const char*, QImage> masks[] = {
        {"rounded corners, smoothed", mask(80, 60, [](QImage& m) {
             QPainter p(&m);
             p.setRenderHint(QPainter::Antialiasing);
             p.setBrush(Qt::black);
             p.drawRoundedRect(QRectF(0, 0, 80, 60), 12, 12);
         })},
        {"a ring, holes in rows", mask(50, 50, [](QImage& m) {
             QPainter p(&m);
             p.setPen(QPen(Qt::black, 8));
             p.drawEllipse(QRect(6, 6, 38, 38));
         })},
        {"every alpha level along a row", mask(256, 3, [](QImage& m) {
             // Row 1 steps alpha from 0 to 255, so the cut between opaque and not is tested at
             // every value.
             for (int x = 0; x < 256; ++x)
                 m.setPixel(x, 1, qRgba(0, 0, 0, x));
         })},
        {"a checkerboard of single pixels", mask(31, 17, [](QImage& m) {
             // Every other pixel is set, shifted by one on alternate rows, so no two opaque pixels
             // share an edge.
             for (int y = 0; y < m.height(); ++y)
                 for (int x = (y & 1); x < m.width(); x += 2)
                     m.setPixel(x, y, qRgba(0, 0, 0, 255));
         })},
        {"transparent all over", mask(20, 20, [](QImage&) {})},
        {"opaque all over", mask(20, 20, [](QImage& m) { m.fill(Qt::white); })},
    };
    // Masks are often one bit a pixel with a transparent colour, or a palette.
    const QImage rounded = masks[0].second;
    // Each pixel's index is its alpha (rounded to one bit for the one-bit formats).
    auto paletted = [&](QImage::Format format, int levels) {
        // Builds an indexed picture in the shape of rounded; table entry i is black with alpha i *
        // 255 / (levels - 1).
        QImage m(rounded.size(), format);
        QList<QRgb> table;
        for (int i = 0; i < levels; ++i)
            table << qRgba(0, 0, 0, i * 255 / (levels - 1));
        m.setColorTable(table);
        // The index is the alpha scaled to the table and rounded. With 2 levels, alpha 128 gives
        // (128 + 127) / 255 = 1, opaque, and 127 gives 254 / 255 = 0. With 256 levels the index
        // equals the alpha.
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                m.setPixel(x, y, uint((qAlpha(rounded.pixel(x, y)) * (levels - 1) + 127) / 255));
        return m;
    };
    const QImage kinds[] = {
        paletted(QImage::Format_Mono, 2),
        paletted(QImage::Format_MonoLSB, 2),
        paletted(QImage::Format_Indexed8, 256),
        rounded.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        rounded.convertToFormat(QImage::Format_Alpha8),
        rounded.convertToFormat(QImage::Format_RGBA64),
    };
    // The same shape in every format (Qt's own masks of 8-bit alpha and 16-bit pictures
    // are not: any alpha at all, and nothing).
    const QRegion roundedShape(QBitmap::fromImage(rounded.createAlphaMask()));
    for (const QImage& m : kinds) {
        // Every format kept here carries alpha, the paletted ones through their colour tables.
        ASSERT_TRUE(m.hasAlphaChannel()) << m.format();
        // An empty XOR means the two regions cover exactly the same pixels.
        EXPECT_TRUE(OpaqueRegion(m).xored(roundedShape).isEmpty()) << m.format();
    }
    for (const auto& [what, m] : masks) {
        const QRegion qts(QBitmap::fromImage(m.createAlphaMask()));
        // The same pixels, though Qt may cut them into other rectangles.
        EXPECT_TRUE(OpaqueRegion(m).xored(qts).isEmpty()) << what;
        EXPECT_EQ(OpaqueRegion(m).boundingRect(), qts.boundingRect()) << what;
    }
    // One that has no alpha channel shapes nothing, as before.
    EXPECT_TRUE(OpaqueRegion(QImage(20, 20, QImage::Format_RGB32)).isEmpty());
    // Neither an opaque format without alpha nor a null picture yields any region.
    EXPECT_TRUE(OpaqueRegion(QImage()).isEmpty());
}

TEST_F(SkinFileTest, PicturesAreFoundIgnoringCaseButNeverThroughALinkOut)
{
    // The picture outside the skin's folder is reached two ways: through a link to the file and
    // through a link to its folder.
    QTemporaryDir outside;
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(outside.filePath(QStringLiteral("elsewhere.png")), "PNG"));
    // Saved as Skn/Art/Exit.PNG but named art\exit.png in the skin, so folder, file name and
    // separator must all be matched loosely.
    writePng(QStringLiteral("Skn/Art/Exit.PNG"), img);
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("elsewhere.png")), dir.filePath(QStringLiteral("Skn/link.png"))));
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath(QStringLiteral("Skn/linkdir"))));
    const QString path = write(QStringLiteral("Skn/l.skn"),
                               "[Skin]\nBackground=link.png\n"
                               "[Button ButExit]\nRect=0,0,4,4\nNormal=art\\exit.png\nHover=LinkDir/elsewhere.png\n");
    QStringList warnings;
    // The background through the file link and the hover through the folder link (spelled LinkDir
    // against linkdir) must both be refused with a warning each, while the normal picture loads.
    const auto doc = parseSkinFile(path, nullptr, &warnings);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->background.isNull());
    EXPECT_FALSE(doc->element(QStringLiteral("ButExit"))->normal.isNull());
    EXPECT_TRUE(doc->element(QStringLiteral("ButExit"))->hover.isNull());
    EXPECT_EQ(warnings.size(), 2) << qPrintable(warnings.join('\n'));
}

// --- skins on screens

class Frm_SkinTest : public Screen {
public:
    static constexpr const char* kName = "Frm_SkinTest";
    Frm_SkinTest() : Screen(QString::fromLatin1(kName)) {}
    QString designSkinFile() const override { return QStringLiteral("Test.skn"); }
    // Applies Test.skn on every load, so a test can write or change that file before showing the
    // screen.
    void onLoad() override { ApplySkin(skin(), QStringLiteral("Test.skn"), *this); }

protected:
    void design(Design& d) override
    {
        // Three labels in design units, 3000 apart. Divided by 15 they are the design pixels used
        // later: label 1 at 4000,3000, size 2500 x 900, becomes 266.67,200, size 166.67 x 60.
        d.array(WidgetKind::EffectLabel, QStringLiteral("MyWord"), 3, [](Widget& w, int i) {
            w.geometry = QRect(1000 + 3000 * i, 3000, 2500, 900);
        });
        // The owl's 1500 x 1500 units are 100 x 100 design pixels at the top left.
        d.add(WidgetKind::AnimatedPicture, QStringLiteral("Owl"), -1, QRect(0, 0, 1500, 1500));
    }
};

class SkinOnScreenTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        AddTestScreen<Frm_SkinTest>();
    }
};

TEST_F(SkinOnScreenTest, ApplySkinLoadsFromTheContentTreeIgnoringCase)
{
    // The folder and file are written in a different case from the design's Test.skn, yet the skin
    // is found and recorded under the design's spelling with backslashes.
    writeFile(QStringLiteral("skn/test.SKN"), "[Skin]\n[Button ButExit]\nRect=1,2,3,4\n[Region SkinFreeForm Object]\nRect=0,0,800,600\n");
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    ASSERT_TRUE(s.skin().document);
    EXPECT_EQ(s.skin().file, DataRoot + QStringLiteral("Skn\\Test.skn"));
    // The Region element is taken as the screen's outline.
    EXPECT_EQ(s.skin().outlineElement, QStringLiteral("SkinFreeForm Object"));
    EXPECT_NE(s.skin().document->element(QStringLiteral("ButExit")), nullptr);
}

TEST_F(SkinOnScreenTest, AMissingOrBrokenSkinLeavesAPlainScreen)
{
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    EXPECT_FALSE(s.skin().document);
    EXPECT_TRUE(s.isShown());
    // The screen is unloaded before it is shown again with the broken file in place.
    UnloadScreen(s);

    // The length 10 is passed because the bytes begin with a NUL.
    writeFile(QStringLiteral("Skn/Test.skn"), QByteArray("\x00\x01\x02garbage", 10));
    ShowScreen(s);
    EXPECT_FALSE(s.skin().document);
    EXPECT_TRUE(s.isShown());
}

TEST_F(SkinOnScreenTest, HoverHighlightFromLabelToLabelToBackground)
{
    const QColor yellow(255, 255, 0), pink(255, 128, 255), green(0, 255, 0);
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    auto colours = [&] {
        QList<QColor> out;
        for (int i = 0; i < 3; ++i)
            out << s.w(QStringLiteral("MyWord"), i).highlightColor;
        return out;
    };
    const QColor none; // the design leaves the highlight off

    // The colour passed goes to the label that was yellow, and the label pointed at turns yellow.
    // Nothing is yellow yet, so only label 0 changes.
    HoverHighlight(s, QStringLiteral("MyWord"), 0, pink);
    EXPECT_EQ(colours(), (QList<QColor>{yellow, none, none}));
    // Moving to label 1 hands pink to label 0, the one that was yellow.
    HoverHighlight(s, QStringLiteral("MyWord"), 1, pink);
    EXPECT_EQ(colours(), (QList<QColor>{pink, yellow, none}));
    // Leaving for the background gives green to the yellow label and turns no label yellow.
    HoverHighlightBackground(s, QStringLiteral("MyWord"), green);
    EXPECT_EQ(colours(), (QList<QColor>{pink, green, none}));
    // The background again: nothing is yellow, nothing changes.
    HoverHighlightBackground(s, QStringLiteral("MyWord"), QColor(1, 2, 3));
    EXPECT_EQ(colours(), (QList<QColor>{pink, green, none}));
}

TEST_F(SkinOnScreenTest, HoverHighlightBackAndForthOverOneLabelChangesNothingAfterTheFirstTime)
{
    const QColor yellow(255, 255, 0), pink(255, 128, 255);
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    // Label 0 starts with a colour of its own, and label 2 is already yellow.
    s.w(QStringLiteral("MyWord"), 0).highlightColor = QColor(10, 20, 30);
    s.w(QStringLiteral("MyWord"), 2).highlightColor = yellow;

    // Label 1 becomes yellow and label 2, yellow before, takes pink. Label 0 was not yellow, so it
    // keeps its colour.
    HoverHighlight(s, QStringLiteral("MyWord"), 1, pink);
    const QList<QColor> after{QColor(10, 20, 30), yellow, pink};
    for (int move = 0; move < 4; ++move) {
        // Hovering label 1 again finds it already yellow, so the new colour is given to no label.
        HoverHighlight(s, QStringLiteral("MyWord"), 1, QColor(9, 9, 9));
        QList<QColor> now;
        for (int i = 0; i < 3; ++i)
            now << s.w(QStringLiteral("MyWord"), i).highlightColor;
        EXPECT_EQ(now, after) << "move " << move;
    }
}

// Pixels at least half as far from `background` as `ink` is, in their own pieces (pixels
// touching sideways or corner to corner are one piece).
int inkPieces(const QImage& img, QColor background, QColor ink)
{
    // Takes the largest single-channel difference of the three.
    const auto distance = [](QColor a, QColor b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    };
    // Ink (255,192,255) on background (0,0,90) differs by 255, 192 and 165, so the distance is 255
    // and half is 127. A pixel counts as ink when any channel is at least 127 from the background.
    const int half = distance(ink, background) / 2;
    // One flag per pixel in row-major order. size_t keeps width times height from overflowing int.
    std::vector<char> seen(size_t(img.width()) * size_t(img.height()), 0);
    const auto inked = [&](int x, int y) { return distance(img.pixelColor(x, y), background) >= half; };
    int pieces = 0;
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            if (seen[size_t(y0) * img.width() + x0] || !inked(x0, y0))
                continue;
            // A pixel that is ink and not yet seen starts a new piece, which the fill then marks
            // in full.
            ++pieces;
            // An explicit stack instead of recursion, so a big piece needs no deep call chain.
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0) * img.width() + x0] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                // Checks all eight neighbours, plus the pixel itself, which is already marked, so
                // pieces touching at a corner join.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
                            continue;
                        char& mark = seen[size_t(y) * img.width() + x];
                        if (!mark && inked(x, y)) {
                            // Pixels are marked when pushed, so none enters the stack twice.
                            mark = 1;
                            todo.push_back({x, y});
                        }
                    }
            }
        }
    return pieces;
}

// The glow around a hovered word hugs each of its shapes: a dot keeps a halo of its own
// rather than being joined to its letter by it, so the word never turns into one blob. Ink
// (the text, or glow at least half strong) falls into as many pieces with the glow as
// without it, and the glow shows.
TEST_F(SkinOnScreenTest, AGlowNeverJoinsALettersDotsToIt)
{
    const QColor background(0, 0, 90), pink(255, 192, 255), rose(255, 128, 255);
    const struct {
        const char* word;
        double points;
        QColor text, glow;
        double scale;
    } cases[] = {
        {"جزر", 20, pink, kHighlightYellow, 1},  // the alphabet's words, hovered
        {"جزر", 20, pink, kHighlightYellow, 2},  // on a large screen
        {"جزر", 75, pink, kHighlightYellow, 1},  // a big word
        {"فبراير", 18, rose, kHighlightYellow, 1}, // a month
        {"فبراير", 18, rose, rose, 1},           // the rest colour a hovered month keeps
    };
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    Widget& w = s.w(QStringLiteral("MyWord"), 0);
    // 1500,1500 and 9000 x 3000 in design units are 100,100 and 600 x 200 in design pixels, which
    // is the box cut out of each shot.
    w.geometry = QRect(1500, 1500, 9000, 3000);
    w.backColor = background;
    const QRect box(100, 100, 600, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 pt, x%3, glow %4").arg(QString::fromUtf8(c.word)).arg(c.points).arg(c.scale).arg(c.glow.name()).toStdString());
        w.setCaption(QString::fromUtf8(c.word));
        w.font = FontSpec{QStringLiteral("Simplified Arabic"), c.points, true};
        w.foreColor = c.text;
        const auto shot = [&](QColor glow) {
            w.highlightColor = glow;
            // The image is the 800 x 600 design scaled up, with the painter scaled to match, so
            // the box is scaled too when cropped.
            QImage img(QSize(800, 600) * c.scale, QImage::Format_RGB32);
            QPainter p(&img);
            p.scale(c.scale, c.scale);
            StagePainter(p, clock.nowMs()).paintScreen(s);
            return img.copy(QRect(box.topLeft() * c.scale, box.size() * c.scale));
        };
        // A null colour leaves the highlight off, as the design does.
        const QImage plain = shot(QColor()), glowing = shot(c.glow);
        // Plain is judged against the text colour and glowing against the glow colour. Glow at
        // least half strong then counts as ink and would merge pieces if it bridged them.
        const int pieces = inkPieces(plain, background, c.text);
        EXPECT_GE(pieces, 4) << "the word and its dots";
        EXPECT_EQ(inkPieces(glowing, background, c.glow), pieces);
        int glowPixels = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                glowPixels += plain.pixel(x, y) != glowing.pixel(x, y);
        // The number of changed pixels grows with area, that is with the square of the scale.
        EXPECT_GT(glowPixels, 100 * c.scale * c.scale);
    }
}

// --- the pointer over a skin, through the stage

class Frm_PointerTest : public Screen {
public:
    static constexpr const char* kName = "Frm_PointerTest";
    Frm_PointerTest() : Screen(QString::fromLatin1(kName)) {}
    QString designSkinFile() const override { return QStringLiteral("Pointer.skn"); }
    void onLoad() override { ApplySkin(skin(), QStringLiteral("Pointer.skn"), *this); }
    // Each press and enter is kept as a line of text, and an enter includes its design-unit
    // coordinates.
    void onSkinPress(const QString& element) override { events << QStringLiteral("press ") + element; }
    void onSkinElementEnter(const QString& element, double x, double y) override
    {
        events << QStringLiteral("enter %1 %2,%3").arg(element).arg(x).arg(y);
    }

    QStringList events;

protected:
    // The label lies at 600,400, 100 x 100 in design pixels, so 610,410 falls on it and on no skin
    // element.
    void design(Design& d) override { d.add(WidgetKind::EffectLabel, QStringLiteral("MyWord"), 0, QRect(9000, 6000, 1500, 1500)); }
};

class StagePointerTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        AddTestScreen<Frm_PointerTest>();
        // Two triangles sharing one square, each opaque on its own side of the diagonal,
        // and a square lying partly under them.
        QImage lower(100, 100, QImage::Format_ARGB32), upper(100, 100, QImage::Format_ARGB32);
        lower.fill(Qt::transparent);
        upper.fill(Qt::transparent);
        // lower is opaque where x < y, below the diagonal, and upper takes the rest, the diagonal
        // included.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                (x < y ? lower : upper).setPixel(x, y, qRgb(0, 0, 0));
        QDir().mkpath(root() + QStringLiteral("/Skn"));
        ASSERT_TRUE(lower.save(root() + QStringLiteral("/Skn/lower.png")));
        ASSERT_TRUE(upper.save(root() + QStringLiteral("/Skn/upper.png")));
        // Square comes first, so Sh1 and Sh2 lie over it where they overlap, at x 150 to 199, and
        // Sh2 comes last of all.
        writeFile(QStringLiteral("Skn/Pointer.skn"), "[Skin]\n"
                                                      "[Button Square]\nRect=150,100,200,200\n"
                                                      "[Button Sh1]\nRect=100,100,100,100\nMask=lower.png\n"
                                                      "[Button Sh2]\nRect=100,100,100,100\nMask=upper.png\n");
        // At 800 x 600 a window pixel is a design pixel, so 120,180 is reported as 1800,2700,
        // fifteen units per pixel.
        stage.resize(800, 600);
        ShowScreen(screen<Frm_PointerTest>());
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton)
    {
        // Only a press lists its button as held. The move and the release carry none, since Qt no
        // longer reports a released button as held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
        QMouseEvent e(type, QPointF(at), stage.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&stage, &e);
    }
    void moveTo(QPoint at) { send(QEvent::MouseMove, at); }
    // The pointer moves there first, as a real pointer would before clicking.
    void clickAt(QPoint at)
    {
        moveTo(at);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    QStringList& events() { return screen<Frm_PointerTest>().events; }

    Stage stage;
};

TEST_F(StagePointerTest, MovingOntoAShapeReportsItOnceWhereItsMaskIsOpaque)
{
    struct Row {
        QPoint at;
        const char* reported; // nullptr: nothing new is reported
    };
    // 130,170 still has x < y, so Sh1 goes on unreported. 180,120 is in the same square but above
    // the diagonal, on Sh2. 150,190 is also inside Square's rect, yet Sh1 lies on top. After both
    // the background and the screen's own label, the same element is reported again, so each of
    // them ends the hover.
    const Row rows[] = {
        {{120, 180}, "enter Sh1 1800,2700"}, // below the diagonal
        {{130, 170}, nullptr},               // still on Sh1
        {{180, 120}, "enter Sh2 2700,1800"}, // above it, same bounding box
        {{150, 190}, "enter Sh1 2250,2850"},
        {{400, 400}, nullptr},               // background
        {{150, 190}, "enter Sh1 2250,2850"}, // back again: reported again
        {{250, 150}, "enter Square 3750,2250"},
        {{610, 410}, nullptr},               // a label of the screen, not the skin
        {{250, 150}, "enter Square 3750,2250"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(row.at.x()).arg(row.at.y()).toStdString());
        events().clear();
        moveTo(row.at);
        EXPECT_EQ(events(), row.reported ? QStringList{QString::fromLatin1(row.reported)} : QStringList{});
    }
}

TEST_F(StagePointerTest, APressGoesToTheShapeWhoseMaskIsUnderThePointer)
{
    struct Row {
        QPoint at;
        const char* pressed; // nullptr: no press
    };
    const Row rows[] = {
        {{120, 180}, "press Sh1"}, {{180, 120}, "press Sh2"}, {{150, 190}, "press Sh1"},
        {{250, 150}, "press Square"}, {{400, 400}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(row.at.x()).arg(row.at.y()).toStdString());
        // Each click starts from the background, so every press follows a fresh enter.
        moveTo({400, 400});
        events().clear();
        clickAt(row.at);
        // clickAt's move also logs an enter, so only presses are compared.
        const QStringList presses = events().filter(QStringLiteral("press "));
        EXPECT_EQ(presses, row.pressed ? QStringList{QString::fromLatin1(row.pressed)} : QStringList{});
    }
}

} // namespace
} // namespace course

// --- what moves by itself: the stage repaints just that, just when it changes

namespace course {
namespace {

// A 4 x 4 picture of one colour, enough to tell frames apart.
QImage filled(QColor colour)
{
    QImage frame(4, 4, QImage::Format_ARGB32);
    frame.fill(colour);
    return frame;
}

TEST(MovingPictures, NextFrameChangeFollowsEachFramesOwnDelay)
{
    const QImage frame = filled(Qt::red);
    const Picture gif = MakePicture({frame, filled(Qt::green), filled(Qt::blue)}, 100, QStringLiteral("test"));
    // A copy of the frames whose per-frame delays replace the even 100 given to MakePicture.
    auto timed = std::make_shared<PictureFrames>(*gif);
    timed->delaysMs = {100, 50, 200}; // one pass: 350 ms
    // Changes fall at 100, 150 and 350, and then the pass repeats. 1000 is 300 into the pass that
    // began at 700, inside the last frame, which ends at 350, so the answer is 1050.
    const struct {
        qint64 elapsed, next;
    } cases[] = {{0, 100}, {99, 100}, {100, 150}, {149, 150}, {150, 350}, {349, 350}, {350, 450}, {1000, 1050}};
    for (const auto& c : cases)
        EXPECT_EQ(timed->nextFrameChange(c.elapsed), c.next) << c.elapsed;
    // A single frame never changes, which gives -1.
    EXPECT_EQ(MakePicture({frame}, 100, QStringLiteral("still"))->nextFrameChange(0), -1);
}

TEST(MovingPictures, AFrameThatLooksLikeTheOneBeforeIsHeldNotShownAgain)
{
    // Animations often hold a pose by repeating a frame; each repeat would be a wakeup and
    // a repaint of nothing.
    const QImage white = filled(Qt::white);
    QImage dot = white;
    dot.setPixel(2, 1, qRgb(0, 0, 0));
    // Three equal white frames, then the dot, 100 each. The only changes are at 300, to the dot,
    // and at 400, back to white as the pass restarts.
    const Picture held = MakePicture({white, white, white, dot}, 100, QStringLiteral("held"));
    // From 400 the pass shows white until 700, so both 400 and 650 wait for 700.
    const struct {
        qint64 elapsed, next;
    } cases[] = {{0, 300}, {299, 300}, {300, 400}, {400, 700}, {650, 700}};
    for (const auto& c : cases)
        EXPECT_EQ(held->nextFrameChange(c.elapsed), c.next) << c.elapsed;
    // changeAt names the pixels that differ when the frame shown at that time begins: the dot
    // pixel at 300 and at 0, and nothing at 100.
    EXPECT_EQ(held->changeAt(300), QRect(2, 1, 1, 1));
    EXPECT_EQ(held->changeAt(0), QRect(2, 1, 1, 1)); // back from the dot to white
    EXPECT_TRUE(held->changeAt(100).isEmpty());
    // Two equal frames make a still picture.
    EXPECT_EQ(MakePicture({white, white}, 100, QStringLiteral("same"))->nextFrameChange(0), -1);

    // Frames of another size or format count as changed all over.
    const Picture mixed = MakePicture({white, white.convertToFormat(QImage::Format_RGB32)}, 100, QStringLiteral("mixed"));
    // A change of format alone marks the whole 4 x 4 picture.
    EXPECT_EQ(mixed->changeAt(100), white.rect());
}

TEST_F(SkinOnScreenTest, MovingAreasNameTheSkinAnimationUntilItEnds)
{
    QImage frame(30, 40, QImage::Format_ARGB32);
    frame.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("/Skn")));
    ASSERT_TRUE(frame.save(root() + QStringLiteral("/Skn/a.png")));
    writeFile(QStringLiteral("Skn/Test.skn"),
              "[Skin]\n[Animation New Animation]\nFrames=a.png, a.png\nInterval=100\nRect=10,20,30,40\nLoops=1\n");
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    const qint64 start = clock.nowMs();
    s.skin().startAnimation(QStringLiteral("New Animation"), start);
    // Frames change at 100 and 200 after the start. At 200 the one loop is over, and the area
    // disappears.
    const struct {
        qint64 at;    // ms after the start
        qint64 next;  // next change, ms after the start; -1: nothing moves
    } cases[] = {{0, 100}, {50, 100}, {100, 200}, {199, 200}, {200, -1}};
    for (const auto& c : cases) {
        const auto areas = StagePainter::movingAreas(s, start + c.at);
        if (c.next < 0) {
            EXPECT_TRUE(areas.empty()) << c.at;
            continue;
        }
        ASSERT_EQ(areas.size(), 1u) << c.at;
        // The area is the element's Rect from the skin.
        EXPECT_EQ(areas[0].rect, QRectF(10, 20, 30, 40));
        EXPECT_EQ(areas[0].nextChangeMs, start + c.next) << c.at;
    }
}

TEST_F(SkinOnScreenTest, AHandlerRepaintsOnlyWhatItChanged)
{
    // Two buttons let the hover move from one to the other.
    writeFile(QStringLiteral("Skn/Test.skn"), "[Skin]\n[Button ButA]\nRect=300,400,50,50\n[Button ButB]\nRect=500,400,50,50\n");
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    QImage black(10, 10, QImage::Format_ARGB32);
    black.fill(Qt::black);
    const Picture owl = MakePicture({black}, 100, QStringLiteral("owl"));
    // Design pixels: the words stand at y 200-260, 200 apart from x 66.7; the owl is 100 x 100
    // at the top left; the buttons at y 400.
    const QRectF word1(266.67, 200, 166.67, 60), owlRect(0, 0, 100, 100), butA(300, 400, 50, 50);
    // Each case changes one thing in the state the previous case left. The area between the looks
    // before and after must contain covered and miss untouched.
    const struct {
        const char* what;
        std::function<void()> change;
        QRectF covered;     // must be repainted
        QRectF untouched;   // must not be (null: no check)
        bool whole = false; // the whole screen
    } cases[] = {
        {"nothing", [] {}, {}, QRectF(0, 0, 800, 600)},
        {"a word's caption: the screen's width, lines above and below",
         [&] { s.w(QStringLiteral("MyWord"), 1).setCaption(QStringLiteral("x")); },
         QRectF(0, 160, 800, 140), owlRect},
        {"the owl's picture, with room for a glow", [&] { s.w(QStringLiteral("Owl")).setPicture(owl); },
         QRectF(0, 0, 104, 104), QRectF(0, 200, 800, 400)},
        {"the owl hidden", [&] { s.w(QStringLiteral("Owl")).visible = false; }, owlRect, QRectF(0, 200, 800, 400)},
        {"a button hovered", [&] { s.skin().hoverElement = QStringLiteral("ButA"); }, butA, QRectF(0, 0, 800, 380)},
        {"the hover moving on", [&] { s.skin().hoverElement = QStringLiteral("ButB"); },
         butA | QRectF(500, 400, 50, 50), QRectF(0, 0, 800, 380)},
        {"a counter swelling", [&] { s.w(QStringLiteral("MyWord"), 0).startPulse(); },
         QRectF(66.67 - 27, 190, 166.67 + 54, 80), owlRect},
        {"the skin going", [&] { s.skin().document.reset(); }, {}, {}, true},
    };
    // The caption case expects y 160 to 300 across the whole width: the word's 200 to 260 with 40
    // above and below. The owl's picture needs 4 beyond its 100 x 100. The pulse spreads 27 either
    // side of label 0's 66.67 to 233.33 and 10 above and below 200 to 260.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenLook before = ScreenLook::of(&s);
        c.change();
        const QRectF area = changedArea(before, ScreenLook::of(&s));
        if (c.whole) {
            EXPECT_EQ(area, QRectF(0, 0, 800, 600));
            continue;
        }
        const std::string shown = ::testing::PrintToString(area);
        // A null covered rect means nothing may change at all.
        if (c.covered.isNull()) {
            EXPECT_TRUE(area.isEmpty()) << shown;
        } else {
            EXPECT_TRUE(area.contains(c.covered)) << shown;
        }
        if (!c.untouched.isNull()) {
            EXPECT_FALSE(area.intersects(c.untouched)) << shown;
        }
    }
    // Another screen on display is all new.
    EXPECT_EQ(changedArea(ScreenLook::of(nullptr), ScreenLook::of(&s)), QRectF(0, 0, 800, 600));
}

TEST_F(SkinOnScreenTest, PartOfTheScreenPaintsInBandsTheSamePixelsAsAWholePaint)
{
    // A background whose every row differs, scaled as a window of another size would.
    QImage background(400, 300, QImage::Format_RGB32);
    // Every row, and every column up to 256, gets colours of its own, so a band painted at the
    // wrong offset would show.
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("/Skn")));
    ASSERT_TRUE(background.save(root() + QStringLiteral("/Skn/bg.png")));
    writeFile(QStringLiteral("Skn/Test.skn"), "[Skin]\nBackground=bg.png\n");
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    const QRectF dirty(150.5, 100.25, 300, 250); // 325 device lines: fourteen bands
    // Clipped to the same part, as a window's repaint is; told the part, or not.
    const auto paint = [&](const QRectF& told, QImage& into) {
        // Both images start white and are clipped alike; they differ only in whether the painter
        // is told the dirty part.
        into.fill(Qt::white);
        QPainter p(&into);
        p.scale(1.3, 1.3);
        p.setClipRect(dirty);
        StagePainter(p, clock.nowMs(), told).paintScreen(s);
    };
    // 800 x 600 scaled by 1.3 is 1040 x 780.
    QImage whole(1040, 780, QImage::Format_RGB32), part = whole;
    paint({}, whole);
    paint(dirty, part);
    EXPECT_EQ(part, whole);
    // The dirty part in device pixels, shrunk by one on each side to leave out edge pixels that
    // are only partly inside it.
    const QRect inside = QRectF(dirty.topLeft() * 1.3, dirty.size() * 1.3).toAlignedRect().adjusted(1, 1, -1, -1);
    EXPECT_NE(part.pixel(inside.topLeft()), qRgb(255, 255, 255));
    // Nothing outside the part was touched.
    EXPECT_EQ(part.pixel(inside.left() - 3, inside.top() - 3), qRgb(255, 255, 255));
    // The pixels three beyond each corner stay white.
    EXPECT_EQ(part.pixel(inside.right() + 3, inside.bottom() + 3), qRgb(255, 255, 255));
}

TEST_F(SkinOnScreenTest, AnAnimatedPictureRepaintsOnlyWhatItsNextFrameChanges)
{
    // 10 x 10 frames stretched over the 100 x 100 widget: an image pixel is 10 x 10.
    QImage white(10, 10, QImage::Format_ARGB32);
    white.fill(Qt::white);
    QImage dot = white;
    // Image pixel 2,3, stretched tenfold, covers 20 to 30 across and 30 to 40 down.
    dot.setPixel(2, 3, qRgb(0, 0, 0));
    Frm_SkinTest& s = screen<Frm_SkinTest>();
    ShowScreen(s);
    Widget& owl = s.w(QStringLiteral("Owl"));
    owl.stretch = true;
    owl.setPicture(MakePicture({white, white, dot}, 100, QStringLiteral("owl")));
    owl.startAnimation();
    const qint64 start = owl.animationStartMs();

    auto areas = StagePainter::movingAreas(s, start);
    ASSERT_EQ(areas.size(), 1u);
    // White, white, then the dot, 100 each, so the first change is the dot at 200.
    EXPECT_EQ(areas[0].nextChangeMs, start + 200);
    // The dot, and an image pixel around it that smoothing reaches.
    EXPECT_EQ(areas[0].rect, QRectF(10, 20, 30, 30));
    // The rect 10,20,30,30 is that 10 x 10 square grown by one image pixel each way. Woken exactly
    // at the change, only that rect is due.
    EXPECT_EQ(areas[0].dueRect(start + 200), areas[0].rect);
    // Woken after the next change too (back to white at 300): a frame went by unpainted.
    EXPECT_EQ(areas[0].dueRect(start + 300), QRectF(0, 0, 100, 100));

    // From 200 the next change is back to white at 300, over the same pixels.
    areas = StagePainter::movingAreas(s, start + 200);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].nextChangeMs, start + 300);
    EXPECT_EQ(areas[0].rect, QRectF(10, 20, 30, 30));
}

} // namespace
} // namespace course
