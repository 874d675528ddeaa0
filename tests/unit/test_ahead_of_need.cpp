// SPDX-License-Identifier: GPL-3.0-or-later
// Skins decoded ahead of need: which screens are one press away, and which skins they wear.
#include "shell/content/PictureBudget.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/stage/AheadOfNeed.h"
#include "shell/stage/Skin.h"
#include "support/TestPlatform.h"

#include <QBuffer>
#include <QImage>

namespace course {
namespace {

class AheadOfNeedTest : public CourseTest {};

TEST_F(AheadOfNeedTest, OnePressAwayIsEveryDestinationFromTheMenuAndTheMenuFromElsewhere)
{
    struct Case {
        const char* from;
        const char* reached;
        bool expected;
    };
    const Case cases[] = {
        {"Frm_Main", "Frm_Hega", true},
        {"Frm_Main", "Frm_Set", true},
        {"Frm_Main", "frm_choisegamesgeneral", true},
        {"Frm_Main", "Frm_Main", false},
        {"Frm_Hega", "Frm_Main", true},
        {"frm_startup", "Frm_Main", true},
        {"Frm_Hega", "Frm_word", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreensOnePressAway(c.from).contains(c.reached), c.expected) << c.from << " -> " << c.reached;
}

TEST_F(AheadOfNeedTest, ButtonsTellWhichScreenTheyOpen)
{
    struct Case {
        const char* screen;
        const char* element;
        const char* opened;
    };
    const Case cases[] = {
        {"Frm_Main", "ButAlpha", "Frm_Hega"},
        {"Frm_Main", "buttest", ""}, // names are exact
        {"Frm_Main", "ButTest", "frm_choisegamesgeneral"},
        {"Frm_Hega", "ButExit", "Frm_Main"},
        {"Frm_Hega", "Ch1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenOpenedBy(c.screen, c.element), QString::fromLatin1(c.opened)) << c.screen << " " << c.element;
}

TEST_F(AheadOfNeedTest, SkinsComeFromEachScreensOwnNeeds)
{
    struct Case {
        const char* screen;
        const char* skin;
    };
    const Case cases[] = {
        {"Frm_Main", "Main.skn"},
        {"Frm_Hega", "Hega.skn"},
        {"Frm_Addtion", "HAddtion.skn"}, // both digit styles
        {"Frm_Set", "Set.skn"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SkinsOfScreen(c.screen).contains(DataRoot + "Skn\\" + c.skin)) << c.screen;
    EXPECT_TRUE(SkinsOfScreen("frm_sndeffect").isEmpty());
}

// A skin is parsed once while something uses it and given back when nothing does; the
// pointer resting on a button keeps the skin of the screen it opens.
TEST_F(AheadOfNeedTest, SkinsStayWhileUsedAndGoWhenNothingHoldsThem)
{
    useMiniTree();
    const QString skin = DataRoot + "Skn\\Main.skn";
    std::weak_ptr<const SkinDocument> seen;
    {
        const auto doc = LoadSkinDocument(skin);
        ASSERT_TRUE(doc);
        EXPECT_EQ(LoadSkinDocument(skin), doc);
        seen = doc;
    }
    EXPECT_TRUE(seen.expired());

    Screen* lesson = Navigator::instance().screen(QStringLiteral("Frm_Hega"));
    ASSERT_TRUE(lesson);
    DecodeForButton(*lesson, QStringLiteral("ButExit")); // the way back to the menu
    seen = LoadSkinDocument(skin);
    EXPECT_FALSE(seen.expired());
}

// What is decoded ahead of need takes only what the budget of decoded pictures spares, and
// gives it back when the screen on display needs it.
TEST_F(AheadOfNeedTest, SkinsDecodedAheadGiveWayToTheScreenOnDisplay)
{
    useMiniTree();
    QImage large(1600, 1200, QImage::Format_RGB32); // 7.3 MB decoded
    large.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && large.save(&buffer, "PNG"));
    // A screen's skin of `count` animations, each showing a picture file of its own.
    const auto largeSkin = [&](const char* screen, int count) {
        const QString skin = SkinsOfScreen(QString::fromLatin1(screen)).value(0);
        QByteArray text = "[Skin]\n";
        for (int i = 0; i < count; ++i) {
            text += QStringLiteral("[Animation A%1]\nFrames=%2-%1.png\n").arg(i).arg(QLatin1String(screen)).toUtf8();
            writeFile(QStringLiteral("Skn/%1-%2.png").arg(QLatin1String(screen)).arg(i), png);
        }
        writeFile(skin.mid(DataRoot.size()), text);
        return skin;
    };
    Screen* menu = Navigator::instance().screen(QStringLiteral("Frm_Main"));
    ASSERT_TRUE(menu);
    const qint64 before = HeldPictureBytes();

    // More than the budget spares: none of it is kept, not even what was decoded.
    largeSkin("Frm_word", 30);
    DecodeForButton(*menu, QStringLiteral("ButWord"));
    EXPECT_EQ(HeldPictureBytes(), before);

    // Within it: held, until the screen on display needs the room.
    const QString ahead = largeSkin("Frm_Hega", 20);
    DecodeForButton(*menu, QStringLiteral("ButAlpha"));
    std::weak_ptr<const SkinDocument> held = LoadSkinDocument(ahead);
    ASSERT_FALSE(held.expired());
    const auto shown = LoadSkinDocument(largeSkin("Frm_Month", 16));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(held.expired());
    ASSERT_EQ(shown->elements.size(), 16u);
    for (const SkinElement& e : shown->elements)
        EXPECT_EQ(e.frames.front().image().size(), QSize(1600, 1200)) << qPrintable(e.name);
    EXPECT_LE(HeldPictureBytes(), kHeldPicturesBytes);
}

} // namespace
} // namespace course
