// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Skins decoded before they are needed: once a screen is on display, the skins of the
// screens one press away are decoded in idle time into the shared skin cache, so that a
// first visit paints at once instead of decoding its artwork first.
#include <QString>
#include <QStringList>

namespace course {

class Screen;

// Decodes the artwork `shown`'s own skins left for later, then plans the skins one
// press away from it and decodes them, one per idle turn, within
// a small amount of decoded artwork (the rest waits for the pointer, DecodeForButton). A
// new call replaces the plan of the previous one.
void DecodeAheadOf(const Screen& shown);

// The pointer came onto a skin button: the skins of the screen it opens are decoded now,
// while the child aims, unless they already are.
void DecodeForButton(const Screen& s, const QString& element);

// The screen a skin button opens, as far as is known here ("" when unknown).
QString ScreenOpenedBy(const QString& screen, const QString& element);

// The screens one press away from the named one: the menu's destinations from the menu,
// the menu from anywhere else (every screen's way back).
QStringList ScreensOnePressAway(const QString& screen);

// The skin files (full content paths) the named screen wears, from its content needs.
QStringList SkinsOfScreen(const QString& screen);

} // namespace course
