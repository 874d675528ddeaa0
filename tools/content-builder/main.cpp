// SPDX-License-Identifier: GPL-3.0-or-later
// content-builder --data <tables folder> --out <.../Arabic>: writes the whole sample
// course. Deterministic: the same tables and tools give the same files.
#include "Builder.h"
#include "shell/design/DesignArt.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QImageReader>
#include <QPainter>
#include <cstdio>

// A grid of pictures in one PNG, for authors to look over the drawings.
static int contactSheet(const QString& out, QStringList files)
{
    // Without a grid option, the sheet has 8 columns of 170 pixel cells.
    int cell = 170, cols = 8;
    if (files.value(0).startsWith(QLatin1String("--grid="))) { // --grid=<cols>x<cell>
        // The text after "--grid=" is split at 'x'. For example, "6x260" gives 6 columns of 260
        // pixels.
        const QString g = files.takeFirst().mid(7);
        cols = g.section(QLatin1Char('x'), 0, 0).toInt();
        cell = g.section(QLatin1Char('x'), 1).toInt();
    }
    // This rounds up: 13 pictures in 8 columns need 2 rows.
    const int rows = int((files.size() + cols - 1) / cols);
    // With no pictures the sheet still has one row, so the image is never zero pixels tall.
    QImage sheet(cols * cell, std::max(1, rows) * cell, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 100));
    QPainter p(&sheet);
    for (int i = 0; i < files.size(); ++i) {
        QImageReader r(files[i]);
        const QImage img = r.read();
        // Each cell keeps a 5 pixel border on all sides around its picture.
        const QRect box((i % cols) * cell + 5, (i / cols) * cell + 5, cell - 10, cell - 10);
        // A file that cannot be read shows as a red box, so it stands out on the sheet.
        if (img.isNull()) { p.fillRect(box, Qt::red); continue; }
        const QImage s = img.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(box.topLeft(), s);
    }
    // The return value is used as the process exit code: 0 on success, 1 when saving fails.
    return sheet.save(out) ? 0 : 1;
}

// The skin as the learner first sees it: background with every button's normal picture.
static int previewSkin(const QString& skin, const QString& out)
{
    QFile f(skin);
    if (!f.open(QIODevice::ReadOnly)) return 1;
    const QString folder = QFileInfo(skin).absolutePath() + QLatin1Char('/');
    QImage canvas(800, 600, QImage::Format_RGB32);
    canvas.fill(Qt::gray);
    QPainter p(&canvas);
    QRect rect;
    // The skin file is read as CR LF separated key=value lines.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
        const QString key = line.section(QLatin1Char('='), 0, 0), value = line.section(QLatin1Char('='), 1);
        // The background is stretched to fill the whole 800 by 600 canvas.
        if (key == QLatin1String("Background")) p.drawImage(QRect(0, 0, 800, 600), QImage(folder + value));
        if (key == QLatin1String("Rect")) {
            const QStringList v = value.split(QLatin1Char(','));
            // The fields are x, y, width and height; a missing field reads as 0.
            rect = QRect(v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt(), v.value(3).toInt());
        }
        // Each picture is drawn into the most recent Rect, so the order of lines in the skin file
        // decides where buttons appear.
        if (key == QLatin1String("Normal")) p.drawImage(rect, QImage(folder + value));
    }
    return canvas.save(out) ? 0 : 1;
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The first argument selects a tool mode; any other first argument means a full course build.
    if (args.value(1) == QLatin1String("--preview-skin")) // content-builder --preview-skin X.skn out.png
        return previewSkin(args.value(2), args.value(3));
    if (args.value(1) == QLatin1String("--design-sheet")) { // content-builder --design-sheet out.png
        QStringList files;
        QTemporaryDir dir;
        QStringList names = {QStringLiteral("help"), QStringLiteral("exit"), QStringLiteral("assistant"), QStringLiteral("microphone"),
                             QStringLiteral("slideshow"), QStringLiteral("clock-dial"), QStringLiteral("drag-icon")};
        for (int i = 1; i <= 4; ++i) names << QStringLiteral("chooser%1").arg(i);
        for (int i = 0; i < 10; ++i) names << QStringLiteral("clock-example%1").arg(i);
        for (int i = 0; i < 8; ++i) names << QStringLiteral("directions%1").arg(i);
        names << QStringLiteral("slideshow-frames");
        for (const QString& n : names) {
            // The slideshow entry shows the second frame of its animation.
            const QImage img = n == QLatin1String("slideshow-frames") ? course::designFrames(QStringLiteral("slideshow")).at(1) : course::designPicture(n);
            files << dir.path() + QLatin1Char('/') + n + QStringLiteral(".png");
            img.save(files.last());
        }
        // The grid option is put first because contactSheet only looks for it there. The temporary
        // folder stays until this block ends, after the sheet is drawn.
        return contactSheet(args.value(2), QStringList{QStringLiteral("--grid=6x260")} + files);
    }
    if (args.value(1) == QLatin1String("--contact-sheet")) // content-builder --contact-sheet out.png pictures...
        return contactSheet(args.value(2), args.mid(3));
    // --data and --out may come in any order; each option's value is the argument that follows it.
    const int d = int(args.indexOf(QStringLiteral("--data"))), o = int(args.indexOf(QStringLiteral("--out")));
    if (d < 0 || o < 0 || d + 1 >= args.size() || o + 1 >= args.size()) {
        std::fprintf(stderr, "usage: content-builder --data <tables folder> --out <Arabic folder>\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    const QString out = args[o + 1];
    // The whole output folder is deleted first. This is what makes the result depend only on the
    // tables and tools.
    QDir(out).removeRecursively(); // a clean tree: nothing stale from an earlier build
    // temp lives until main returns, so its files stay available to runSpeech and
    // finishSoundEffects.
    QTemporaryDir temp;
    ContentTree tree(out);
    Builder b{tree, args[d + 1], temp.path(), {}};
    // The steps run in a fixed order. Narrations they queue in b.speech are only spoken after all
    // drawing steps have finished.
    b.setupFolder();
    b.soundEffects();
    b.designPictures();
    b.alphabet();
    b.words();
    b.months();
    b.topicLessons();
    b.prayer();
    b.computer();
    b.dictionary();
    b.clock();
    b.arithmetic();
    b.shapes();
    b.arrange();
    b.prompts();
    b.banks();
    b.skins();
    b.songs();
    b.intro();
    std::printf("content-builder: drawing done in %.1f s; speaking %zu narrations\n", clock.elapsed() / 1000.0, b.speech.size());
    std::fflush(stdout);
    // Speech runs once, over all queued narrations, before the sound effects are finished.
    runSpeech(b.speech, temp.path() + QStringLiteral("/speech"));
    b.finishSoundEffects();
    // The count is of distinct content paths written or resolved, and the time covers drawing and
    // speech together.
    std::printf("content-builder: %d files in %s (%.1f s)\n", tree.fileCount(), qPrintable(out), clock.elapsed() / 1000.0);
    return 0;
}
