// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own notice for when the course's files cannot be found: a large picture,
// one short Arabic sentence and its English line with the folders looked in. It covers
// the whole window and takes every click, so the child is never left on a grey screen.
#include <QStringList>
#include <QWidget>

namespace course {

class MissingContentPanel : public QWidget {
public:
    explicit MissingContentPanel(QWidget* parent = nullptr);
    void setLookedIn(const QStringList& folders);

    static const QString& arabicSentence();
    QString englishLine() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    QStringList lookedIn_;
};

} // namespace course
