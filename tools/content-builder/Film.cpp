// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction film Data\INTRO.avi: a ten-second animated title with music, 640 x 480
// at 25 frames a second, encoded by ffmpeg as Microsoft Video 1 with IMA ADPCM sound, which
// every old Windows player reads. (Cinepak, the other such codec, takes ffmpeg some thirty
// times longer to encode.)
#include "Art.h"
#include "Builder.h"
#include <QDir>
#include <QLinearGradient>
#include <QProcess>
#include <QtMath>

namespace {

constexpr int kFps = 25, kSeconds = 10;
constexpr QSize kFilmSize(640, 480);

// Frame f of total, drawn on a 320 x 240 design; `tenth` counts tenths of a second, the
// pace of the drawings' own little movements.
QImage filmFrame(int f, int total)
{
    const double t = double(f) / total;
    const int tenth = f * 10 / kFps;
    QImage img(kFilmSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kFilmSize.width() / 320.0, kFilmSize.height() / 240.0);
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(90, 170, 250));
    sky.setColorAt(1, QColor(200, 235, 255));
    p.fillRect(QRectF(0, 0, 320, 240), sky);
    drawSubject(p, QRectF(230, 120 - 90 * std::min(1.0, t * 2), 80, 80), QStringLiteral("sun"), tenth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 200, 90));
    p.drawEllipse(QRectF(-60, 190, 440, 140));
    const QString ids[] = {QStringLiteral("balloon"), QStringLiteral("butterfly"), QStringLiteral("star"), QStringLiteral("balloon")};
    for (int k = 0; k < 4; ++k) {
        const double x = std::fmod(20 + k * 80 + t * 160 * (k % 2 ? 1 : -1) + 400, 400) - 40;
        drawSubject(p, QRectF(x, 150 - k * 10 - 20 * std::sin(t * 6 + k), 44, 44), ids[k], tenth / 3);
    }
    // The letters of the title arrive one by one, then the title settles.
    static const QString letters[] = {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ت"), QStringLiteral("ث"), QStringLiteral("ج")};
    for (int k = 0; k < 5; ++k) {
        const double start = 0.05 + k * 0.08, u = std::clamp((t - start) / 0.15, 0.0, 1.0);
        if (u <= 0) continue;
        const QRectF r(250 - k * 50, 180 - 120 * u, 44, 44);
        p.setBrush(QColor::fromHsv((k * 60) % 360, 140, 255));
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(r, 10, 10);
        drawArabic(p, r, letters[k], QColor(60, 40, 90), 30);
    }
    if (t > 0.5) {
        const double u = std::min(1.0, (t - 0.5) / 0.2);
        QColor c(200, 50, 40);
        c.setAlphaF(u);
        drawArabic(p, QRectF(10, 100, 300, 70), QStringLiteral("هيا نتعلم العربية"), c, 40, true, QColor(255, 255, 255, int(220 * u)));
    }
    return img;
}

} // namespace

void Builder::intro()
{
    const QString dir = temp + QStringLiteral("/film");
    QDir().mkpath(dir);
    const int total = kFps * kSeconds;
    Sound music = synthTune(QStringLiteral("C5:1 E5:1 G5:1 C6:2 G5:1 A5:1 G5:1 E5:2 F5:1 E5:1 D5:1 C5:4 R:1"), 108, 22050, 0.3);
    music.samples.resize(size_t(22050 * kSeconds), 0.0f);
    writeWav(dir + QStringLiteral("/music.wav"), music, WavKind::Pcm16);
    const QString out = tree.fsPath(QStringLiteral("Data\\INTRO.avi"));
    // The frames go to ffmpeg as they are drawn, raw: no picture files in between.
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"), {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
        QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("bgra"),
        QStringLiteral("-s"), QStringLiteral("%1x%2").arg(kFilmSize.width()).arg(kFilmSize.height()),
        QStringLiteral("-framerate"), QString::number(kFps), QStringLiteral("-i"), QStringLiteral("-"),
        QStringLiteral("-i"), dir + QStringLiteral("/music.wav"),
        QStringLiteral("-c:v"), QStringLiteral("msvideo1"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb555le"),
        QStringLiteral("-c:a"), QStringLiteral("adpcm_ima_wav"),
        QStringLiteral("-shortest"), QStringLiteral("-fflags"), QStringLiteral("+bitexact"), QStringLiteral("-flags:v"), QStringLiteral("+bitexact"),
        QStringLiteral("-flags:a"), QStringLiteral("+bitexact"), QStringLiteral("-threads"), QStringLiteral("1"), out});
    if (!ff.waitForStarted())
        qFatal("ffmpeg did not start");
    for (int f = 0; f < total; ++f) {
        const QImage frame = filmFrame(f, total);
        ff.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        while (ff.bytesToWrite() > 0 && ff.waitForBytesWritten(120000)) {}
    }
    ff.closeWriteChannel();
    if (!ff.waitForFinished(120000) || ff.exitCode() != 0)
        qFatal("ffmpeg failed: %s", ff.readAllStandardError().constData());
}
