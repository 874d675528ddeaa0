// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons folder's screen table: each screen's facts, its class and the files it builds
// from its data for the content checker (beyond what its facts record states).
#include "lessons/LessonScreens.h"

#include "lessons/Frm_Computer.h"
#include "lessons/Frm_Hega.h"
#include "lessons/Frm_Month.h"
#include "lessons/Frm_Set.h"
#include "lessons/Frm_Timer.h"
#include "lessons/Frm_dic.h"
#include "lessons/Frm_elsla.h"
#include "lessons/Frm_word.h"
#include "lessons/SpellingGame.h"
#include "lessons/WordButtonsLesson.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

// Nothing is read from the content, so the root is unused. Each of the 28 letters needs n.wav plus
// three numbered sounds and three pictures, 28 × 7 = 196 needs.
void alphabetNeeds(std::vector<ContentNeed>& needs, const QString&)
{
    for (int n = 1; n <= 28; ++n) {
        const QString letter = facts::Frm_Hega.soundFolder + QString::number(n);
        needs.push_back(needFile(ContentNeed::Wav, letter + QStringLiteral(".wav")));
        for (int k = 1; k <= 3; ++k) {
            needs.push_back(needFile(ContentNeed::Wav, letter + QStringLiteral("-%1.wav").arg(k)));
            needs.push_back(needFile(ContentNeed::Picture, letter + QStringLiteral("-%1.gif").arg(k)));
        }
    }
}

// Fixed names only: the two month files, two intros and 24 month sounds, 28 needs in all.
void monthNeeds(std::vector<ContentNeed>& needs, const QString&)
{
    const QString& folder = facts::Frm_Month.soundFolder;
    needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\CMonth.Ved")));
    needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\HMonth.Ved")));
    for (const char* intro : {"002", "003"})
        needs.push_back(needFile(ContentNeed::Wav, folder + QLatin1String(intro) + QStringLiteral(".wav")));
    // Gregorian months 0.wav..11.wav, Hijri months -0.wav..-11.wav.
    for (int i = 0; i < 12; ++i) {
        needs.push_back(needFile(ContentNeed::Wav, folder + QStringLiteral("%1.wav").arg(i)));
        needs.push_back(needFile(ContentNeed::Wav, folder + QStringLiteral("-%1.wav").arg(i)));
    }
}

// Unlike the fixed lists, the word count and names come from the installed category files under
// root. A category whose TotalWords reads as 0 needs only its ini.
void dictionaryNeeds(std::vector<ContentNeed>& needs, const QString& root)
{
    // Sixteen category files; each word's picture and recording are named by its PicName.
    const QString& folder = facts::Frm_dic.pictureFolder;
    // Categories run from 1 to 16, as the skin buttons "C1" to "C16" do.
    for (int k = 1; k <= 16; ++k) {
        const QString file = folder + QStringLiteral("C%1.ini").arg(k);
        needs.push_back(needFile(ContentNeed::Ini, file));
        const int words = needsCount(root, file, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
        for (int n = 1; n <= words; ++n) {
            const QString name = needsValue(root, file, QStringLiteral("Word%1").arg(n), QStringLiteral("PicName"));
            needs.push_back(needFile(ContentNeed::Picture, folder + name + QStringLiteral(".gif")));
            needs.push_back(needFile(ContentNeed::Wav, facts::Frm_dic.soundFolder + name + QStringLiteral(".wav")));
        }
    }
}

// The topic and letter pairs match FillLAbel's choice of "S" for "Elsala" and "W" otherwise. Step
// n needs its PicName .bmp and its letter+n .wav, such as "S3.wav".
void prayerNeeds(std::vector<ContentNeed>& needs, const QString& root)
{
    // Two topics; each step has a picture named by the file and a narration named by its number.
    const ScreenFacts& f = facts::Frm_elsla;
    for (const auto& [topic, letter] : {std::pair{QStringLiteral("Wodo"), QStringLiteral("W")}, std::pair{QStringLiteral("Elsala"), QStringLiteral("S")}}) {
        const QString file = f.pictureFolder + topic + QStringLiteral(".Ved");
        needs.push_back(needFile(ContentNeed::Ini, file));
        const int steps = needsCount(root, file, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
        for (int n = 1; n <= steps; ++n) {
            const QString pic = needsValue(root, file, QStringLiteral("Word%1").arg(n), QStringLiteral("PicName"));
            needs.push_back(needFile(ContentNeed::Picture, f.pictureFolder + pic + QStringLiteral(".bmp")));
            needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + letter + QString::number(n) + QStringLiteral(".wav")));
        }
    }
}

// Pair i, counted from 0, needs "i.wav" and "-i.wav", the names that a click on the first or
// second word of that pair plays.
void wordNeeds(std::vector<ContentNeed>& needs, const QString& root)
{
    // One pair per "Word" section; its sounds are numbered from 0.
    const ScreenFacts& f = facts::Frm_word;
    const int pairs = needsCount(root, f.dataFile, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
    for (int i = 0; i < pairs; ++i) {
        needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + QStringLiteral("%1.wav").arg(i)));
        needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + QStringLiteral("-%1.wav").arg(i)));
    }
}

// A word-buttons lesson asks for the narration of each of its buttons.
MoreNeeds wordSounds(const WordButtonsRow& row)
{
    // The function keeps a reference to row, so the row must still exist when the checker calls
    // it; the root is not used.
    return [&row](std::vector<ContentNeed>& needs, const QString&) {
        for (const WordButton& b : row.buttons)
            needs.push_back(needFile(ContentNeed::Wav, row.facts.soundFolder + b.sound));
    };
}

} // namespace

// Builds the table this folder contributes: one entry per screen class with its facts and the
// extra files its data asks for, then the rows of WordButtonsLesson and SpellingGame.
ScreenTable lessonScreens()
{
    // Frm_Computer needs the .wav files listed under its "sound" key, Frm_Set the .swf files
    // listed under "SwfName", and Frm_Timer the numbered sounds 0 to 9 of its folder. The others
    // use the functions above.
    ScreenTable table{
        screenEntry<Frm_Computer>(facts::Frm_Computer, listedFiles(facts::Frm_Computer, ContentNeed::Wav, facts::Frm_Computer.soundFolder,
                                                                   QStringLiteral("sound"), QStringLiteral(".wav"))),
        screenEntry<Frm_Hega>(facts::Frm_Hega, alphabetNeeds),
        screenEntry<Frm_Month>(facts::Frm_Month, monthNeeds),
        screenEntry<Frm_Set>(facts::Frm_Set, listedFiles(facts::Frm_Set, ContentNeed::Movie, facts::Frm_Set.pictureFolder,
                                                         QStringLiteral("SwfName"), QStringLiteral(".swf"))),
        screenEntry<Frm_Timer>(facts::Frm_Timer, numberedSounds(facts::Frm_Timer, 0, 9)),
        screenEntry<Frm_dic>(facts::Frm_dic, dictionaryNeeds),
        screenEntry<Frm_elsla>(facts::Frm_elsla, prayerNeeds),
        screenEntry<Frm_word>(facts::Frm_word, wordNeeds),
    };
    // Word-button rows each get their narrations through wordSounds; spelling rows are added with
    // no extra needs.
    addRowScreens<WordButtonsLesson>(table, kWordButtonsRows, wordSounds);
    addRowScreens<SpellingGame>(table, kSpellingRows);
    return table;
}

} // namespace course
