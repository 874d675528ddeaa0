// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each screen may request from the content tree, declared by the screen itself so
// the content checker (`--check-content`) stays true as screens are added.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace course {

struct ContentNeed {
    enum Kind { Ini, Wav, Picture, Skin, Video, Movie, Folder } kind;
    QString path;            // relative content path with backslashes: "Data\SOUND\Hega\1.wav"
    QStringList skinElements; // for Kind::Skin: element names the screen presses or uses
};

struct ScreenNeeds {
    QString screen;                 // "Frm_Hega"
    std::vector<ContentNeed> needs; // may be computed from data files (see below)
};

// A screen's declaration. It is given the content root so it can read its own data files
// (e.g. the number of word pairs) to list every file it can request.
using NeedsDeclaration = std::function<ScreenNeeds(const QString& dataRoot)>;

// Registers a declaration at static-initialisation time:
//   static const bool registered = registerContentNeeds([](const QString& root) {...});
bool registerContentNeeds(NeedsDeclaration declaration);
const std::vector<NeedsDeclaration>& contentNeedsDeclarations();

} // namespace course
