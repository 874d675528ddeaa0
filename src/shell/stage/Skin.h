// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin widget (`Skin1`) of a loaded screen: the skin document it wears, the element
// that outlines the window, the animation that plays and the pointer's state over its
// buttons.
#include "shell/content/SkinFile.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace course {

class Screen;

struct SkinState {
    std::shared_ptr<const SkinDocument> document; // null: plain screen
    QString file;                // content path it was loaded from
    QString outlineElement;      // element giving the window its outline
    QString animation;           // running animation, "" when none
    qint64 animationStartMs = 0;
    QString hoverElement;
    QString pressedElement;
    // Buttons whose action is still running (waiting for narration): drawn pressed until
    // it has run, so that the child sees the press was taken.
    QStringList heldElements;

    // Loads "Skn\" & file from the content root (documents are cached). A missing or broken
    // skin leaves a plain screen and logs one line.
    void load(const QString& file);
    // Gives the window the outline of the named element (kept even when it is missing).
    void setOutline(const QString& element);
    // Plays the named animation once from now (its loops), if the skin has it.
    void startAnimation(const QString& element, qint64 nowMs);
    // Whether the running animation is still on (drops it when finished).
    bool animationRunning(qint64 nowMs);
};

// The skin at a full content path (DataRoot & "Skn\..."), parsed once and shared; nullptr
// when it is missing or broken (one line in the skin log).
std::shared_ptr<const SkinDocument> LoadSkinDocument(const QString& contentPath);

// ApplySkin(skin widget, skin file name, screen).
void ApplySkin(SkinState& skin, const QString& file, Screen& screen);

} // namespace course
