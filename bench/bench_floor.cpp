// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the desktop benchmark: a bare Qt window of the course's size that paints
// one colour. It reports its first paint the way the course does (on standard error, in
// milliseconds since the epoch) and then does nothing until it is ended.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        if (!painted_) {
            painted_ = true;
            std::fprintf(stderr, "course.bench: first paint at %lld ms since the epoch\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stderr);
        }
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Bare window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
