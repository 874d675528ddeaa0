// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content checker behind `arabic-course --check-content [DIR]`: lists every file that
// any screen can request (from the screens' own declarations, ContentNeeds.h), says whether
// each is present and decodable, and prints a summary.
#include "shell/content/ContentNeeds.h"
#include "shell/screens/ScreenFacts.h"
#include "shell/screens/ScreenTable.h"
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace course {

struct ContentCheckSummary {
    int present = 0;     // found and decodable (skins: carrying every element asked for)
    int missing = 0;     // not found, or a skin lacking an element its screen uses
    int undecodable = 0; // found but unreadable (pictures over the budget, absurd sound headers)
    int linkedOut = 0;   // there only through a link leading out of the content root
    bool ok() const { return missing == 0 && undecodable == 0 && linkedOut == 0; }
};

// Checks the tree at contentDir (the folder that holds "Arabic", or "Arabic" itself)
// against the needs of every screen the navigator knows (Navigator::useScreens). Returns 0 when nothing is missing or
// undecodable, 1 otherwise.
int runContentCheck(const QString& contentDir, QTextStream& out);

// The same check against given needs (tests); DataRoot is restored afterwards.
ContentCheckSummary checkContentNeeds(const QString& contentDir, const std::vector<ScreenNeeds>& screens, QTextStream& out);

// ---- helpers for the screens' declarations -------------------------------------------

ContentNeed needFile(ContentNeed::Kind kind, const QString& relativePath);
// "Skn\" & file, with the window outline "SkinFreeForm Object" added to the elements.
ContentNeed needSkin(const QString& file, QStringList elements);
// A value of a data file (relative path), read as the screen reads it.
QString needsValue(const QString& dataRoot, const QString& file, const QString& section, const QString& key);
// A count of a data file (TotalWords, TotalQuestion), read as a number; never negative.
int needsCount(const QString& dataRoot, const QString& file, const QString& section, const QString& key);

// The bank "Data\Games\<folder>\Games.ini" and the pictures its questions name.
std::vector<ContentNeed> questionBankNeeds(const QString& dataRoot, const QString& bankFolder, BankPictures pictures);

// What a screen's facts record states: its skins with their elements, its data file, its
// prompt sound and its bank with the bank's pictures.
ScreenNeeds factsNeeds(const ScreenFacts& facts, const QString& dataRoot);
// A screen's needs: what its record states, then what its entry's `moreNeeds` adds (files
// the screen builds from its data).
ScreenNeeds screenNeeds(const ScreenEntry& entry, const QString& dataRoot);
// The needs of every screen of a table.
std::vector<ScreenNeeds> tableNeeds(const ScreenTable& table, const QString& dataRoot);
// `more` for one further file the screen asks for.
MoreNeeds alsoFile(ContentNeed::Kind kind, const QString& relativePath);
// `more` for a screen whose narrations are numbered "first.wav" to "last.wav" (three digits)
// in its sound folder.
MoreNeeds numberedSounds(const ScreenFacts& facts, int first, int last);
// `more` for a lesson whose data file lists its items ("TotalWords" in "intialization", then
// sections "Word1", "Word2"...): the file each item's `key` names, in `folder`.
MoreNeeds listedFiles(const ScreenFacts& facts, ContentNeed::Kind kind, const QString& folder, const QString& key, const QString& extension);

} // namespace course
