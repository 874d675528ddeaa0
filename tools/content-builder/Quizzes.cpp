// SPDX-License-Identifier: GPL-3.0-or-later
// The question banks of the twelve quiz screens and the pictures their questions name.
#include "Art.h"
#include "Builder.h"
#include "Tables.h"
#include <QPainter>
#include <QSet>
#include <QtMath>
#include <map>

namespace {

// Picture sizes close to the widgets that show them, so little scaling is needed.
QSize pictureSize(const QString& bank)
{
    // Any bank not named here gets 150 x 120.
    if (bank == QLatin1String("GTest3Word3pic") || bank == QLatin1String("TestElosra")) return {96, 88};
    if (bank == QLatin1String("TestArrange")) return {235, 98};
    if (bank == QLatin1String("TestEletgahat")) return {123, 99};
    return {150, 120};
}

// Angles run clockwise from twelve o'clock: x grows with sin and y shrinks with cos, since y
// points down. Example: 3:30 puts the hour hand at (3 + 0.5) x 30 = 105 degrees, halfway between 3
// and 4, and the minute hand at 180 degrees, pointing down. h % 12 draws 15 like 3.
QImage clockPicture(int h, int m)
{
    // A test clock (2280 x 1725 twips): dial with numbers, hands at the asked time.
    QImage img = artCanvas(QSize(152, 115));
    img.fill(QColor(255, 252, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(76, 57.5);
    p.setPen(QPen(QColor(40, 40, 60), 3));
    p.setBrush(QColor(255, 230, 150));
    p.drawEllipse(c, 52, 52);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.drawEllipse(c, 45, 45);
    QFont f = arabicFont(11);
    p.setFont(f);
    for (int i = 1; i <= 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF at(c.x() + 36 * std::sin(a), c.y() - 36 * std::cos(a));
        p.drawText(QRectF(at.x() - 9, at.y() - 8, 18, 16), Qt::AlignCenter, QString::number(i));
    }
    const double ha = (h % 12 + m / 60.0) * M_PI / 6, ma = m * M_PI / 30;
    p.setPen(QPen(QColor(220, 40, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + 22 * std::sin(ha), c.y() - 22 * std::cos(ha)));
    p.setPen(QPen(QColor(40, 80, 220), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + 33 * std::sin(ma), c.y() - 33 * std::cos(ma)));
    p.setBrush(QColor(40, 40, 60));
    p.drawEllipse(c, 3, 3);
    return img;
}

} // namespace

// Rows are grouped by their first field. order keeps the banks in first-seen order, which the map
// alone would sort away.
void Builder::banks()
{
    std::map<QString, std::vector<QStringList>> banks;
    std::vector<QString> order;
    for (const QStringList& r : readTable(data, QStringLiteral("banks.tsv"))) {
        if (!banks.count(r[0])) order.push_back(r[0]);
        banks[r[0]].push_back(r.mid(1));
    }
    for (const QString& bank : order) {
        const auto& rows = banks[bank];
        const QString folder = QStringLiteral("Data\\Games\\") + bank + QLatin1Char('\\');
        IniText ini;
        ini.set(QStringLiteral("Intialization"), QStringLiteral("TotalQuestion"), QString::number(rows.size()));
        // Pictures already written in this bank. A word used by several questions is drawn once,
        // and the set starts empty for each bank.
        QSet<QString> drawn;
        int animatedTurn = 0;
        for (int n = 1; n <= int(rows.size()); ++n) {
            const QStringList& r = rows[size_t(n - 1)];
            const QString sec = QStringLiteral("Q%1").arg(n);
            QStringList answers = r;
            // The first field reads "h:m". Example: "7:45" gives h 7 and m 45, and the clock is
            // saved as n.jpg. The remaining fields are the answers.
            if (bank == QLatin1String("Time")) {
                const int h = r[0].section(QLatin1Char(':'), 0, 0).toInt(), m = r[0].section(QLatin1Char(':'), 1).toInt();
                tree.writeImage(folder + QStringLiteral("%1.jpg").arg(n), clockPicture(h, m));
                answers = r.mid(1);
            } else if (bank == QLatin1String("Gelsla")) {
                ini.set(sec, QStringLiteral("Q"), r[0]);
                const QString file = wordOf(r[1]);
                ini.set(sec, QStringLiteral("Pic"), file);
                if (!drawn.contains(file)) {
                    drawn.insert(file);
                    tree.writeImage(folder + file, subjectPicture(pictureOf(r[1]), QSize(191, 220)));
                }
                answers = r.mid(2);
            }
            while (!answers.isEmpty() && answers.last().isEmpty()) answers.removeLast();
            for (int k = 0; k < answers.size(); ++k) {
                const QString word = wordOf(answers[k]), art = pictureOf(answers[k]);
                ini.set(sec, QStringLiteral("A%1").arg(k + 1), word);
                // Answers without art, and words already drawn, get only their A key and do not
                // advance animatedTurn.
                if (art.isEmpty() || drawn.contains(word)) continue;
                drawn.insert(word);
                // Every third picture is a short animation, as the quiz widgets can play them.
                const int frames = (++animatedTurn % 3 == 0 || bank == QLatin1String("TestArrange")) ? 4 : 1;
                std::vector<QImage> imgs;
                for (int f = 0; f < frames; ++f) imgs.push_back(subjectPicture(art, pictureSize(bank), {}, f));
                tree.writeGif(folder + word + QStringLiteral(".gif"), imgs, 250);
            }
        }
        // Written once all questions are done, so TotalQuestion and every Q section go into one
        // file.
        tree.writeIni(folder + QStringLiteral("Games.ini"), ini);
    }
}
