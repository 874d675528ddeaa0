// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample course's illustrations: simple, colourful vector drawings of the things the
// lessons name (animals, fruit, objects, people, places), drawn with QPainter on a
// 100 x 100 design box that is scaled into any rectangle.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

// Draws subject id into r; frame > 0 gives a gently moved variant for animated pictures.
void drawSubject(QPainter& p, const QRectF& r, const QString& id, int frame = 0);
bool knownSubject(const QString& id);

// A picture card: soft background, the drawing, and an optional caption under it.
QImage subjectPicture(const QString& id, QSize size, const QString& caption = {}, int frame = 0,
                      QColor background = QColor(255, 252, 240));

// The course's Arabic face at a pixel size.
QFont arabicFont(double pixelSize, bool bold = true);
// Draws Arabic text centred in r, shrinking it to fit.
void drawArabic(QPainter& p, const QRectF& r, const QString& text, QColor colour, double pixelSize,
                bool bold = true, QColor halo = Qt::transparent);
