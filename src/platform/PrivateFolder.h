// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own folder for the course's private files: the single-instance lock and the
// child's voice recording. Never a folder another local user could own or read.
#include <QString>

namespace course {

// "<runtime folder>/arabic-course"; without a usable runtime folder, "<temp>/arabic-course-
// <uid>"; should that be taken by someone else, a fresh folder of its own under <temp>.
// Created with mode 0700 on first use; "" only when nothing at all can be created.
QString PrivateFolder();

// Creates `path` with mode 0700, or accepts it when it already is a real folder (not a
// link) owned by this user, closing any access for others. False when it cannot be made
// private.
bool MakePrivateFolder(const QString& path);

// Clears the remembered folder (tests change the runtime folder between cases).
void ForgetPrivateFolder();

} // namespace course
