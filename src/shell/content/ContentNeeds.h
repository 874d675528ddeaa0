// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each screen may request from the content tree, declared in its folder's screen
// table (shell/screens/ScreenTable.h) so the content checker (`--check-content`) stays
// true as screens are added.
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

// Files a screen builds from its data (the number of word pairs...), beyond what its facts
// record states; given the content root so it can read its own data files.
using MoreNeeds = std::function<void(std::vector<ContentNeed>& needs, const QString& dataRoot)>;

} // namespace course
