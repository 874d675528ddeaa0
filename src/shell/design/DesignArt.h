// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own design pictures, drawn in code: the recorder's microphone, the help and
// goodbye pictures, the main menu's assistant, the slideshow toggle, the games chooser's
// four pictures, the clock lesson's dial and example clocks, the directions animation and
// the drag icon. The content builder draws Help.gif, Exit.gif and Assistant.gif from here.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace course {

// Names: "microphone", "help", "exit", "assistant", "slideshow", "chooser1".."chooser4",
// "clock-dial", "clock-example0".."clock-example9", "directions0".."directions7",
// "drag-icon". designFrames also knows "slideshow-still" (the toggle at rest). An empty size gives the picture's design size; an unknown name gives a null
// image.
QImage designPicture(const QString& name, QSize size = {});

// The frames of an animated design picture: "assistant" (a wave and a blink), "slideshow"
// (the still picture, then the running letters), "directions" (the eight directions);
// other names give their single picture. The microphone is one picture: its blinking is
// the recorder's timer showing and hiding it. `scale` times the design size each way.
std::vector<QImage> designFrames(const QString& name, int scale = 1);

// The panel colour the help and exit screens stand on; their pictures are flattened onto it.
inline const QColor kFramePanelColour{255, 248, 225};

} // namespace course
