// The intro film's player: a short film plays to its end, handing out its pictures; a
// missing film reports 0 and 0.
// COURSE_TEST_FILM names a film made by the test script (absent when ffmpeg is missing).
#include "AudioTestSupport.h"

#include "platform/NullMediaPlayerDevice.h"
#include "platform/media/QtMediaPlayerDevice.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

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

} // namespace
