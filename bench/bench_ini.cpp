// SPDX-License-Identifier: GPL-3.0-or-later
// ReadIniString with a warm cache: how many lookups per second a screen can make, on a
// data file shaped like the larger lesson files (many sections, Arabic values in code page
// 1256). Target: under 2 microseconds per lookup.
#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace course;

namespace {

constexpr int kSections = 300, kKeysPerSection = 12;

QByteArray lessonFile()
{
    QByteArray text = "[intialization]\r\nTotalWords=300\r\n";
    for (int s = 1; s <= kSections; ++s) {
        text += "[Word" + QByteArray::number(s) + "]\r\n";
        for (int k = 1; k <= kKeysPerSection; ++k)
            // "Key7 = <five Arabic letters> 7" in code page 1256.
            text += "Key" + QByteArray::number(k) + " = \xC8\xC7\xC8\xE3\xD1 " + QByteArray::number(k) + "\r\n";
    }
    return text;
}

struct Lookup {
    QString section, key;
};

double nsPerLookup(const std::vector<Lookup>& lookups, const QString& file, int rounds, qsizetype& sink)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const Lookup& l : lookups)
            sink += ReadIniString(l.section, l.key, file).size();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / (double(rounds) * double(lookups.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QDir().mkpath(dir.path() + QStringLiteral("/Arabic/Data"));
    QFile f(dir.path() + QStringLiteral("/Arabic/Data/Words.Ved"));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(lessonFile());
    f.close();
    DataRoot = dir.path() + QStringLiteral("/Arabic\\");
    contentResolver().setDataRoot(DataRoot);
    const QString file = DataRoot + QStringLiteral("Data\\Words.Ved");

    // The mix screens make: hits in varied letter case, a few misses.
    std::vector<Lookup> lookups;
    for (int i = 0; i < 1000; ++i) {
        const int s = 1 + (i * 37) % kSections;
        const int k = 1 + (i * 7) % kKeysPerSection;
        QString section = QStringLiteral("Word%1").arg(s);
        if (i % 3 == 0)
            section = section.toUpper();
        QString key = QStringLiteral("key%1").arg(k);
        if (i % 10 == 9)
            key = QStringLiteral("Missing");
        lookups.push_back({section, key});
    }
    lookups.push_back({QStringLiteral("INTIALIZATION"), QStringLiteral("totalwords")});

    qsizetype sink = 0;
    nsPerLookup(lookups, file, 5, sink); // warm the resolver and the parsed-file cache
    std::vector<double> runs;
    for (int run = 0; run < 7; ++run)
        runs.push_back(nsPerLookup(lookups, file, 100, sink));
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];
    std::printf("ReadIniString, warm cache, %d sections x %d keys, %zu lookups per round\n", kSections,
                kKeysPerSection, lookups.size());
    std::printf("  median %.0f ns per lookup (best %.0f, worst %.0f): %.2f million lookups per second\n", median,
                runs.front(), runs.back(), 1000.0 / median);
    std::printf("  (checksum %lld)\n", static_cast<long long>(sink));

    // Where the time goes: finding the file in the content tree, then checking that the
    // parsed copy is still current.
    const QString fileSystemPath = ResolveContentPath(file);
    constexpr int kParts = 20000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kParts; ++i)
        sink += ResolveContentPath(file).size();
    auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < kParts; ++i)
        sink += qsizetype(cachedIniDocument(fileSystemPath).sections.size());
    auto t2 = std::chrono::steady_clock::now();
    std::printf("  of which: resolving the content path %.0f ns, the parsed-file cache check %.0f ns\n",
                std::chrono::duration<double, std::nano>(t1 - t0).count() / kParts,
                std::chrono::duration<double, std::nano>(t2 - t1).count() / kParts);
    return 0;
}
