// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The songs player's own file lookup: a path inside one folder, letters matched regardless
// of case as in the content tree, backslashes read as separators. It lives here, not in
// the course's library, so that the songs program links nothing of the course.
#include <QString>

namespace course::flash {

// The regular file `relative` names inside `folder`, or "" when there is none, when the
// path climbs out of the folder, or when it reaches a file outside through a link.
QString FileInFolder(const QString& folder, const QString& relative);

} // namespace course::flash
