// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The INI lookup behind every data file of the content tree, with the behaviour of the
// Windows profile reader the content was written for (see IniFile.cpp for the rules).
#include <QString>
#include <QStringList>
#include <vector>

namespace course {

struct IniEntry {
    QString key;   // as written (case kept)
    QString value; // trimmed, quotes removed, cut to 299 characters
};

struct IniSection {
    QString name; // as written (case kept)
    std::vector<IniEntry> entries;
};

// One parsed file. Lines before the first section belong to no section and are dropped.
struct IniDocument {
    std::vector<IniSection> sections;

    // Case-insensitive (ASCII) lookups; the first matching section/key wins.
    const IniSection* section(const QString& name) const;
    QString value(const QString& section, const QString& key) const; // "" when missing

    // Decodes bytes (code page 1256, or UTF-8/UTF-16 as described in IniFile.cpp) and parses.
    static IniDocument parse(const QByteArray& bytes);
    // Values as the data files take them (quotes removed, cut to 299 characters), or as
    // written (trimmed only: the skins).
    enum class Values { Profile, AsWritten };
    static IniDocument parseText(const QString& text, Values values = Values::Profile);
    static QString decode(const QByteArray& bytes);
};

// A content INI is a few kilobytes; a larger file than this is refused as unreadable
// (logged), so a hostile one cannot take the memory of the machine.
inline constexpr qint64 kMaxIniFileBytes = 2 * 1024 * 1024;

// Parsed files, cached by file-system path; a file whose size or modification time
// changed is parsed again. Returns an empty document for a missing, unreadable or too
// large file.
const IniDocument& cachedIniDocument(const QString& fileSystemPath);
void clearIniCache();
// Tells every missing or too large file again, as at program start.
void ForgetIniWarnings();

// ReadIniString(section, key, file): file is a full content path (DataRoot & "Data\..."),
// resolved through the content resolver. Anything missing gives "".
QString ReadIniString(const QString& section, const QString& key, const QString& file);

} // namespace course
