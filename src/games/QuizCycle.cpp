// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/QuizCycle.h"

#include "shell/sound/frm_sndeffectFacts.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Leaving.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"
#include "shell/content/NumberText.h"
#include "shell/screens/SharedRandom.h"
#include "shell/sound/SoundEffects.h"

#include <algorithm>
#include <cmath>

namespace course {

namespace {
const QString kTrue = QStringLiteral("true_ansuer");
const QString kFalse = QStringLiteral("false_ansuer");
const QString kInstruction = QStringLiteral("FXLabel1");
} // namespace

QuizCycle::QuizCycle(Screen& screen, const ScreenFacts& facts, QString instruction)
    : screen_(screen), facts_(facts), instruction_(std::move(instruction))
{
}

QuizCycle::~QuizCycle() = default;

void QuizCycle::addCounters(Design& d, QPoint offset)
{
    for (const QString* name : {&kTrue, &kFalse}) {
        Widget& c = d.add(WidgetKind::EffectLabel, *name, -1, facts_.place(*name).translated(offset));
        c.font = FontSpec{QStringLiteral("Arabic Transparent"), 18, true};
        c.setCaption(QStringLiteral("0"));
        const bool right = name == &kTrue;
        const QString sound = DataRoot + (right ? facts::rightAnswerSound() : facts::wrongAnswerSound());
        const Widget::PulseSign sign = right ? Widget::PulseSign::Star : Widget::PulseSign::Shake;
        c.onCaptionChanged = [this, counter = *name, sound, sign](int) {
            // The child sees which count changed, and the verdict, as well as hearing it.
            screen_.w(counter).startPulse(sign);
            PlayAfterCurrent(sound);
        };
    }
}

void QuizCycle::addCycleWidgets(Design& d, QPoint offset)
{
    if (!instruction_.isEmpty()) {
        Widget& label = d.add(WidgetKind::EffectLabel, kInstruction, -1, facts_.place(kInstruction).translated(offset));
        label.setCaption(instruction_);
        label.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
        label.foreColor = QColor(0, 0, 128);
    }
    addCounters(d, offset);
}

QuizScreen::QuizScreen(const QuizRow& row) : Screen(row.facts), quiz_(*this, row.facts, row.instruction)
{
    quiz_.fillQuestion = [this](const QString& section) { return fillQuestion(section); };
}

void QuizScreen::design(Design& d)
{
    designQuestion(d);
    quiz_.addCycleWidgets(d, offset_);
}

QString QuizScreen::bankValue(const QString& section, const char* key) const
{
    return ReadIniString(section, QString::fromLatin1(key), quiz_.BankPath);
}

void QuizCycle::open()
{
    opening_ = true;
    ended_ = false;
    if (!facts_.skinFile.isEmpty())
        ApplySkin(screen_.skin(), facts_.skinFile, screen_);
    if (afterSkin)
        afterSkin();
    BankPath = DataRoot + facts_.bankFile();
    // A negative count would never be reached by CurrentQuestion and would ask empty
    // questions for ever: it counts as a bank without questions.
    TotalQuestions = std::max<qint16>(0, Int16FromText(ReadIniString(QStringLiteral("Intialization"), QStringLiteral("TotalQuestion"), BankPath)));
    CurrentQuestion = 0;
    newQuestion();
    opening_ = false;
    // The prompt belongs to the first question: none when the quiz has nothing to ask.
    if (!ended_ && screen_.isLoaded() && !facts_.promptSound.isEmpty())
        PlayAfterCurrent(DataRoot + facts_.promptSound);
}

QString QuizCycle::bankFile(const QString& name) const
{
    return DataRoot + QStringLiteral("Data\\Games\\") + facts_.bankFolder + QLatin1Char('\\') + name;
}

void QuizCycle::newQuestion()
{
    // A handler resumed after its screen was left (a sound wait) must not ask anything.
    if (!screen_.isLoaded() || ended_)
        return;
    for (;;) {
        if (CurrentQuestion >= TotalQuestions) {
            finish();
            return;
        }
        ++CurrentQuestion;
        const QString section = QStringLiteral("Q") + NumberToText(CurrentQuestion);
        if (!fillQuestion || fillQuestion(section))
            return;
    }
}

void QuizCycle::finish()
{
    ended_ = true;
    if (!opening_) {
        HandOverBack(screen_, facts_.returnScreen);
        return;
    }
    // Ending while the quiz is still being opened: the screen that opens it has not
    // unloaded itself yet and may be the very screen to go back to, so go back as soon as
    // the handler that opened the quiz has returned, before the empty quiz is painted.
    std::weak_ptr<int> alive = alive_;
    EventScope::afterHandlers([this, alive] {
        if (alive.expired() || !screen_.isLoaded())
            return;
        HandOverBack(screen_, facts_.returnScreen);
    });
}

bool QuizCycle::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButExit")) {
        leave();
        return true;
    }
    if (element == QLatin1String("NewQ")) {
        newQuestion();
        return true;
    }
    return false;
}

void QuizCycle::leave() { LeaveWithReturnSound(screen_, facts_.returnScreen); }

void QuizCycle::count(const QString& counter)
{
    if (!screen_.isLoaded())
        return;
    Widget& c = screen_.w(counter);
    // The count lives in the counter's text; clamp so a strange text cannot overflow.
    const double now = std::clamp(std::floor(NumberFromText(c.caption())), -1e15, 1e15);
    c.setCaption(NumberToText(qint64(now) + 1));
}

void QuizCycle::countRight() { count(kTrue); }
void QuizCycle::countWrong() { count(kFalse); }

void QuizCycle::answer(bool right)
{
    if (right)
        countRight();
    else
        countWrong();
    newQuestion();
}

std::vector<AnswerSlot> AnswerSlots(Screen& s, const QString& name, int count)
{
    std::vector<AnswerSlot> group;
    for (int i = 0; i < count; ++i)
        group.push_back({&s.w(name, i)});
    return group;
}

bool CarriesRightAnswer(const Widget& answer) { return !answer.tag.isEmpty() && answer.tag == answer.caption(); }

void LoadQuizPicture(Widget& w, const QString& contentPath)
{
    w.setPicture(LoadPicture(contentPath));
    if (w.picture())
        w.startAnimation();
    else
        w.stopAnimation();
}

int RotateAnswers(const std::vector<AnswerSlot>& group, unsigned properties, bool reseed)
{
    if (reseed)
        ReseedRandom();
    const int k = int(std::floor(100 * NextRandom()));
    const int n = int(group.size());
    if (n < 2)
        return 0;
    // k + 1 single left steps come to the same as one rotation by (k + 1) mod n.
    const int steps = (k + 1) % n;
    struct Values {
        QString caption, tag;
        Picture picture;
    };
    std::vector<std::vector<Values>> before(n);
    for (int s = 0; s < n; ++s)
        for (Widget* w : group[s])
            before[s].push_back(w ? Values{w->caption(), w->tag, w->picture()} : Values{});
    for (int s = 0; s < n; ++s) {
        const std::vector<Values>& from = before[(s + steps) % n];
        for (size_t j = 0; j < group[s].size() && j < from.size(); ++j) {
            Widget* w = group[s][j];
            if (!w)
                continue;
            if (properties & AnswerProperty::Caption)
                w->setCaption(from[j].caption);
            if (properties & AnswerProperty::Tag)
                w->tag = from[j].tag;
            if (properties & AnswerProperty::Picture)
                w->setPicture(from[j].picture);
        }
    }
    return steps;
}

} // namespace course
