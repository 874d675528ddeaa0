// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tree.h"
#include "Gif.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <iconv.h>

IniText::Section& IniText::section(const QString& name)
{
    // The search is linear and keeps insertion order. The first use of a name creates its section
    // at the end.
    for (auto& s : sections)
        if (s.name == name)
            return s;
    sections.push_back({name, {}});
    return sections.back();
}

void IniText::set(const QString& sectionName, const QString& key, const QString& value)
{
    // set always appends, so setting the same key twice writes both lines.
    section(sectionName).keys.emplace_back(key, value);
}

QByteArray encodeCp1256(const QString& text)
{
    const QByteArray in = text.toUtf8();
    iconv_t cd = iconv_open("CP1256", "UTF-8");
    if (cd == iconv_t(-1))
        qFatal("iconv has no CP1256");
    // CP1256 uses one byte per character and UTF-8 uses at least one, so this buffer is always
    // larger than the output.
    QByteArray out(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    // iconv returns -1 when a character has no CP1256 byte, and the build then stops.
    if (r == size_t(-1))
        qFatal("text not representable in code page 1256: %s", qPrintable(text));
    // dstLeft is the unused tail of the buffer; cutting it off leaves only the encoded bytes.
    out.resize(out.size() - int(dstLeft));
    return out;
}

ContentTree::ContentTree(const QString& rootFolder) : m_root(QDir::cleanPath(rootFolder))
{
    QDir().mkpath(m_root);
}

QString ContentTree::fsPath(const QString& contentPath)
{
    // The mutex covers both hashes and the folder creation, so two paths that differ only in case
    // cannot create two folders.
    std::lock_guard lock(m_mutex);
    const QStringList parts = contentPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString real = m_root;
    QString key;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        // Keys build up one folder at a time in lower case, such as "data\" and then
        // "data\sound\". "Data\SOUND\1.wav" followed by "data\sound\2.wav" therefore both land in
        // root/Data/SOUND.
        key += parts[i].toLower() + QLatin1Char('\\');
        auto it = m_realFolders.find(key);
        if (it == m_realFolders.end()) {
            const QString made = real + QLatin1Char('/') + parts[i];
            QDir().mkpath(made);
            it = m_realFolders.insert(key, made);
        }
        real = *it;
    }
    // The file key is the whole content path in lower case, so a file keeps the spelling its first
    // path gave it.
    const QString fileKey = contentPath.toLower();
    auto f = m_realFiles.find(fileKey);
    if (f == m_realFiles.end())
        f = m_realFiles.insert(fileKey, real + QLatin1Char('/') + parts.value(parts.size() - 1));
    return *f;
}

void ContentTree::makeFolder(const QString& contentPath)
{
    // Resolving a placeholder file inside the folder creates every folder on the path. The
    // placeholder's entry is then removed so fileCount does not count it.
    fsPath(contentPath + QStringLiteral("\\.keep"));
    // The lock is taken only after fsPath returns, because fsPath locks the same non-recursive
    // mutex.
    std::lock_guard lock(m_mutex);
    m_realFiles.remove((contentPath + QStringLiteral("\\.keep")).toLower());
}

void ContentTree::writeBytes(const QString& contentPath, const QByteArray& bytes)
{
    QFile f(fsPath(contentPath));
    // An open failure or a short write stops the build.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
}

void ContentTree::writeIni(const QString& contentPath, const IniText& ini)
{
    QString text;
    for (const auto& s : ini.sections) {
        // Each section is written as a bracketed header, its key lines and a blank line, all with
        // CR LF ends.
        text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const auto& [k, v] : s.keys)
            text += k + QLatin1Char('=') + v + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    writeBytes(contentPath, encodeCp1256(text));
}

void ContentTree::writeImage(const QString& contentPath, const QImage& image)
{
    const QString path = fsPath(contentPath);
    // The extension is taken from the real path, so its spelling is the one chosen by the first
    // use of the path.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("gif")) {
        // A single image becomes a one-frame GIF with the default delay and white matte.
        writeGif(contentPath, {image});
        return;
    }
    QImage img = image;
    // BMP and JPG get a 32-bit RGB image without alpha; PNG keeps the original format.
    if (ext != QLatin1String("png"))
        img = image.convertToFormat(QImage::Format_RGB32);
    // Any extension other than bmp or png is written as JPG. JPG is saved at quality 90, and PNG
    // uses Qt's default.
    const char* fmt = ext == QLatin1String("bmp") ? "BMP" : ext == QLatin1String("png") ? "PNG" : "JPG";
    if (!img.save(path, fmt, ext == QLatin1String("png") ? -1 : 90))
        qFatal("cannot write %s", qPrintable(path));
}

void ContentTree::writeGif(const QString& contentPath, const std::vector<QImage>& frames, int delayMs, QColor matte)
{
    writeBytes(contentPath, encodeGif(frames, delayMs, matte));
}

int ContentTree::fileCount() const
{
    std::lock_guard lock(m_mutex);
    // This counts distinct content paths that have been resolved, not the files found on disk.
    return int(m_realFiles.size());
}
