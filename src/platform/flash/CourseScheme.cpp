// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseScheme.h"

#include "FlashLogging.h"
#include "FileInFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

namespace course::flash {
namespace {

// 256 MiB; a larger file is read as nothing.
constexpr qint64 kMaxFile = 256 << 20;

QByteArray mimeFor(const QString& name)
{
    // Chosen by file extension only, never by content; an unknown extension gives the database's
    // default type.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    // Older databases (Debian 12's) lack WebAssembly, which the engine compiles while it
    // loads only when it comes under its own type.
    if (type.isDefault() && QFileInfo(name).suffix().compare(QLatin1String("wasm"), Qt::CaseInsensitive) == 0)
        return "application/wasm";
    return type.name().toLatin1();
}

// The size is checked before opening, so an oversized file is never read into memory.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (path.isEmpty() || f.size() > kMaxFile || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

QString CourseScheme::fileBesideMovie(const QString& folder, const QString& relative)
{
    return FileInFolder(folder, relative);
}

CourseScheme::CourseScheme(QString ruffleDir, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), ruffleDir_(std::move(ruffleDir))
{
}

QString CourseScheme::addMovie(const QString& folder, const QString& mainName, const QByteArray& mainBytes)
{
    // Tokens only grow and are never reused, so the URL of a removed movie cannot reach a later
    // one.
    const QString token = QString::number(nextToken_++);
    movies_.insert(token, {folder, mainName, mainBytes});
    return QStringLiteral("course://app/movie/%1/%2").arg(token, QString::fromLatin1(QUrl::toPercentEncoding(mainName)));
}

void CourseScheme::removeMovie(const QString& url)
{
    // "/movie/3/a b.swf" splits into "", "movie", "3", "a b.swf", so the token sits at index 2.
    const QStringList parts = QUrl(url).path().split('/');
    if (parts.size() > 2)
        movies_.remove(parts[2]);
}

void CourseScheme::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path(QUrl::FullyDecoded);
    QByteArray data;
    bool found = false;

    // Any method but GET, or any host but "app", is refused before the path is looked at.
    if (job->requestMethod() != "GET" || url.host() != "app") {
        found = false;
    } else if (path == "/player.html" || path == "/player.js") {
        // The page and its script come from the program's Qt resources, not the disk.
        data = readFile(":/courseflash" + path);
        found = !data.isEmpty();
    } else if (path.startsWith("/ruffle/")) {
        // mid(8) drops "/ruffle/"; the rest is looked up case-insensitively inside ruffleDir_.
        const QString file = FileInFolder(ruffleDir_, path.mid(8));
        data = readFile(file);
        found = !file.isEmpty();
    } else if (path.startsWith("/movie/")) {
        // The token runs from index 7 to the next slash: in "/movie/3/a b.swf" the slash is at 8,
        // the token "3", rel "a b.swf".
        const int slash = path.indexOf('/', 7);
        const auto it = slash > 0 ? movies_.constFind(path.mid(7, slash - 7)) : movies_.constEnd();
        if (it != movies_.constEnd()) {
            const QString rel = path.mid(slash + 1);
            // The main file is answered from the bytes handed to addMovie, not reread from its
            // folder.
            if (rel == it->mainName) {
                data = it->mainBytes;
                found = true;
            } else {
                const QString file = fileBesideMovie(it->folder, rel);
                data = readFile(file);
                found = !file.isEmpty();
            }
        }
    }

    if (!found) {
        qCInfo(lcFlash) << "refused" << url.toString();
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Parented to the job, so the buffer is freed with it.
    auto* buffer = new QBuffer(job);
    buffer->setData(data);
    job->reply(mimeFor(path), buffer);
}

} // namespace course::flash
