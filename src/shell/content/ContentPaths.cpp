// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/ContentPaths.h"

#include "platform/ContentFile.h"
#include "shell/content/ContentRoot.h"

#include <QFileInfo>
#include <algorithm>

namespace course {

namespace {

QString withSlashes(const QString& path)
{
    QString s = path;
    s.replace(u'\\', u'/');
    return s;
}

QString joinPath(const QString& folder, const QString& name)
{
    // Avoids a doubled slash when the folder is "/": "/" and "Data" give "/Data".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// Case folding puts "SOUND", "Sound" and "sound" under one listing key.
QString folded(const QString& name) { return name.toCaseFolded(); }

} // namespace

void ContentResolver::setDataRoot(const QString& dataRoot)
{
    QString root = withSlashes(dataRoot);
    // Backslashes become slashes first, then trailing slashes go, keeping a lone "/":
    // "/opt/c/Arabic\" becomes "/opt/c/Arabic".
    while (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
    // Setting the same root keeps the cache; a new root bumps the generation and drops all
    // listings.
    if (root != root_) {
        root_ = root;
        clearCache();
    }
}

void ContentResolver::setAllowedOutside(const QString& fileSystemPath)
{
    allowedOutside_ = fileSystemPath;
}

QString ContentResolver::rootFolder() const { return root_; }

void ContentResolver::clearCache()
{
    ++generation_;
    listings_.clear();
}

bool ContentResolver::isAllowedOutside(const QString& contentPath) const
{
    // Matched as written or with backslashes turned to slashes, so either spelling of the
    // recording path is accepted.
    return !allowedOutside_.isEmpty()
        && (contentPath == allowedOutside_ || withSlashes(contentPath) == withSlashes(allowedOutside_));
}

std::optional<QStringList> ContentResolver::relativeComponents(const QString& contentPath) const
{
    // With no root set, nothing resolves.
    if (root_.isEmpty())
        return std::nullopt;
    const QString path = withSlashes(contentPath);
    QString rest;
    if (path == root_) {
        // the root itself
    } else {
        // The root itself is matched with its exact case; only the components after it are matched
        // without case. Root "/a/Arabic" and "/a/Arabic/Data/SOUND" give ["Data", "SOUND"], while
        // "/a/ArabicX/..." fails the prefix.
        const QString prefix = root_.endsWith(u'/') ? root_ : root_ + u'/';
        if (!path.startsWith(prefix))
            return std::nullopt;
        rest = path.mid(prefix.size());
    }
    QStringList components;
    // Empty parts from doubled separators are skipped and "." parts dropped.
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..")
            return std::nullopt; // never walk upwards, not even back into the root
        if (part == u".")
            continue;
        components.append(part);
    }
    return components;
}

ContentResolver::Listing& ContentResolver::listing(const QString& folder, const TreeWalk::Identity& identity,
                                                   const TreeWalk& walk) const
{
    auto it = listings_.find(folder);
    // A cached listing is reused only while the identity says it is the same folder; otherwise the
    // folder is listed again and the new listing replaces the old one under that key.
    if (it != listings_.end() && it->identity.sameFolder(identity))
        return *it;
    Listing entries;
    entries.identity = identity;
    for (const QString& name : walk.names())
        entries.names[folded(name)].append(name);
    for (QStringList& sameFold : entries.names)
        std::sort(sameFold.begin(), sameFold.end()); // a fixed choice among case variants
    return *listings_.insert(folder, std::move(entries));
}

ContentResolver::Walked ContentResolver::walk(const QStringList& components) const
{
    bool relisted = false;
    for (;;) {
        TreeWalk tree(root_);
        // If the root cannot be opened the walk starts as Missing, and the components are only
        // appended as written.
        Walked walked{tree.isOpen() ? TreeWalk::Step::Found : TreeWalk::Step::Missing, root_, false};
        bool again = false;
        qsizetype i = 0;
        for (; i < components.size() && walked.step == TreeWalk::Step::Found; ++i) {
            const TreeWalk::Identity identity = tree.identity();
            Listing& entries = listing(walked.path, identity, tree);
            const QString& name = components[i];
            const auto it = entries.names.constFind(folded(name));
            walked.listed = it != entries.names.constEnd() && !it->isEmpty();
            // Not listed: a file created since with this exact spelling is still found.
            const QString actual = walked.listed ? (it->contains(name) ? name : it->first()) : name;
            // Every component but the last must be entered as a folder; the last is only looked
            // at.
            walked.step = i + 1 < components.size() ? tree.enter(actual) : tree.look(actual);
            // At most one relisting per walk: after dropping the stale listing, the whole walk
            // restarts from the root.
            if (walked.step == TreeWalk::Step::Missing && walked.listed && !relisted
                && identity.modifiedNs != entries.identity.modifiedNs) {
                // Gone since its folder was listed (renamed, another case): list it afresh.
                listings_.remove(walked.path);
                relisted = again = true;
                break;
            }
            // A name found on disk but absent from the listing is added, so later lookups in
            // another case also reach it.
            if (walked.step == TreeWalk::Step::Found && !walked.listed)
                entries.names[folded(name)].append(name);
            // The failing component is joined too before the loop ends, because ++i runs before
            // the condition is tested again.
            walked.path = joinPath(walked.path, actual);
        }
        if (again)
            continue;
        // The components after the failing one are appended as written, so resolveForWriting gets
        // a full path.
        for (; i < components.size(); ++i)
            walked.path = joinPath(walked.path, components[i]);
        return walked;
    }
}

std::optional<QString> ContentResolver::resolve(const QString& contentPath) const
{
    if (isAllowedOutside(contentPath)) {
        // The allowed outside path skips the walk and resolves only if it exists now.
        if (QFileInfo::exists(allowedOutside_))
            return allowedOutside_;
        return std::nullopt;
    }
    const auto components = relativeComponents(contentPath);
    if (!components)
        return std::nullopt;
    // Every step is taken on the tree as it is now: a link is followed only where it stays
    // inside, whatever the listings remember.
    const Walked walked = walk(*components);
    // OutOfTree and every other step that is not Found resolve to nothing, like Missing does.
    if (walked.step != TreeWalk::Step::Found)
        return std::nullopt;
    return walked.path;
}

std::optional<QString> ContentResolver::resolveForWriting(const QString& contentPath) const
{
    if (isAllowedOutside(contentPath))
        return allowedOutside_;
    const auto components = relativeComponents(contentPath);
    if (!components)
        return std::nullopt;
    const Walked walked = walk(*components);
    switch (walked.step) {
    case TreeWalk::Step::Found: return walked.path; // existing: its real name
    case TreeWalk::Step::Missing:
        // Something is there that may not be followed (a dangling link): never write
        // through it. What is not there yet is written as named.
        if (walked.listed)
            return std::nullopt;
        // For example, "Data\New\x.wav" with no folder New gives root/Data/New/x.wav; no folder is
        // created here.
        return walked.path;
    // A step that leads out of the tree is never written through.
    default: return std::nullopt;
    }
}

bool ContentResolver::leadsOutOfRoot(const QString& contentPath) const
{
    if (isAllowedOutside(contentPath))
        return false;
    const auto components = relativeComponents(contentPath);
    // A path that is not under the root counts as not leading out.
    if (!components)
        return false;
    const Walked walked = walk(*components);
    // Something is there after all, beyond the link.
    return walked.step == TreeWalk::Step::OutOfTree && QFileInfo::exists(walked.path);
}

ContentResolver& contentResolver()
{
    static ContentResolver resolver;
    static QString followedDataRoot;
    static bool initialised = false;
    // DataRoot is compared on every call; when the global changes, the resolver and the content
    // file root follow it.
    if (!initialised || followedDataRoot != DataRoot) {
        initialised = true;
        followedDataRoot = DataRoot;
        resolver.setDataRoot(DataRoot);
        // Given the normalised folder, without the trailing separator.
        SetContentFileRoot(resolver.rootFolder());
    }
    return resolver;
}

namespace {
std::function<void(const QString&)>& requestWatcher()
{
    static std::function<void(const QString&)> watcher;
    return watcher;
}
} // namespace

void WatchContentRequests(std::function<void(const QString& contentPath)> watcher) { requestWatcher() = std::move(watcher); }

QString ResolveContentPath(const QString& contentPath)
{
    // The watcher sees every request before it is resolved, whether it is found or not.
    if (const auto& watcher = requestWatcher())
        watcher(contentPath);
    // A missing path gives an empty string.
    return contentResolver().resolve(contentPath).value_or(QString());
}

} // namespace course
