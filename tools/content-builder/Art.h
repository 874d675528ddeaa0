// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample course's illustrations: simple, colourful vector drawings of the things the
// lessons name (animals, fruit, objects, people, places), drawn with QPainter on a
// 100 x 100 design box that is scaled into any rectangle.
#include "shell/content/Picture.h"
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

// Every picture of the course is drawn with this many pixels to a pixel of the 800 x 600
// design: as many as the program decodes (kPictureDetail), so a full screen shows it crisp.
inline constexpr int kArtScale = course::kPictureDetail;
// A blank picture for `design` pixels of the design, kArtScale times as many pixels each
// way; a painter on it draws in design pixels.
QImage artCanvas(QSize design, QImage::Format format = QImage::Format_ARGB32);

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
