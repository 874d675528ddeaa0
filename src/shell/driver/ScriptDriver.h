// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder shell/driver: the script driver and the dump of what is on screen.
//
// Feeds a script to the running program through the same input path as the mouse and
// keyboard (docs/script-driver.md). Each command runs on the scheduler's clock, so under
// `--clock virtual` a script of minutes runs in a moment, and a command can run inside a
// wait of the one before it, just as a quick child's click would.
#include <QPointF>
#include <QStringList>
#include <functional>
#include <random>

namespace course {

class Stage;

class ScriptDriver {
public:
    ScriptDriver(Stage& stage, QStringList lines);
    void start();
    bool finished() const { return finished_; }
    int errors() const { return errors_; }
    std::function<void(int code)> onQuit;

private:
    void runFrom(int line);
    // `monkey`: one random input, then the next `left - 1` at random pauses, then line `next`.
    void monkeyStep(int left, int next);
    bool execute(const QString& line);
    void clickAt(const QPointF& designPos);
    bool widgetCentre(const QString& target, QPointF& out);

    Stage& stage_;
    QStringList lines_;
    QPointF holdAt_; // window position of a `lift` not yet dropped
    bool holding_ = false;
    bool finished_ = false;
    int errors_ = 0;
    std::mt19937 random_;
};

} // namespace course
