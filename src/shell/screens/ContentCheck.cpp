// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/ContentCheck.h"

#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"
#include "platform/ContentFile.h"
#include "platform/Logging.h"
#include "shell/content/NumberText.h"
#include "shell/content/SkinFile.h"
#include "shell/content/Picture.h"
#include "platform/WavInfo.h"
#include "shell/content/ContentRoot.h"
#include "shell/screens/Navigator.h"

#include <QFile>
#include <QFileInfo>
#include <map>

namespace course {

namespace {

// One line of the report per distinct file: the need it is checked as, with skin elements merged
// from every requester, and the screens that ask for it in order of first request.
struct Merged {
    ContentNeed need;
    QStringList screens;
};

// Reads at most the first n bytes. When the file cannot be opened the result is empty, so the
// signature checks below fail with their own message.
QByteArray head(const QString& path, int n)
{
    QFile f;
    return OpenContentFile(f, path) ? f.read(n) : QByteArray();
}

// Why a present file cannot be used, or "" when it can.
QString decodeProblem(const ContentNeed& need, const QString& path, QStringList* missingElements)
{
    // What is no regular file (a named pipe would stall every reader) is named as such.
    if (need.kind != ContentNeed::Folder)
        if (const ContentFile file(path); !file.isOpen()) return file.error();
    switch (need.kind) {
    case ContentNeed::Ini: {
        QFile f;
        if (!OpenContentFile(f, path)) return QStringLiteral("unreadable");
        // The size is checked before readAll, so an oversized data file is refused without being
        // read into memory.
        if (f.size() > kMaxIniFileBytes) return QStringLiteral("too large for a data file (%1 bytes)").arg(f.size());
        const QByteArray bytes = f.readAll();
        // A file of only whitespace counts as empty.
        if (bytes.trimmed().isEmpty()) return QStringLiteral("empty");
        if (IniDocument::parse(bytes).sections.empty()) return QStringLiteral("no section");
        return {};
    }
    case ContentNeed::Wav: {
        // The course refuses to play exactly what readSoundHeader refuses; the rest plays.
        QString why;
        // Two levels: a header that readSoundHeader refuses, and a header it accepts but
        // soundHeaderProblem still faults. Any non-empty text returned here counts as undecodable
        // in checkContentNeeds.
        if (!readSoundHeader(path, &why))
            return QStringLiteral("not a usable sound (%1)").arg(why);
        const QString problem = soundHeaderProblem(path);
        return problem.isEmpty() ? QString() : QStringLiteral("a sound that plays in part only (%1)").arg(problem);
    }
    case ContentNeed::Picture: {
        QString why;
        return DecodePictureFile(path, &why) ? QString() : QStringLiteral("not a picture (%1)").arg(why);
    }
    case ContentNeed::Skin: {
        QString error;
        QStringList warnings;
        const auto skin = parseSkinFile(path, &error, &warnings);
        // A failed parse and any warning both make the skin undecodable. Missing elements are not
        // a decode problem: they go back through missingElements, and the caller counts them as
        // missing.
        if (!skin) return error.isEmpty() ? QStringLiteral("not a skin") : error;
        if (!warnings.isEmpty()) return warnings.join(QStringLiteral("; "));
        for (const QString& name : need.skinElements)
            if (!skin->element(name)) missingElements->append(name);
        return {};
    }
    case ContentNeed::Video: {
        const QByteArray h = head(path, 12);
        // The RIFF layout: "RIFF" in bytes 0-3 and "AVI " in bytes 8-11. Bytes 4-7, the chunk
        // size, are not examined, and a file shorter than 12 bytes fails.
        return h.size() == 12 && h.startsWith("RIFF") && h.mid(8, 4) == "AVI " ? QString() : QStringLiteral("not an AVI film");
    }
    case ContentNeed::Movie: {
        const QByteArray h = head(path, 3);
        // The three SWF signatures: uncompressed, zlib-compressed and LZMA-compressed.
        return h == "FWS" || h == "CWS" || h == "ZWS" ? QString() : QStringLiteral("not a Flash movie");
    }
    case ContentNeed::Folder:
        // Folders skip the ContentFile test above, so this is the only check they get.
        return QFileInfo(path).isDir() ? QString() : QStringLiteral("not a folder");
    }
    return {};
}

} // namespace

ContentCheckSummary checkContentNeeds(const QString& contentDir, const std::vector<ScreenNeeds>& screens, QTextStream& out)
{
    // Declarations and lookups read the global DataRoot, so it is switched to the checked tree for
    // the run and restored at the end.
    const QString savedRoot = DataRoot;
    DataRoot = DataRootFor(FindProgramFolder(contentDir, contentDir));
    // Both caches are cleared so that paths resolved and data files parsed under the previous root
    // do not answer for the checked tree.
    contentResolver().clearCache();
    clearIniCache();

    // One line per file, however many screens ask for it (skins: the elements of all).
    std::map<QString, Merged> files;
    for (const ScreenNeeds& s : screens)
        for (const ContentNeed& n : s.needs) {
            // The key is the lower-cased path, so "Data\A.wav" and "data\a.WAV" make one line. The
            // std::map also sorts the report by this key.
            Merged& m = files[n.path.toLower()];
            // The first request for a file fixes its kind and spelling. A later request for the
            // same path with another kind is not checked separately.
            if (m.screens.isEmpty()) m.need = n;
            for (const QString& e : n.skinElements)
                if (!m.need.skinElements.contains(e)) m.need.skinElements.append(e);
            // Example: screens A and B both ask for "Skn\x" with elements {Back} and {Back, Exit}.
            // The result is one line with elements Back and Exit, and "A, B" as the screens.
            if (!m.screens.contains(s.screen)) m.screens.append(s.screen);
        }

    ContentCheckSummary sum;
    out << "Content root: " << contentResolver().rootFolder() << "\n";
    // Each file lands in exactly one count, so the four counts always add up to files.size().
    for (const auto& [key, m] : files) {
        const QString who = m.screens.join(QStringLiteral(", "));
        const auto found = contentResolver().resolve(DataRoot + m.need.path);
        if (!found) {
            // An unresolved path is reported as linked out rather than missing when it leads out
            // of the root through a link.
            if (contentResolver().leadsOutOfRoot(DataRoot + m.need.path)) {
                ++sum.linkedOut;
                out << "LINKED OUT   " << m.need.path << ": a link out of the content root  (" << who << ")\n";
                continue;
            }
            ++sum.missing;
            out << "MISSING      " << m.need.path << "  (" << who << ")\n";
            continue;
        }
        QStringList lacking;
        // A decode problem wins over lacking elements. For a skin with warnings, decodeProblem
        // returns before collecting elements, so lacking stays empty.
        const QString problem = decodeProblem(m.need, *found, &lacking);
        if (!problem.isEmpty()) {
            ++sum.undecodable;
            out << "UNDECODABLE  " << m.need.path << ": " << problem << "  (" << who << ")\n";
            qCDebug(lcContent) << "undecodable" << *found << problem;
        } else if (!lacking.isEmpty()) {
            // A skin that parses cleanly but lacks an element its screens use counts as missing,
            // not undecodable.
            ++sum.missing;
            out << "MISSING      " << m.need.path << ": no element " << lacking.join(QStringLiteral(", ")) << "  (" << who << ")\n";
        } else {
            ++sum.present;
            out << "present      " << m.need.path << "\n";
        }
    }
    out << "\n" << files.size() << " files: " << sum.present << " present, " << sum.missing << " missing, " << sum.undecodable
        << " undecodable, " << sum.linkedOut << " linked out\n";
    out.flush();

    // The caches are cleared again after restoring, so later reads under the restored root do not
    // see entries from the checked tree.
    DataRoot = savedRoot;
    contentResolver().clearCache();
    clearIniCache();
    return sum;
}

// Needs are gathered under the checked root because declarations such as listedFiles read counts
// and names from data files there. The root is restored before checkContentNeeds switches it
// again. A linked-out file also yields 1.
int runContentCheck(const QString& contentDir, QTextStream& out)
{
    // The declarations read the screens' own data files under the checked root.
    const QString savedRoot = DataRoot;
    DataRoot = DataRootFor(FindProgramFolder(contentDir, contentDir));
    contentResolver().clearCache();
    clearIniCache();
    // Only screens in the table set by useScreens are checked. A screen added through addScreen
    // alone has a factory but no entry here.
    const std::vector<ScreenNeeds> screens = tableNeeds(Navigator::screens(), DataRoot);
    DataRoot = savedRoot;
    out << screens.size() << " screens declare their content.\n";
    return checkContentNeeds(contentDir, screens, out).ok() ? 0 : 1;
}

// A plain file need with no skin elements.
ContentNeed needFile(ContentNeed::Kind kind, const QString& relativePath) { return {kind, relativePath, {}}; }

ContentNeed needSkin(const QString& file, QStringList elements)
{
    // The outline element is always appended, so every skin need requires it, even when the screen
    // names no elements.
    elements.append(QStringLiteral("SkinFreeForm Object"));
    return {ContentNeed::Skin, QStringLiteral("Skn\\") + file, elements};
}

QString needsValue(const QString& dataRoot, const QString& file, const QString& section, const QString& key)
{
    return ReadIniString(section, key, dataRoot + file);
}

int needsCount(const QString& dataRoot, const QString& file, const QString& section, const QString& key)
{
    // Int16FromText's result is clamped at 0. A negative count becomes 0, and the loops over it
    // then add nothing.
    return std::max<int>(0, Int16FromText(needsValue(dataRoot, file, section, key)));
}

std::vector<ContentNeed> questionBankNeeds(const QString& dataRoot, const QString& bankFolder, BankPictures pictures)
{
    // The folder ends with a backslash so names can be appended directly. Example: bankFolder "X"
    // gives "Data\Games\X\Games.ini".
    const QString folder = QStringLiteral("Data\\Games\\") + bankFolder + QLatin1Char('\\');
    const QString bank = folder + QStringLiteral("Games.ini");
    // The bank file is always the first need, even when it declares no questions.
    std::vector<ContentNeed> needs{needFile(ContentNeed::Ini, bank)};
    const int total = needsCount(dataRoot, bank, QStringLiteral("Intialization"), QStringLiteral("TotalQuestion"));
    for (int n = 1; n <= total; ++n) {
        const QString q = QStringLiteral("Q%1").arg(n);
        switch (pictures) {
        case BankPictures::None: break;
        case BankPictures::EveryAnswer:
        case BankPictures::FirstAnswer:
            // EveryAnswer reads keys A1 to A3 of each section "Qn", FirstAnswer only A1. Each
            // value names a gif: if Q2 has A1 = "cat", the need is folder + "cat.gif".
            for (int a = 1; a <= (pictures == BankPictures::EveryAnswer ? 3 : 1); ++a)
                needs.push_back(needFile(ContentNeed::Picture, folder + needsValue(dataRoot, bank, q, QStringLiteral("A%1").arg(a)) + QStringLiteral(".gif")));
            break;
        // The picture is named by the question number alone (question 4 gives "4.jpg"), so no
        // value is read from the bank.
        case BankPictures::NumberJpg: needs.push_back(needFile(ContentNeed::Picture, folder + QString::number(n) + QStringLiteral(".jpg"))); break;
        // The Pic value is the whole file name, extension included.
        case BankPictures::PicKey: needs.push_back(needFile(ContentNeed::Picture, folder + needsValue(dataRoot, bank, q, QStringLiteral("Pic")))); break;
        }
    }
    return needs;
}

// Order of needs: the bank and its pictures, then every skin, the data file and the prompt sound.
// Empty fields add nothing.
ScreenNeeds factsNeeds(const ScreenFacts& facts, const QString& dataRoot)
{
    ScreenNeeds s{facts.name, {}};
    if (!facts.bankFolder.isEmpty())
        s.needs = questionBankNeeds(dataRoot, facts.bankFolder, facts.bankPictures);
    // The main skin and every extra skin get the same element list from facts.skinElements().
    // Empty names are skipped.
    for (const QString& skin : QStringList{facts.skinFile} + facts.moreSkinFiles)
        if (!skin.isEmpty())
            s.needs.push_back(needSkin(skin, facts.skinElements()));
    if (!facts.dataFile.isEmpty())
        s.needs.push_back(needFile(ContentNeed::Ini, facts.dataFile));
    if (!facts.promptSound.isEmpty())
        s.needs.push_back(needFile(ContentNeed::Wav, facts.promptSound));
    return s;
}

MoreNeeds alsoFile(ContentNeed::Kind kind, const QString& relativePath)
{
    // The kind and path are captured by value, and the content root is ignored.
    return [kind, relativePath](std::vector<ContentNeed>& needs, const QString&) { needs.push_back(needFile(kind, relativePath)); };
}

MoreNeeds numberedSounds(const ScreenFacts& facts, int first, int last)
{
    // facts is captured by reference, so the ScreenFacts must outlive the returned function.
    // Example: first 1, last 3 gives soundFolder + "001.wav", "002.wav" and "003.wav". When first
    // > last, nothing is added.
    return [&facts, first, last](std::vector<ContentNeed>& needs, const QString&) {
        for (int i = first; i <= last; ++i)
            needs.push_back(needFile(ContentNeed::Wav, facts.soundFolder + QStringLiteral("%1.wav").arg(i, 3, 10, QLatin1Char('0'))));
    };
}

MoreNeeds listedFiles(const ScreenFacts& facts, ContentNeed::Kind kind, const QString& folder, const QString& key, const QString& extension)
{
    // The data file is read when the function runs, under the root it is given. Example: key
    // "Pic", Word1's Pic = "sun", folder "Data\X\" and extension ".jpg" give "Data\X\sun.jpg".
    // facts is captured by reference.
    return [&facts, kind, folder, key, extension](std::vector<ContentNeed>& needs, const QString& root) {
        const int items = needsCount(root, facts.dataFile, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
        for (int n = 1; n <= items; ++n)
            needs.push_back(needFile(kind, folder + needsValue(root, facts.dataFile, QStringLiteral("Word%1").arg(n), key) + extension));
    };
}

ScreenNeeds screenNeeds(const ScreenEntry& entry, const QString& dataRoot)
{
    // The record's needs come first, and moreNeeds appends to the same list under the same root.
    ScreenNeeds s = factsNeeds(*entry.facts, dataRoot);
    if (entry.moreNeeds)
        entry.moreNeeds(s.needs, dataRoot);
    return s;
}

// One ScreenNeeds per entry, in table order.
std::vector<ScreenNeeds> tableNeeds(const ScreenTable& table, const QString& dataRoot)
{
    std::vector<ScreenNeeds> all;
    for (const ScreenEntry& entry : table)
        all.push_back(screenNeeds(entry, dataRoot));
    return all;
}

} // namespace course
