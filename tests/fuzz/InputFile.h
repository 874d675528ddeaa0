// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For targets whose code under test reads a file: the input, written to one scratch file.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The path of the scratch file now holding the input; "" when it cannot be written.
inline QString writeInputFile(const char* name, const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
