// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sound request the shell makes, kept for the script driver's `dump`.
#include <QString>
#include <vector>

namespace course {

struct SoundRequest {
    QString operation;  // "PlaySound", "PlayAfterCurrent", "StopSound", "Music"
    int slot = 0;
    QString path;       // as built by the screen
    QString resolved;   // file-system path, "" when missing
    QString outcome;    // "started", "dropped", "stopped"
    qint64 atMs = 0;    // scheduler time
};

class SoundLog {
public:
    static void add(SoundRequest request);
    // The requests since the last take (and forgets them).
    static std::vector<SoundRequest> take();
    static const std::vector<SoundRequest>& peek();
    static void clear();
};

} // namespace course
