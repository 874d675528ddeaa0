// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the lesson and quiz tests: what the sound player was asked, events at
// a given time, pictures for the content tree.
#include "support/TestPlatform.h"

#include "shell/screens/EventScope.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundLog.h"

#include <QImage>
#include <QStringList>
#include <functional>

namespace course {

class LessonTest : public CourseTest {
protected:
    // PlayAfterCurrent requests as "outcome file @time", the file relative to its folder.
    static QStringList requests()
    {
        QStringList out;
        for (const SoundRequest& r : SoundLog::peek())
            if (r.operation == QLatin1String("PlayAfterCurrent"))
                out << QStringLiteral("%1 %2 @%3").arg(r.outcome, r.path.section('\\', -1)).arg(r.atMs);
        return out;
    }
    // Shows the screen and lets its opening narration end; the sound log starts empty.
    template <class S>
    S& showSettled(S& s)
    {
        ShowScreen(s);
        advance(3000);
        SoundLog::clear();
        return s;
    }
    // Only the files that were started, in order.
    static QStringList started()
    {
        QStringList out;
        for (const SoundRequest& r : SoundLog::peek())
            if (r.operation == QLatin1String("PlayAfterCurrent") && r.outcome == QLatin1String("started"))
                out << r.path.section('\\', -1);
        return out;
    }
    // Runs fn as an event handler at absolute time t (possibly inside a sound wait).
    void at(qint64 t, std::function<void()> fn)
    {
        clock.startOnce(int(t - clock.nowMs()), [fn = std::move(fn)] {
            EventScope scope;
            fn();
        });
    }
    // The menu's tree plus the verdict and leaving sounds every quiz plays, and its prompt.
    void useQuizTree(const QString& prompt)
    {
        useMiniTree();
        writeWav("Data/soundeffect/True.wav", 300);
        writeWav("Data/soundeffect/False.wav", 300);
        writeWav("Data/soundeffect/retuern.wav", 300);
        writeWav(prompt, 300);
    }
    // A small picture (PNG bytes; pictures are recognised by their content).
    void writePicture(const QString& relative, QColor colour = Qt::red) { writeFile(relative, PngBytes(colour)); }
    // A screen built from a row of its family, by name.
    template <class Family>
    static Family& screenNamed(const char* name)
    {
        return static_cast<Family&>(*Navigator::instance().screen(QString::fromLatin1(name)));
    }
    // Shows the screen, lets `settleMs` of the clock pass (its load, its first sounds) and
    // returns it.
    template <class S>
    S& show(S& s, qint64 settleMs = 0)
    {
        ShowScreen(s);
        advance(settleMs);
        return s;
    }
    // Writes the bank Data\Games\<folder>\Games.ini: "TotalQuestion" (the number of
    // questions unless given) and a section Q1, Q2... per question with its keys A1, A2...
    void writeBank(const QString& folder, const std::vector<QStringList>& questions, const QString& total = QString())
    {
        QString ini = "[Intialization]\nTotalQuestion=" + (total.isNull() ? QString::number(questions.size()) : total) + "\n";
        for (size_t q = 0; q < questions.size(); ++q) {
            ini += QStringLiteral("[Q%1]\n").arg(q + 1);
            for (int a = 0; a < questions[q].size(); ++a)
                ini += QStringLiteral("A%1=%2\n").arg(a + 1).arg(questions[q][a]);
        }
        writeIni("Data/Games/" + folder + "/Games.ini", ini);
        clearIniCache();
    }
    static QString displayed()
    {
        Screen* s = Navigator::instance().displayed();
        return s ? s->name() : QString();
    }
    static QString pictureFile(const Widget& w) { return w.picture() ? w.picture()->source.section('/', -1) : QString(); }
};

} // namespace course
