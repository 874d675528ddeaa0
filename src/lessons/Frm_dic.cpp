// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_dic.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

namespace course {


// Layout: the places of Frm_dicFacts.h.

namespace {
const QString kWord = QStringLiteral("labelword");
const QString kPicture = QStringLiteral("Picture1");
const PagingValues kPaging{QStringLiteral("Next"), QStringLiteral("Prev"), false};
constexpr int kCategories = 16;

QString folder() { return DataRoot + facts::Frm_dic.pictureFolder; }
} // namespace

Frm_dic::Frm_dic() : PagedLesson(facts::Frm_dic, kPaging) {}

void Frm_dic::design(Design& d)
{
    d.add(WidgetKind::EffectLabel, kWord, -1, facts().place(kWord)).font =
        FontSpec{QStringLiteral("Simplified Arabic"), 30, true};
    d.add(WidgetKind::EffectImage, kPicture, -1, facts().place(kPicture));
}

void Frm_dic::onLoad()
{
    // No recorder here, but the lessons opened after it find the recorder ready.
    RecorderState = 1;
    ApplySkin(skin(), facts().skinFile, *this);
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
    w(kWord).setCaption(ReadIniString(section, QStringLiteral("Word"), CategoryFile));
    // A word without its picture shows none: the previous word's picture beside it would
    // teach the child the wrong word.
    w(kPicture).setPicture(LoadPicture(folder() + ReadIniString(section, QStringLiteral("PicName"), CategoryFile) + QStringLiteral(".gif")));
}

} // namespace course
