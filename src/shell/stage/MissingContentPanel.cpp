// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/MissingContentPanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextOption>

namespace course {

namespace {

// A disc with a question mark beside it: what went away, in a picture a child knows.
void paintPicture(QPainter& p, const QPointF& centre, double radius)
{
    // Saved and restored around the picture so that its pen, brush and font do not carry over into
    // the text painted after it.
    p.save();
    p.setPen(QPen(QColor(90, 100, 120), radius * 0.03));
    // The gradient is centred up and to the left of the disc, so its palest stop falls there and
    // the disc looks lit from that side.
    QRadialGradient silver(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    silver.setColorAt(0, QColor(250, 252, 255));
    silver.setColorAt(0.5, QColor(190, 205, 225));
    silver.setColorAt(0.8, QColor(235, 215, 245));
    silver.setColorAt(1, QColor(170, 185, 210));
    p.setBrush(silver);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(220, 228, 240));
    p.drawEllipse(centre, radius * 0.32, radius * 0.32);
    p.setBrush(QColor(245, 240, 225));
    p.drawEllipse(centre, radius * 0.12, radius * 0.12);

    // The orange bubble sits up and to the right, its centre about 1.13 radii from the disc's, so
    // with a radius of 0.45 it overlaps the disc's edge.
    const QPointF bubble = centre + QPointF(radius * 0.85, -radius * 0.75);
    const double r = radius * 0.45;
    p.setPen(QPen(QColor(200, 90, 20), radius * 0.03));
    p.setBrush(QColor(255, 170, 40));
    p.drawEllipse(bubble, r, r);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The question mark's pixel size follows the bubble, at 1.3 times its radius and at least 1.
    f.setPixelSize(std::max(1, int(r * 1.3)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(bubble.x() - r, bubble.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
}

} // namespace

MissingContentPanel::MissingContentPanel(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rect with the sky gradient, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MissingContentPanel::setLookedIn(const QStringList& folders)
{
    lookedIn_ = folders;
    // Repaints, so that the English line shows the new folders.
    update();
}

const QString& MissingContentPanel::arabicSentence()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QString text = QStringLiteral("لم نجد ملفات الدروس، أعِد القرص إلى مكانه");
    return text;
}

QString MissingContentPanel::englishLine() const
{
    // With two folders the list reads "A and B"; with none, the parentheses are left empty.
    return QStringLiteral("The course's files are missing (looked in %1). Put the disc or stick back: "
                          "the course goes on by itself.")
        .arg(lookedIn_.join(QStringLiteral(" and ")));
}

void MissingContentPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(160, 215, 250));
    sky.setColorAt(1, QColor(255, 245, 200));
    p.fillRect(rect(), sky);

    // Scales from the 800×600 design by the tighter side, so everything fits: a 1600×900 window
    // gives min(2, 1.5) = 1.5.
    const double unit = std::min(width() / 800.0, height() / 600.0);
    const QPointF middle(width() / 2.0, height() / 2.0);
    // The picture sits 90 units above the middle, the Arabic box starts 70 below it, and the
    // English box 10 below that, so the three stack top to bottom.
    paintPicture(p, middle - QPointF(0, 90 * unit), 130 * unit);

    QFont arabic(QStringLiteral("Simplified Arabic"));
    arabic.setPixelSize(std::max(1, int(40 * unit)));
    arabic.setBold(true);
    p.setFont(arabic);
    p.setPen(QColor(40, 50, 110));
    const QRectF arabicBox(20 * unit, middle.y() + 70 * unit, width() - 40 * unit, 70 * unit);
    p.drawText(arabicBox, Qt::AlignCenter | Qt::TextWordWrap, arabicSentence());

    QFont english(QStringLiteral("DejaVu Sans"));
    english.setPixelSize(std::max(1, int(15 * unit)));
    p.setFont(english);
    p.setPen(QColor(60, 60, 60));
    // The English box takes the rest of the height, so its bottom ends 10 units above the
    // window's.
    const QRectF englishBox(40 * unit, arabicBox.bottom() + 10 * unit, width() - 80 * unit, height() - arabicBox.bottom() - 20 * unit);
    // Left to right, whatever the course's own direction.
    QTextOption leftToRight(Qt::AlignHCenter | Qt::AlignTop);
    leftToRight.setTextDirection(Qt::LeftToRight);
    leftToRight.setWrapMode(QTextOption::WordWrap);
    p.drawText(englishBox, englishLine(), leftToRight);
}

} // namespace course
