// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/IniFile.h"

#include "shell/content/ContentPaths.h"
#include "shell/content/ContentRoot.h"
#include "shell/content/Cp1256.h"
#include "platform/ContentFile.h"
#include "platform/Logging.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <map>

// The rules of the Windows profile reader that the content files were written for:
//  - A line ends at CR LF, LF or CR.
//  - A section header is "[name]", blanks allowed around it and inside the brackets; text
//    after the "]" is ignored. Lines before the first header belong to no section.
//  - A key line holds "="; the key is the text before the FIRST "=", the value the text
//    after it, both without surrounding blanks and tabs. A line without "=" is no key.
//  - A value enclosed in a pair of double (or single) quotation marks loses them.
//  - A value is cut to its first 299 characters (the 300-character buffer of the original
//    lookup), and a NUL character ends it.
//  - Section and key names match without regard to ASCII letter case; for duplicates the
//    first section and, within it, the first key win.
//
// Encoding: the content is written in code page 1256 (Arabic Windows). A file starting
// with a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark is read in that encoding. A file
// without one that is valid UTF-8 AND holds at least one multi-byte sequence is read as
// UTF-8 (authors editing the content on Linux write UTF-8; such byte runs are very unlikely
// in real cp1256 Arabic text). Everything else is code page 1256.

namespace course {

namespace {

constexpr qsizetype kMaxValueLength = 299;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmedBlanks(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

QString asciiLower(QStringView s)
{
    QString out = s.toString();
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
}

bool equalsAsciiIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

QString valueOf(QStringView raw)
{
    QStringView v = trimmedBlanks(raw);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    if (v.size() > kMaxValueLength) {
        v = v.left(kMaxValueLength);
        if (v.back().isHighSurrogate())
            v.chop(1); // never end on half a character
    }
    const qsizetype nul = v.indexOf(QChar(0));
    if (nul >= 0)
        v = v.left(nul);
    return v.toString();
}

// Strict UTF-8 check (no overlong forms, no surrogates, nothing above U+10FFFF).
// Returns true when bytes are valid UTF-8 and hold at least one multi-byte sequence.
bool isUtf8WithMultiByte(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool multiByte = false;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k < length; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        multiByte = true;
        i += length;
    }
    return multiByte;
}

QString decodeUtf16(const char* data, qsizetype size, bool bigEndian)
{
    const qsizetype units = size / 2; // an odd last byte is dropped
    QString text(units, Qt::Uninitialized);
    QChar* out = text.data();
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char a = p[2 * i];
        const unsigned char b = p[2 * i + 1];
        out[i] = QChar(char16_t(bigEndian ? (a << 8 | b) : (b << 8 | a)));
    }
    return text;
}

// A parsed file plus lower-cased lookup tables (first occurrence wins), so that a lookup
// costs no scan of the file.
struct CachedFile {
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds where available
    qint64 changed = 0;
    quint64 inode = 0;
    IniDocument document;
    QHash<QString, qsizetype> sectionIndex; // lower-cased name -> index
    // (section index, lower-cased key) -> entry index: one table for the whole file, so
    // memory follows the file's size however many sections it has.
    QHash<std::pair<qsizetype, QString>, qsizetype> keyIndex;
};

bool sameStamp(const CachedFile& cached, const ContentFile& file)
{
    return cached.size == file.size() && cached.modified == file.modifiedNs() && cached.changed == file.changedNs()
        && cached.inode == file.inode();
}

// The files already reported: each problem is told once per path.
struct IniWarnings {
    QSet<QString> tooLarge, missing;
};
IniWarnings& warnings()
{
    static IniWarnings w;
    return w;
}

std::map<QString, CachedFile>& fileCache()
{
    static std::map<QString, CachedFile> cache;
    return cache;
}

void buildIndex(CachedFile& file)
{
    const auto& sections = file.document.sections;
    file.sectionIndex.clear();
    file.keyIndex.clear();
    for (qsizetype s = 0; s < qsizetype(sections.size()); ++s) {
        const auto& entries = sections[s].entries;
        for (qsizetype e = 0; e < qsizetype(entries.size()); ++e) {
            auto key = std::pair(s, asciiLower(entries[e].key));
            if (!file.keyIndex.contains(key)) // the first key of a name wins
                file.keyIndex.insert(std::move(key), e);
        }
    }
    // QHash::insert replaces: walk backwards so that the first section of a name wins.
    for (qsizetype s = qsizetype(sections.size()) - 1; s >= 0; --s)
        file.sectionIndex.insert(asciiLower(sections[s].name), s);
}

const CachedFile* cachedFile(const QString& path)
{
    auto& cache = fileCache();
    auto it = cache.find(path);
    // Stamp and text from one descriptor: what is read is what was looked at.
    ContentFile content(path);
    if (!content.isOpen()) {
        cache.erase(path);
        return nullptr;
    }
    if (it != cache.end() && sameStamp(it->second, content))
        return &it->second;
    if (content.size() > kMaxIniFileBytes) {
        QSet<QString>& warned = warnings().tooLarge;
        if (!warned.contains(path) && warned.size() < 256) {
            warned.insert(path);
            qCWarning(lcContent) << "INI file too large, not read:" << path << content.size() << "bytes";
        }
        cache.erase(path);
        return nullptr;
    }
    // The screens use a handful of small files; should the cache grow past a few
    // megabytes of text, start afresh rather than hold every file ever read.
    constexpr qint64 kMaxCachedBytes = kMaxIniFileBytes;
    qint64 cachedBytes = content.size();
    for (const auto& [cachedPath, entry] : cache)
        if (cachedPath != path)
            cachedBytes += entry.size;
    if (cachedBytes > kMaxCachedBytes)
        cache.clear();

    QFile file;
    if (!content.handTo(file)) {
        qCWarning(lcContent) << "cannot read INI file" << path << file.errorString();
        cache.erase(path);
        return nullptr;
    }
    // Never more than the cap, even if the file grew since it was looked at.
    const QByteArray bytes = file.read(kMaxIniFileBytes + 1);
    if (bytes.size() > kMaxIniFileBytes) {
        cache.erase(path);
        return nullptr;
    }
    CachedFile& entry = cache[path];
    entry.size = content.size();
    entry.modified = content.modifiedNs();
    entry.changed = content.changedNs();
    entry.inode = content.inode();
    entry.document = IniDocument::parse(bytes);
    buildIndex(entry);
    return &entry;
}

} // namespace

const IniSection* IniDocument::section(const QString& name) const
{
    for (const IniSection& s : sections)
        if (equalsAsciiIgnoringCase(s.name, name))
            return &s;
    return nullptr;
}

QString IniDocument::value(const QString& sectionName, const QString& key) const
{
    const IniSection* s = section(sectionName);
    if (!s)
        return QString();
    for (const IniEntry& e : s->entries)
        if (equalsAsciiIgnoringCase(e.key, key))
            return e.value;
    return QString();
}

QString IniDocument::decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes.constData() + 2, bytes.size() - 2, false);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes.constData() + 2, bytes.size() - 2, true);
    if (isUtf8WithMultiByte(bytes))
        return QString::fromUtf8(bytes);
    return decodeCp1256(bytes);
}

IniDocument IniDocument::parse(const QByteArray& bytes)
{
    return parseText(decode(bytes));
}

IniDocument IniDocument::parseText(const QString& text, Values values)
{
    IniDocument doc;
    const QStringView all(text);
    IniSection* current = nullptr; // null before the first header
    qsizetype pos = 0;
    const qsizetype n = all.size();
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && all[end] != u'\n' && all[end] != u'\r')
            ++end;
        const QStringView line = trimmedBlanks(all.mid(pos, end - pos));
        // Next line: CR LF counts as one ending, CR or LF alone as one each.
        pos = end;
        if (pos < n && all[pos] == u'\r')
            ++pos;
        if (pos < n && all[pos] == u'\n')
            ++pos;

        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            if (close > 0) {
                doc.sections.push_back({trimmedBlanks(line.mid(1, close - 1)).toString(), {}});
                current = &doc.sections.back();
                continue;
            }
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || !current)
            continue;
        current->entries.push_back(
            {trimmedBlanks(line.left(eq)).toString(),
             values == Values::Profile ? valueOf(line.mid(eq + 1)) : trimmedBlanks(line.mid(eq + 1)).toString()});
    }
    return doc;
}

const IniDocument& cachedIniDocument(const QString& fileSystemPath)
{
    static const IniDocument empty;
    const CachedFile* file = cachedFile(fileSystemPath);
    return file ? file->document : empty;
}

void clearIniCache()
{
    fileCache().clear();
}

void ForgetIniWarnings() { warnings() = {}; }

namespace {
// Resolving a content path walks the tree and canonicalises it; the screens ask for the
// same few files over and over, so remember where each one was found. The file itself is
// still looked at on every lookup (cachedFile), which also notices a file that went away.
QString resolvedIniPath(const QString& file)
{
    struct Memo {
        quint64 generation = 0;
        QString contentRoot;
        QHash<QString, QString> paths;
    };
    static Memo memo;
    ContentResolver& resolver = contentResolver();
    if (memo.generation != resolver.generation() || memo.contentRoot != DataRoot) {
        memo.paths.clear();
        memo.generation = resolver.generation();
        memo.contentRoot = DataRoot;
    }
    if (auto it = memo.paths.constFind(file); it != memo.paths.constEnd())
        return *it;
    const QString path = ResolveContentPath(file);
    if (!path.isEmpty() && memo.paths.size() < 4096)
        memo.paths.insert(file, path);
    return path;
}

void forgetResolvedIniPaths() { contentResolver().clearCache(); }
} // namespace

QString ReadIniString(const QString& section, const QString& key, const QString& file)
{
    QString path = resolvedIniPath(file);
    if (path.isEmpty()) {
        QSet<QString>& warned = warnings().missing;
        if (!warned.contains(file)) {
            warned.insert(file);
            qCWarning(lcContent) << "INI file not found:" << file;
        }
        return QString();
    }
    const CachedFile* cached = cachedFile(path);
    if (!cached) {
        // Gone from where it was found: look again, it may have moved or changed case.
        forgetResolvedIniPaths();
        path = ResolveContentPath(file);
        cached = path.isEmpty() ? nullptr : cachedFile(path);
        if (!cached)
            return QString();
    }
    const auto s = cached->sectionIndex.constFind(asciiLower(section));
    if (s == cached->sectionIndex.constEnd())
        return QString();
    const auto k = cached->keyIndex.constFind(std::pair(*s, asciiLower(key)));
    if (k == cached->keyIndex.constEnd())
        return QString();
    return cached->document.sections[*s].entries[*k].value;
}

} // namespace course
