// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes files into the content tree by their content paths ("Data\SOUND\Hega\1.wav").
// Every real folder is created once, with the first spelling that names it; later paths
// that spell it in another case land in the same folder, as on the original file system.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <mutex>
#include <utility>
#include <vector>


// One INI-format file, written in code page 1256 with CR LF line ends.
struct IniText {
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> keys;
    };
    std::vector<Section> sections;
    Section& section(const QString& name);
    void set(const QString& section, const QString& key, const QString& value);
};

class ContentTree {
public:
    explicit ContentTree(const QString& rootFolder);

    // The file-system path for a content path, creating its folders.
    QString fsPath(const QString& contentPath);
    void writeBytes(const QString& contentPath, const QByteArray& bytes);
    void writeIni(const QString& contentPath, const IniText& ini);
    // BMP, JPG or PNG by the extension.
    void writeImage(const QString& contentPath, const QImage& image);
    void writeGif(const QString& contentPath, const std::vector<QImage>& frames, int delayMs = 250, QColor matte = Qt::white);
    void makeFolder(const QString& contentPath);

    QString root() const { return m_root; }
    int fileCount() const;

private:
    QString m_root;
    QHash<QString, QString> m_realFolders; // lower-case content folder -> real path
    QHash<QString, QString> m_realFiles;   // lower-case content path -> real path
    mutable std::mutex m_mutex;
};

// Code page 1256 bytes of a text; aborts on a character the code page lacks, so a typo in a
// data table cannot slip into the course.
QByteArray encodeCp1256(const QString& text);
