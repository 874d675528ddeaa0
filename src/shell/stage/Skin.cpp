// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/Skin.h"

#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"
#include "platform/Logging.h"

#include <QFileInfo>
#include <QHash>

namespace course {

namespace {
struct CachedSkin {
    QDateTime modified;
    qint64 size = -1;
    std::weak_ptr<const SkinDocument> document;
};
}

std::shared_ptr<const SkinDocument> LoadSkinDocument(const QString& contentPath)
{
    const QString path = ResolveContentPath(contentPath);
    if (path.isEmpty()) {
        qCWarning(lcSkin) << "skin missing:" << contentPath;
        return nullptr;
    }
    // Screens re-apply their skin at every load: parse each file once while anything holds
    // it (a screen, or the skins decoded ahead of need). Held weakly, so that a skin visited
    // once is given back when the child has moved on, instead of staying for the whole day.
    static QHash<QString, CachedSkin> cache;
    const QFileInfo info(path);
    CachedSkin& entry = cache[path];
    if (auto held = entry.document.lock(); held && entry.modified == info.lastModified() && entry.size == info.size())
        return held;
    QString error;
    QStringList warnings;
    // A screen shows without its buttons' hover and pressed artwork, which follows in
    // idle time or when the pointer first comes.
    auto parsed = parseSkinFile(path, &error, &warnings, SkinStates::Later);
    for (const QString& w : warnings)
        qCWarning(lcSkin) << contentPath << ":" << w;
    if (!parsed) {
        qCWarning(lcSkin) << "skin cannot be parsed:" << contentPath << error;
        cache.remove(path);
        return nullptr;
    }
    entry.modified = info.lastModified();
    entry.size = info.size();
    auto document = std::make_shared<const SkinDocument>(std::move(*parsed));
    entry.document = document;
    return document;
}

void SkinState::load(const QString& skinFile)
{
    file = DataRoot + QStringLiteral("Skn\\") + skinFile;
    animation.clear();
    hoverElement.clear();
    pressedElement.clear();
    document = LoadSkinDocument(file);
}

void SkinState::setOutline(const QString& element)
{
    outlineElement = element;
    if (document && !document->element(element))
        qCWarning(lcSkin) << file << "has no element" << element;
}

void SkinState::startAnimation(const QString& element, qint64 nowMs)
{
    const SkinElement* e = document ? document->element(element) : nullptr;
    if (!e || e->kind != SkinElement::Animation || e->frames.empty()) {
        qCWarning(lcSkin) << file << "has no animation" << element;
        return;
    }
    animation = element;
    animationStartMs = nowMs;
}

bool SkinState::animationRunning(qint64 nowMs)
{
    if (animation.isEmpty() || !document)
        return false;
    const SkinElement* e = document->element(animation);
    if (!e || e->frames.empty()) {
        animation.clear();
        return false;
    }
    const qint64 length = qint64(e->frames.size()) * std::max(1, e->interval) * std::max(1, e->loops);
    if (nowMs - animationStartMs >= length) {
        animation.clear();
        return false;
    }
    return true;
}

void ApplySkin(SkinState& skin, const QString& file, Screen&)
{
    skin.load(file);
    skin.setOutline(QStringLiteral("SkinFreeForm Object"));
}

} // namespace course
