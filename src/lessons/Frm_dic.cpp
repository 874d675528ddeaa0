#include "lessons/Frm_dic.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_dic);

// Layout (twips: left, top, width, height): the picture above its word.
//
//   Picture1    the word's picture   6840, 1575, 3660, 3465
//   labelword   the word             6645, 5955, 4050, 1185

namespace {
const PagingValues kPaging{QStringLiteral("Dict.skn"), QStringLiteral("Next"), QStringLiteral("Prev"), false};
constexpr int kCategories = 16;

QString folder() { return DataRoot + QStringLiteral("Data\\Dic\\"); }
} // namespace

Frm_dic::Frm_dic() : PagedLesson(kName, kPaging) {}

void Frm_dic::design(Design& d)
{
    d.add(WidgetKind::EffectLabel, QStringLiteral("labelword"), -1, QRect(6645, 5955, 4050, 1185)).font =
        FontSpec{QStringLiteral("Simplified Arabic"), 30, true};
    d.add(WidgetKind::EffectImage, QStringLiteral("Picture1"), -1, QRect(6840, 1575, 3660, 3465));
}

void Frm_dic::onLoad()
{
    // No recorder here, but the lessons opened after it find the recorder ready.
    RecorderState = 1;
    ApplySkin(skin(), kPaging.skin, *this);
    chooseCategory(1);
    PlayAfterCurrent(folder() + QStringLiteral("001.wav"));
}

void Frm_dic::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButExit")) {
        handlePaging(element);
    } else if (element == QLatin1String("ButSound")) {
        // The word on show, as its file names it now.
        PlayAfterCurrent(folder() + ReadIniString(itemSection(), QStringLiteral("PicName"), CategoryFile) + QStringLiteral(".wav"));
    } else {
        for (int k = 1; k <= kCategories; ++k) {
            if (element == QStringLiteral("C") + NumberToText(k)) {
                chooseCategory(k);
                return;
            }
        }
        handlePaging(element);
    }
}

void Frm_dic::chooseCategory(int k)
{
    CategoryFile = folder() + QStringLiteral("C") + NumberToText(k) + QStringLiteral(".ini");
    startList(CategoryFile);
}

void Frm_dic::ShowDictionaryWord()
{
    const QString section = itemSection();
    w(QStringLiteral("labelword")).setCaption(ReadIniString(section, QStringLiteral("Word"), CategoryFile));
    // A word without its picture shows none: the previous word's picture beside it would
    // teach the child the wrong word.
    w(QStringLiteral("Picture1")).setPicture(LoadPicture(folder() + ReadIniString(section, QStringLiteral("PicName"), CategoryFile) + QStringLiteral(".gif")));
}

} // namespace course
