// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder shell/design: the program's own design pictures, drawn in code.
//
// Pictures that belong to the program's own screen designs (microphone, assistant,
// slideshow toggle...). They are drawn in code (DesignArt); a name without a drawing gets
// a plain placeholder.
#include "shell/content/Picture.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <vector>

namespace course {

// All frames of a design picture (one for still pictures); delayMs between frames.
Picture DesignPicture(const QString& name, int delayMs = 120);

} // namespace course
