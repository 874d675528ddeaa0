// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parsing of the course's skin files (format: docs/skin-format.md).
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QColor>
#include "shell/content/Picture.h"
#include "shell/content/PictureOnDemand.h"

#include <optional>
#include <vector>

namespace course {

struct SkinElement {
    enum Kind { Button, Region, Animation } kind = Button;
    QString name;          // exact, case-sensitive
    QRect rect;            // design pixels (800 x 600)
    QImage normal, mask;
    PictureOnDemand hover, pressed; // needed only once the pointer comes
    QString caption;
    QColor captionColor = Qt::white;
    int captionSize = 0;
    std::vector<PictureOnDemand> frames; // animations (with SkinStates::Later, all but the first decoded later)
    int interval = 100;
    int loops = 1;

    // Whether a design-pixel point lies on the element (mask honoured).
    bool contains(const QPoint& p) const;
};

struct SkinDocument {
    QString path;          // file-system path it was read from
    QImage background;
    QColor color = QColor(128, 128, 128);
    std::vector<SkinElement> elements; // in file order
    std::vector<Picture> pictures;     // the artwork, held so the picture cache shares it

    // Decodes the pictures still pending (hover, pressed, later animation frames), on every
    // core at once.
    void decodeDeferred() const;

    const SkinElement* element(const QString& name) const; // exact name
    QStringList elementNames() const;
    // The topmost button under a design-pixel point (last in file order first), or nullptr.
    const SkinElement* buttonAt(const QPoint& p) const;
    // A design-pixel point where `button` is the one hit (its mask honoured, buttons above
    // it left out), as near its centre as can be; nullopt when it is hit nowhere.
    std::optional<QPoint> pointOn(const SkinElement& button) const;
};

// Skin coordinates are design pixels of the 800 x 600 screen; anything beyond this distance
// from it is clamped while parsing, so no later arithmetic on them can overflow.
inline constexpr int kSkinCoordinateLimit = 10000;

// Reads a skin from a file-system path. nullopt (and *error set) when the file is missing
// or not a skin; a skin whose pictures are missing still loads, without those pictures
// (each named in *warnings). Pictures are looked up beside the skin
// file, ignoring letter case; a name that leads out of the skin's folder (through "..",
// an absolute path or a symbolic link) counts as missing.
// With SkinStates::Later the hover and pressed pictures and the animations' frames after the
// first are only found, and decoded when first shown (or by decodeDeferred): a screen shows
// sooner. A picture that then turns out unreadable is logged instead of listed in *warnings.
enum class SkinStates { Now, Later };
std::optional<SkinDocument> parseSkinFile(const QString& fileSystemPath, QString* error = nullptr,
                                          QStringList* warnings = nullptr, SkinStates states = SkinStates::Now);

} // namespace course
