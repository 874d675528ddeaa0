// Skins decoded ahead of need: which screens are one press away, and which skins they wear.
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/stage/AheadOfNeed.h"
#include "shell/stage/Skin.h"
#include "support/TestPlatform.h"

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

} // namespace
} // namespace course
