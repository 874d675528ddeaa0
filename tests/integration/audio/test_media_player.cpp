// SPDX-License-Identifier: GPL-3.0-or-later
// The intro film's player: a short film plays to its end, handing out its pictures; a
// missing film reports 0 and 0.
// COURSE_TEST_FILM names a film made by the test script (absent when ffmpeg is missing).
#include "AudioTestSupport.h"

#include "platform/NullMediaPlayerDevice.h"
#include "platform/media/QtMediaPlayerDevice.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A Microsoft RLE (8-bit palette) AVI, as old Windows CDs carry, written byte by byte: no
// encoder for it exists. Each frame is the left half palette entry 1, the right half entry
// 2; like Windows files, the palette's fourth byte is 0.
QByteArray rle8Avi(int width, int height, int frames, int fps, QRgb left, QRgb right)
{
    auto u32 = [](QByteArray& b, quint32 v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](QByteArray& b, quint16 v) { b.append(reinterpret_cast<const char*>(&v), 2); };
    auto chunk = [&](const char* id, const QByteArray& body) {
        QByteArray c(id, 4);
        u32(c, quint32(body.size()));
        c += body;
        if (body.size() % 2)
            c.append('\0');
        return c;
    };
    auto list = [&](const char* kind, const QByteArray& body) { return chunk("LIST", QByteArray(kind, 4) + body); };

    QByteArray frame;
    for (int y = 0; y < height; ++y) {
        frame.append(char(width / 2)).append(char(1));
        frame.append(char(width - width / 2)).append(char(2));
        frame.append(char(0)).append(char(0)); // end of line
    }
    frame.append(char(0)).append(char(1)); // end of picture

    QByteArray avih;
    for (quint32 v : {quint32(1000000 / fps), 0u, 0u, 0x10u, quint32(frames), 0u, 1u, quint32(frame.size()),
                      quint32(width), quint32(height), 0u, 0u, 0u, 0u})
        u32(avih, v);
    QByteArray strh("vidsmrle", 8);
    for (quint32 v : {0u, 0u, 0u, 1u, quint32(fps), 0u, quint32(frames), quint32(frame.size()), 0xffffffffu, 0u})
        u32(strh, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(width), quint16(height)})
        u16(strh, v);
    QByteArray strf;
    for (quint32 v : {40u, quint32(width), quint32(height)})
        u32(strf, v);
    u16(strf, 1);
    u16(strf, 8);
    for (quint32 v : {1u, quint32(frame.size()), 0u, 0u, 256u, 0u})
        u32(strf, v);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i == 1 ? left : i == 2 ? right : qRgb(0, 0, 0);
        strf.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    }
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi, idx;
    for (int i = 0; i < frames; ++i) {
        u32(idx, qFromLittleEndian<quint32>("00dc"));
        u32(idx, 0x10);
        u32(idx, quint32(4 + movi.size()));
        u32(idx, quint32(frame.size()));
        movi += chunk("00dc", frame);
    }
    return chunk("RIFF", QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", idx));
}

// The intro screen's end check: the film has ended when its duration is not greater
// than its position.
bool filmOver(const course::MediaPlayerDevice& p)
{
    return !(p.duration() > p.position());
}

TEST(MediaPlayer, MissingOrNoFilmReportsZeroAndZero)
{
    for (const QString& path : {QString(), QStringLiteral("/nonexistent/INTRO.avi")}) {
        course::QtMediaPlayerDevice player;
        player.setFile(path);
        EXPECT_EQ(player.duration(), 0.0) << path.toStdString();
        EXPECT_EQ(player.position(), 0.0) << path.toStdString();
        player.stop();
    }
    course::NullMediaPlayerDevice null;
    null.setFile("/any.avi");
    EXPECT_TRUE(filmOver(null));
}

TEST(MediaPlayer, GarbageFilmEndsTheCheck)
{
    const QString path = QDir::temp().filePath("course-garbage-film.avi");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF garbage, not a film");
    }
    course::QtMediaPlayerDevice player;
    player.setFile(path);
    EXPECT_TRUE(audiotest::waitFor([&] { return filmOver(player); },
                                   course::QtMediaPlayerDevice::kLoadTimeoutMs + 2000));
    QFile::remove(path);
}

TEST(MediaPlayer, ShortFilmPlaysToItsEnd)
{
    const QString film = qEnvironmentVariable("COURSE_TEST_FILM");
    if (film.isEmpty() || !QFile::exists(film))
        GTEST_SKIP() << "no test film (ffmpeg missing)";
    course::QtMediaPlayerDevice player;
    int pictures = 0;
    player.onFrame = [&] { pictures += !player.frame().isNull(); };
    player.setFile(film);
    EXPECT_FALSE(filmOver(player)) << "a loading film must keep the check waiting";

    double longest = 0;
    const bool over = audiotest::waitFor([&] {
        longest = qMax(longest, player.duration());
        return filmOver(player);
    }, 20000);
    ASSERT_TRUE(over);
    // Without a sound server the film may be refused (0 and 0) or play silently; with
    // one it must really have played.
    if (audiotest::expectedServer() == "server") {
        EXPECT_GT(longest, 1.0);
        EXPECT_GT(player.position(), 1.0);
    }
    // A film that played handed out its pictures for the stage to paint.
    if (longest > 1.0) {
        EXPECT_GT(pictures, 0);
    }
    player.stop();
}

TEST(MediaPlayer, StopHaltsAPlayingFilm)
{
    const QString film = qEnvironmentVariable("COURSE_TEST_FILM");
    if (film.isEmpty() || !QFile::exists(film))
        GTEST_SKIP() << "no test film (ffmpeg missing)";
    course::QtMediaPlayerDevice player;
    player.setFile(film);
    audiotest::runEventsFor(300);
    player.stop();
    const double at = player.position();
    audiotest::runEventsFor(300);
    EXPECT_LE(player.position(), at);
}

TEST(MediaPlayer, PaletteFilmShowsOpaquePictures)
{
    const QString path = QDir::temp().filePath("course-rle8-film.avi");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rle8Avi(64, 48, 40, 10, qRgb(0, 200, 0), qRgb(0, 0, 230)));
    }
    course::QtMediaPlayerDevice player;
    player.setFile(path);
    // Mid-film: past a second of its four.
    ASSERT_TRUE(audiotest::waitFor([&] { return player.position() > 1.0 && !player.frame().isNull(); }, 15000))
        << "the film did not play (is the Microsoft RLE decoder installed?)";
    const QImage frame = player.frame();
    // Drawn as the stage draws it, over black: the palette's colours, not black.
    QImage stage(frame.size(), QImage::Format_RGB32);
    stage.fill(Qt::black);
    QPainter(&stage).drawImage(0, 0, frame);
    const QColor left = stage.pixelColor(frame.width() / 4, frame.height() / 2);
    const QColor right = stage.pixelColor(frame.width() * 3 / 4, frame.height() / 2);
    EXPECT_GT(left.green(), 150) << left.name().toStdString();
    EXPECT_LT(left.blue(), 60) << left.name().toStdString();
    EXPECT_GT(right.blue(), 150) << right.name().toStdString();
    EXPECT_LT(right.green(), 60) << right.name().toStdString();
    player.stop();
    QFile::remove(path);
}

} // namespace
