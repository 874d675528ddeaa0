#include "shell/content/ContentPaths.h"

#include "shell/screens/Globals.h"

#include <QDir>
#include <QDirIterator>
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
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString folded(const QString& name) { return name.toCaseFolded(); }

} // namespace

void ContentResolver::setDataRoot(const QString& dataRoot)
{
    QString root = withSlashes(dataRoot);
    while (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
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
    canonicalRoot_.clear();
}

bool ContentResolver::isAllowedOutside(const QString& contentPath) const
{
    return !allowedOutside_.isEmpty()
        && (contentPath == allowedOutside_ || withSlashes(contentPath) == withSlashes(allowedOutside_));
}

std::optional<QStringList> ContentResolver::relativeComponents(const QString& contentPath) const
{
    if (root_.isEmpty())
        return std::nullopt;
    const QString path = withSlashes(contentPath);
    QString rest;
    if (path == root_) {
        // the root itself
    } else {
        const QString prefix = root_.endsWith(u'/') ? root_ : root_ + u'/';
        if (!path.startsWith(prefix))
            return std::nullopt;
        rest = path.mid(prefix.size());
    }
    QStringList components;
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..")
            return std::nullopt; // never walk upwards, not even back into the root
        if (part == u".")
            continue;
        components.append(part);
    }
    return components;
}

ContentResolver::Listing& ContentResolver::listing(const QString& folder) const
{
    auto it = listings_.find(folder);
    if (it != listings_.end())
        return *it;
    Listing entries;
    // The directory entry's own type tells links apart: no stat per entry.
    QDirIterator dir(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (dir.hasNext()) {
        dir.next();
        const QString name = dir.fileName();
        entries.names[folded(name)].append(name);
        if (dir.fileInfo().isSymLink())
            entries.links.insert(name);
    }
    for (QStringList& sameFold : entries.names)
        std::sort(sameFold.begin(), sameFold.end()); // a fixed choice among case variants
    return *listings_.insert(folder, std::move(entries));
}

std::optional<QString> ContentResolver::matchEntry(const QString& folder, const QString& name) const
{
    Listing& entries = listing(folder);
    const QString key = folded(name);
    std::optional<QString> found;
    auto it = entries.names.constFind(key);
    if (it != entries.names.constEnd() && !it->isEmpty()) {
        found = it->contains(name) ? name : it->first();
    } else if (QFileInfo(joinPath(folder, name)).exists()) {
        // Not in the cached listing: a file created since with this exact spelling is still
        // found (one stat, no rescan of the folder).
        entries.names[key].append(name);
        if (QFileInfo(joinPath(folder, name)).isSymLink())
            entries.links.insert(name);
        found = name;
    }
    if (found && entries.links.contains(*found)
        && !isUnderCanonicalRoot(QFileInfo(joinPath(folder, *found)).canonicalFilePath()))
        return std::nullopt;
    return found;
}

QString ContentResolver::canonicalRoot() const
{
    if (canonicalRoot_.isEmpty() && !root_.isEmpty())
        canonicalRoot_ = QFileInfo(root_).canonicalFilePath();
    return canonicalRoot_;
}

bool ContentResolver::isUnderCanonicalRoot(const QString& canonicalPath) const
{
    const QString root = canonicalRoot();
    if (root.isEmpty() || canonicalPath.isEmpty())
        return false;
    if (canonicalPath == root)
        return true;
    return canonicalPath.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

std::optional<QString> ContentResolver::resolve(const QString& contentPath) const
{
    if (isAllowedOutside(contentPath)) {
        if (QFileInfo::exists(allowedOutside_))
            return allowedOutside_;
        return std::nullopt;
    }
    const auto components = relativeComponents(contentPath);
    if (!components)
        return std::nullopt;
    QString current = root_;
    for (const QString& component : *components) {
        const auto actual = matchEntry(current, component);
        if (!actual)
            return std::nullopt;
        current = joinPath(current, *actual);
    }
    // Every link listed on the way was followed only where it stays inside the tree
    // (matchEntry). The entry itself is looked at again: it may have been deleted, or
    // become a link, since its folder was listed. Resolving the whole path again would
    // cost a system call per folder, for every picture a screen shows.
    const QFileInfo found(current);
    if (!found.exists() || (found.isSymLink() && !isUnderCanonicalRoot(found.canonicalFilePath())))
        return std::nullopt;
    return current;
}

std::optional<QString> ContentResolver::resolveForWriting(const QString& contentPath) const
{
    if (isAllowedOutside(contentPath))
        return allowedOutside_;
    const auto components = relativeComponents(contentPath);
    if (!components)
        return std::nullopt;
    QString current = root_;
    QString deepestExisting = root_;
    bool existing = true;
    for (const QString& component : *components) {
        if (existing) {
            if (const auto actual = matchEntry(current, component)) {
                current = joinPath(current, *actual);
                deepestExisting = current;
                continue;
            }
            // Something is there that may not be followed (a link out): never write
            // through it.
            if (listing(current).names.contains(folded(component)))
                return std::nullopt;
            existing = false;
        }
        current = joinPath(current, component); // not there yet: as written
    }
    if (canonicalRoot().isEmpty())
        return current; // no tree yet, so no link inside it either
    const QFileInfo deepest(deepestExisting);
    const QString canonical = deepest.canonicalFilePath();
    if (canonical.isEmpty() && deepest.isSymLink())
        return std::nullopt; // a dangling link: writing would create its target
    if (!canonical.isEmpty() && !isUnderCanonicalRoot(canonical))
        return std::nullopt;
    return current;
}

bool ContentResolver::leadsOutOfRoot(const QString& contentPath) const
{
    if (resolve(contentPath))
        return false;
    const auto components = relativeComponents(contentPath);
    if (!components)
        return false;
    // Walk again without the link rule: is something there after all?
    QString current = root_;
    for (const QString& component : *components) {
        const auto& names = listing(current).names;
        const auto it = names.constFind(folded(component));
        if (it == names.constEnd() || it->isEmpty())
            return false;
        current = joinPath(current, it->contains(component) ? component : it->first());
    }
    return QFileInfo::exists(current);
}

ContentResolver& contentResolver()
{
    static ContentResolver resolver;
    static QString followedDataRoot;
    static bool initialised = false;
    if (!initialised || followedDataRoot != DataRoot) {
        initialised = true;
        followedDataRoot = DataRoot;
        resolver.setDataRoot(DataRoot);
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
    if (const auto& watcher = requestWatcher())
        watcher(contentPath);
    return contentResolver().resolve(contentPath).value_or(QString());
}

} // namespace course
