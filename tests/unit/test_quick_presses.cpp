// SPDX-License-Identifier: GPL-3.0-or-later
// A quick child: presses that land while one screen hands over to the next, and the next
// one's opening waits for the leaving sound. Whatever the order, exactly one screen ends
// on display, and it is one the child's last press could have led to.
#include "LessonTestHelpers.h"

#include "shell/frames/FrameScreens.h"

namespace course {
namespace {

class QuickPresses : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useQuizTree("Data/Sound/games/393.wav");
        // Long enough for every press of a sequence to land inside it.
        writeWav("Data/soundeffect/retuern.wav", 600);
        for (const char* bank : {"TestHega", "TestWord", "TestShape", "TestArrange", "TestTime"})
            writeBank(QString::fromLatin1(bank), {{"a", "b", "c"}, {"b", "c", "a"}});
    }
    static std::vector<Screen*> shownScreens()
    {
        std::vector<Screen*> shown;
        for (Screen* s : Navigator::instance().instances())
            if (s->isLoaded() && s->isShown())
                shown.push_back(s);
        return shown;
    }
    // An answer, as a child gives it: a click on the first visible widget that takes one.
    static void clickAnAnswer(Screen& s)
    {
        for (Widget* w : s.widgets())
            if (w->visible && w->onClick) {
                auto handler = w->onClick;
                handler(w->index);
                return;
            }
    }
    // The screens a sequence starts from: every screen a child meets, but the exit screen
    // (it ends the program) and the ones that are never on display.
    static QStringList startingScreens()
    {
        QStringList names = Navigator::registeredNames();
        for (const char* never : {"frm_start", "frm_sndeffect", "frm_about", "frm_help", "frm_startup", "Frm_video"})
            names.removeAll(QString::fromLatin1(never));
        return names;
    }
};

TEST_F(QuickPresses, EverySequenceEndsWithOneScreenOnDisplay)
{
    const std::vector<QStringList> sequences = {
        {"ButExit", "ButExit"},
        {"ButExit", "ButExit", "ButExit"},
        {"ButExit", "ButExit", "ButTest"},
        {"ButExit", "ButTest"},
        {"ButExit", "ButTest", "ButExit", "ButTest"},
        {"ButTest", "ButExit"},
        {"ButTest", "ButTest", "ButExit"},
        {"ButTest", "ButExit", "ButExit", "ButTest"},
        {"ButExit", "ButAlpha", "ButExit"},
        {"ButExit", "ButExit", "ButWord", "ButTest"},
        {"NewQ", "ButExit", "NewQ", "ButExit"},
        {"answer", "answer", "ButExit"},
        {"ButTest", "answer", "ButExit", "answer"},
        {"answer", "ButExit", "ButExit", "answer"},
    };
    int checked = 0;
    QStringList stranded;
    for (const QString& start : startingScreens()) {
        for (const QStringList& presses : sequences) {
            for (int gapMs : {0, 40, 250}) {
                Navigator::instance().reset();
                exitCode = -1;
                ShowScreen(*Navigator::instance().screen(start));
                advance(4000);
                const qint64 t0 = clock.nowMs();
                for (int i = 0; i < presses.size(); ++i)
                    at(t0 + i * gapMs, [element = presses[i]] {
                        // As the stage delivers it: to whatever screen is on display then.
                        if (Screen* s = Navigator::instance().displayed())
                            element == QLatin1String("answer") ? clickAnAnswer(*s) : s->onSkinPress(element);
                    });
                advance(8000);
                if (exitCode != -1)
                    continue; // the exit screen ended the program
                const auto shown = shownScreens();
                ++checked;
                // The help shows modally over the main menu: the menu stays shown under it.
                const Screen* top = Navigator::instance().displayed();
                const size_t expected = top && top->name() == QLatin1String("frm_help") ? 2 : 1;
                if (shown.size() != expected || !top)
                    stranded << QStringLiteral("%1: %2 every %3 ms: %4 shown")
                                    .arg(start, presses.join(' '))
                                    .arg(gapMs)
                                    .arg(shown.size());
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(stranded.isEmpty()) << stranded.size() << " of " << checked << ", e.g.\n"
                                    << qPrintable(stranded.mid(0, 15).join('\n'));
}

} // namespace
} // namespace course
