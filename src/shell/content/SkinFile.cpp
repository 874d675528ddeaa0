// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/SkinFile.h"

#include "platform/ContentFile.h"
#include "shell/content/ContentPaths.h"
#include "shell/content/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QStringDecoder>

#include <algorithm>

namespace course {

bool SkinElement::contains(const QPoint& p) const
{
    if (!rect.contains(p))
        return false;
    if (mask.isNull())
        return true;
    // 64-bit: the point may come from anywhere, the mask may be wide.
    const qint64 x = (qint64(p.x()) - rect.x()) * mask.width() / std::max(1, rect.width());
    const qint64 y = (qint64(p.y()) - rect.y()) * mask.height() / std::max(1, rect.height());
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return false;
    return qAlpha(mask.pixel(int(x), int(y))) > 0;
}

void SkinDocument::decodeDeferred() const
{
    std::vector<const PictureOnDemand*> pending;
    QStringList paths;
    const auto add = [&](const PictureOnDemand& p) {
        if (p.pending()) {
            pending.push_back(&p);
            paths << p.pendingPath();
        }
    };
    for (const SkinElement& e : elements) {
        add(e.hover);
        add(e.pressed);
        for (const PictureOnDemand& f : e.frames)
            add(f);
    }
    QList<QSize> places;
    for (const PictureOnDemand* p : pending)
        places << p->pendingPlace();
    // Into the cache on every core, held here until each picture has taken its own.
    const QList<Picture> decoded = DecodePictureFilesAtOnce(paths, places);
    for (const PictureOnDemand* p : pending)
        p->image();
}

const SkinElement* SkinDocument::element(const QString& name) const
{
    for (const SkinElement& e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

QStringList SkinDocument::elementNames() const
{
    QStringList names;
    for (const SkinElement& e : elements)
        names << e.name;
    return names;
}

const SkinElement* SkinDocument::buttonAt(const QPoint& p) const
{
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->kind == SkinElement::Button && it->contains(p))
            return &*it;
    return nullptr;
}

std::optional<QPoint> SkinDocument::pointOn(const SkinElement& button) const
{
    const QRect r = button.rect.intersected(QRect(0, 0, 800, 600));
    const QPoint centre = button.rect.center();
    if (buttonAt(centre) == &button)
        return centre;
    std::optional<QPoint> best;
    int bestDistance = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int distance = (QPoint(x, y) - centre).manhattanLength();
            if ((!best || distance < bestDistance) && buttonAt({x, y}) == &button) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    return best;
}

namespace {

std::optional<QRect> parseRect(const QString& text)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    qlonglong v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (v[2] < 0 || v[3] < 0)
        return std::nullopt;
    const auto clamped = [](qlonglong value, qlonglong low) {
        return int(std::clamp<qlonglong>(value, low, kSkinCoordinateLimit));
    };
    return QRect(clamped(v[0], -kSkinCoordinateLimit), clamped(v[1], -kSkinCoordinateLimit),
                 clamped(v[2], 0), clamped(v[3], 0));
}

// Finds a skin's pictures beside it, letter case ignored, never outside its folder, and
// shares the decoded artwork through the picture cache.
class SkinArtwork {
public:
    SkinArtwork(const QString& skinFolder, SkinDocument& doc, QStringList* warnings)
        : folder_(skinFolder), doc_(doc), warnings_(warnings)
    {
        beside_.setDataRoot(skinFolder);
    }

    // A picture named here is drawn in `place` (design pixels; invalid: at its own size).
    // Decoded once for the largest of its places in the skin, it serves them all.
    void notePlace(const QString& name, QSize place)
    {
        const auto path = pathOf(name, false);
        if (!path)
            return;
        const auto known = places_.constFind(*path);
        if (known != places_.constEnd() && (!known->isValid() || !place.isValid()))
            place = QSize();
        else if (known != places_.constEnd())
            place = place.expandedTo(*known);
        places_.insert(*path, place);
    }

    // Decodes the named pictures on every core at once, before `load` asks for them one
    // by one: a screen's skin is most of the wait before it shows.
    void decodeAhead(const QStringList& names)
    {
        QStringList paths;
        QList<QSize> places;
        for (const QString& name : names)
            if (const auto path = pathOf(name, false);
                path && !paths.contains(*path) && !CachedPictureFile(*path, placeOf(*path))) {
                paths << *path;
                places << placeOf(*path);
            }
        if (paths.size() < 2)
            return;
        const QList<Picture> decoded = DecodePictureFilesAtOnce(paths, places);
        // Held until the document holds them itself: the cache only keeps what is in use.
        for (qsizetype i = 0; i < paths.size(); ++i)
            if (decoded[i])
                decoded_.insert(paths[i], decoded[i]);
    }

    // A picture decoded when it is first shown; only its path is found now.
    PictureOnDemand later(const QString& name)
    {
        const auto path = pathOf(name, true);
        return path ? PictureOnDemand::later(*path, placeOf(*path)) : PictureOnDemand();
    }

    Picture load(const QString& name)
    {
        const auto path = pathOf(name, true);
        if (!path)
            return {};
        QString why;
        // What was decoded ahead serves even where the budget made it smaller.
        Picture picture = decoded_.value(*path);
        if (!picture)
            picture = CachedPictureFile(*path, placeOf(*path));
        if (!picture) {
            picture = DecodePictureFile(*path, &why, placeOf(*path));
            picture = StorePictureFile(*path, std::move(picture));
        }
        if (!picture) {
            warn(QStringLiteral("picture cannot be read: %1 (%2)").arg(name, why));
            return {};
        }
        if (std::find(doc_.pictures.begin(), doc_.pictures.end(), picture) == doc_.pictures.end())
            doc_.pictures.push_back(picture);
        return picture;
    }

    QImage image(const QString& name)
    {
        const Picture picture = load(name);
        return picture ? picture->frames.front() : QImage();
    }

private:
    // Each name is resolved once per skin: the pass that decodes ahead and the one that
    // loads ask for the same pictures.
    std::optional<QString> pathOf(const QString& name, bool warnings)
    {
        if (name.isEmpty())
            return std::nullopt;
        QString rel = name;
        rel.replace('\\', '/');
        if (rel.startsWith('/') || rel.split('/').contains(QStringLiteral(".."))) {
            if (warnings)
                warn(QStringLiteral("picture outside the skin folder: %1").arg(name));
            return std::nullopt;
        }
        auto known = resolved_.constFind(rel);
        if (known == resolved_.constEnd())
            known = resolved_.insert(rel, beside_.resolve(folder_ + u'/' + rel));
        if (!*known && warnings)
            warn(QStringLiteral("picture missing: %1").arg(name));
        return *known;
    }

    QSize placeOf(const QString& path) const { return places_.value(path); }

    void warn(const QString& text)
    {
        if (warnings_)
            *warnings_ << text;
    }
    QString folder_;
    SkinDocument& doc_;
    QStringList* warnings_;
    ContentResolver beside_;
    QHash<QString, std::optional<QString>> resolved_;
    QHash<QString, QSize> places_;
    QHash<QString, Picture> decoded_;
};

QString stripComment(const QString& value)
{
    // " ; comment" after a value; a ';' inside a caption without a blank before it stays.
    const int at = value.indexOf(QStringLiteral(" ;"));
    return (at >= 0 ? value.left(at) : value).trimmed();
}

// A section as the course's INI reader gives it, read the skins' way.
struct RawSection {
    QString header;
    std::vector<IniEntry> entries;
    QString get(const char* key) const
    {
        for (const IniEntry& e : entries)
            if (e.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
                return stripComment(e.value);
        return {};
    }
};

bool isSkinSection(const RawSection& s)
{
    return s.header.compare(QLatin1String("Skin"), Qt::CaseInsensitive) == 0;
}

// The sections of a skin file; nullopt (and *error set) when it is no skin.
std::optional<std::vector<RawSection>> readSkinSections(const QString& path, QString* error)
{
    QFile f;
    if (QString why; !OpenContentFile(f, path, &why)) {
        if (error)
            *error = QStringLiteral("cannot open: %1").arg(why);
        return std::nullopt;
    }
    constexpr qint64 kMaxSkinText = 4 * 1024 * 1024;
    if (f.size() > kMaxSkinText) {
        if (error)
            *error = QStringLiteral("file too large for a skin");
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    if (bytes.contains('\0')) {
        if (error)
            *error = QStringLiteral("binary data, not a skin");
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);

    std::vector<RawSection> sections;
    for (IniSection& section : IniDocument::parseText(text, IniDocument::Values::AsWritten).sections)
        sections.push_back({std::move(section.name), std::move(section.entries)});

    if (std::none_of(sections.begin(), sections.end(), isSkinSection)) {
        if (error)
            *error = QStringLiteral("no [Skin] section");
        return std::nullopt;
    }
    return sections;
}

// Where the pictures a section names are drawn: the background over the whole design, an
// element's in its rectangle (invalid: an element without one, drawn at its pictures' size).
QSize placeOfSection(const RawSection& s)
{
    if (isSkinSection(s))
        return QSize(800, 600);
    const auto rect = parseRect(s.get("Rect"));
    return rect && !rect->isNull() ? rect->size() : QSize();
}

// The pictures parsing decodes at once: all of them, or with SkinStates::Later all but the
// buttons' hover and pressed artwork.
QStringList picturesDecodedAtOnce(const std::vector<RawSection>& sections, SkinStates states)
{
    QStringList pictures;
    for (const RawSection& s : sections) {
        for (const char* key : {"Background", "Normal", "Hover", "Pressed", "Mask"})
            if (states == SkinStates::Now || (qstrcmp(key, "Hover") != 0 && qstrcmp(key, "Pressed") != 0))
                pictures << s.get(key);
        // Of an animation, the first frame shows at once; the others can follow.
        for (const QString& frame : s.get("Frames").split(',', Qt::SkipEmptyParts)) {
            pictures << frame.trimmed();
            if (states == SkinStates::Later)
                break;
        }
    }
    return pictures;
}

} // namespace

std::optional<SkinDocument> parseSkinFile(const QString& path, QString* error, QStringList* warnings, SkinStates states)
{
    const auto sections = readSkinSections(path, error);
    if (!sections)
        return std::nullopt;

    SkinDocument doc;
    doc.path = path;
    SkinArtwork artwork(QFileInfo(path).absolutePath(), doc, warnings);
    for (const RawSection& s : *sections) {
        const QSize place = placeOfSection(s);
        for (const char* key : {"Background", "Normal", "Hover", "Pressed", "Mask"})
            artwork.notePlace(s.get(key), place);
        for (const QString& frame : s.get("Frames").split(',', Qt::SkipEmptyParts))
            artwork.notePlace(frame.trimmed(), place);
    }
    artwork.decodeAhead(picturesDecodedAtOnce(*sections, states));
    for (const RawSection& s : *sections) {
        if (isSkinSection(s)) {
            doc.background = artwork.image(s.get("Background"));
            const QColor c(s.get("Color"));
            if (c.isValid())
                doc.color = c;
            continue;
        }
        const int space = s.header.indexOf(' ');
        if (space <= 0)
            continue;
        const QString kindWord = s.header.left(space);
        SkinElement e;
        e.name = s.header.mid(space + 1);
        if (kindWord.compare(QLatin1String("Button"), Qt::CaseInsensitive) == 0)
            e.kind = SkinElement::Button;
        else if (kindWord.compare(QLatin1String("Region"), Qt::CaseInsensitive) == 0)
            e.kind = SkinElement::Region;
        else if (kindWord.compare(QLatin1String("Animation"), Qt::CaseInsensitive) == 0)
            e.kind = SkinElement::Animation;
        else
            continue;
        const QString rectText = s.get("Rect");
        if (auto r = parseRect(rectText))
            e.rect = *r;
        else if (!rectText.isEmpty() && warnings)
            *warnings << QStringLiteral("bad Rect for %1: %2").arg(e.name, rectText);
        e.normal = artwork.image(s.get("Normal"));
        if (states == SkinStates::Now) {
            e.hover = artwork.load(s.get("Hover"));
            e.pressed = artwork.load(s.get("Pressed"));
        } else {
            e.hover = artwork.later(s.get("Hover"));
            e.pressed = artwork.later(s.get("Pressed"));
        }
        const Picture mask = artwork.load(s.get("Mask"));
        e.mask = mask ? mask->frames.front() : QImage();
        // The mask's own size, which its decoded image may be smaller than.
        if (e.rect.isNull() && mask)
            e.rect = QRect(0, 0, std::min(mask->size.width(), kSkinCoordinateLimit),
                           std::min(mask->size.height(), kSkinCoordinateLimit));
        e.caption = s.get("Caption");
        const QColor cc(s.get("CaptionColor"));
        if (cc.isValid())
            e.captionColor = cc;
        e.captionSize = std::clamp(s.get("CaptionSize").toInt(), 0, 600);
        for (const QString& frame : s.get("Frames").split(',', Qt::SkipEmptyParts)) {
            if (states == SkinStates::Later && !e.frames.empty()) {
                if (PictureOnDemand later = artwork.later(frame.trimmed()); later.pending())
                    e.frames.push_back(std::move(later));
                continue;
            }
            if (Picture img = artwork.load(frame.trimmed()))
                e.frames.push_back(std::move(img));
        }
        bool ok = false;
        const int interval = s.get("Interval").toInt(&ok);
        if (ok && interval > 0)
            e.interval = std::min(interval, 60000);
        const int loops = s.get("Loops").toInt(&ok);
        if (ok && loops > 0)
            e.loops = std::min(loops, 1000);
        doc.elements.push_back(std::move(e));
    }
    return doc;
}

} // namespace course
