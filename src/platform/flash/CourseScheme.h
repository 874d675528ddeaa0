// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Serves the player's page, Ruffle's files and the movie's folder under one origin,
// course://app/, and nothing else: the page never touches the file system or the network.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QWebEngineUrlSchemeHandler>

namespace course::flash {

inline constexpr char kScheme[] = "course";
inline constexpr char kPageUrl[] = "course://app/player.html";

class CourseScheme : public QWebEngineUrlSchemeHandler {
public:
    explicit CourseScheme(QString ruffleDir, QObject* parent = nullptr);

    // Publishes a movie: its main file answers with `mainBytes`, other files come from
    // its folder. Returns the URL of the main file.
    QString addMovie(const QString& folder, const QString& mainName, const QByteArray& mainBytes);
    void removeMovie(const QString& url);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // A file a movie loads from its own folder, found by the content resolver rooted at
    // that folder (letter case ignored; a link out of it is missing); "" when missing.
    static QString fileBesideMovie(const QString& folder, const QString& relative);

private:
    struct Movie {
        QString folder, mainName;
        QByteArray mainBytes;
    };
    QString ruffleDir_;
    QHash<QString, Movie> movies_; // by token
    quint64 nextToken_ = 1;
};

} // namespace course::flash
