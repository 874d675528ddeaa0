// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Computer may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_ComputerFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered =
    registerScreenNeeds(facts::Frm_Computer, listedFiles(facts::Frm_Computer, ContentNeed::Wav, facts::Frm_Computer.soundFolder, QStringLiteral("sound"), QStringLiteral(".wav")));

} // namespace
} // namespace course
