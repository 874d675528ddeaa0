#include "games/MatchingQuiz.h"

#include "shell/design/DesignPicture.h"

namespace course {

namespace {
const QString kPictures = QStringLiteral("AniGIF1");
const QString kAnswers = QStringLiteral("labelansuer");
const QString kWords = QStringLiteral("labelword");
const QString kMatch = QStringLiteral("وصل الكلمات بالصور المناسبة");

// Places are twips: left, top, width, height.
const MatchingRow kRows[] = {
    {{"Frm_GTest3Word3pic",
      {"Test3Word&3pic.skn", "GTest3Word3pic", "Data\\Sound\\games\\022.wav", "frm_choisegamesgeneral", kMatch,
       {6450, 5895, 4080, 735}, {4065, 6000, 795, 540}, {4065, 7110, 795, 540}}},
     {{9075, 870, 1320, 765}, {5325, 960, 1275, 765}, {1590, 885, 1140, 765}},
     {{10365, 90, 1485, 540}, {6570, 90, 1485, 540}, {2985, 90, 1485, 540}},
     {{8835, 2985, 1710, 615}, {5100, 2985, 1710, 615}, {1290, 2985, 1710, 615}},
     {QStringLiteral("Arabic Transparent"), 15.75, true}},
    {{"Frm_TestElosra",
      {"Test3Word&3pic.skn", "TestElosra", "Data\\Sound\\games\\022.wav", "Frm_Famly", kMatch,
       {6480, 5910, 4080, 735}, {4095, 6015, 795, 540}, {4095, 7125, 795, 540}}},
     {{9135, 555, 1155, 1290}, {5445, 555, 1245, 1335}, {1650, 630, 1140, 1365}},
     {{10395, 105, 1485, 540}, {6600, 105, 1485, 540}, {3015, 105, 1485, 540}},
     {{8850, 2865, 1710, 1005}, {5130, 2865, 1710, 1005}, {1305, 2865, 1710, 1005}},
     {QStringLiteral("Simplified Arabic"), 24, true}},
};
const bool registered = RegisterQuizRows<MatchingQuiz>(kRows);
} // namespace

MatchingQuiz::MatchingQuiz(const MatchingRow& row) : QuizScreen(QString::fromLatin1(row.quiz.name), row.quiz.settings), row_(row) {}

void MatchingQuiz::designQuestion(Design& d)
{
    d.array(WidgetKind::AnimatedPicture, kPictures, 3, [this](Widget& w, int i) {
        w.geometry = row_.pictures[i];
        w.onDrop = [this](int index, Widget& source, double, double) { dropOn(index, source); };
    });
    d.array(WidgetKind::EffectLabel, kAnswers, 3, [this](Widget& w, int i) {
        w.geometry = row_.answers[i];
        w.font = FontSpec{QStringLiteral("Arabic Transparent"), 18, true};
        w.foreColor = QColor(128, 0, 0);
        w.visible = false;
    });
    d.array(WidgetKind::EffectLabel, kWords, 3, [this](Widget& w, int i) {
        w.geometry = row_.words[i];
        w.font = row_.wordFont;
        w.foreColor = QColor(0, 0, 128);
        w.dragAutomatic = true;
        w.dragIcon = DesignPicture(QStringLiteral("drag-icon"));
    });
}

bool MatchingQuiz::fillQuestion(const QString& section)
{
    const QString words[3] = {bankValue(section, "A1"), bankValue(section, "A2"), bankValue(section, "A3")};
    for (const QString& word : words)
        if (word.isEmpty())
            return false; // a word with no text could be neither seen nor dragged
    for (int i = 0; i < 3; ++i)
        w(kAnswers, i).visible = false;
    for (int i = 0; i < 3; ++i)
        w(kAnswers, i).setCaption(QString());
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = false;
    for (int i = 0; i < 3; ++i)
        w(kPictures, i).visible = false;
    for (int i = 0; i < 3; ++i) {
        w(kPictures, i).tag = words[i];
        w(kWords, i).tag = words[i];
    }
    // Two independent draws, no reseeding: pictures first, then words.
    RotateAnswers(AnswerSlots(*this, kPictures), AnswerProperty::Tag, false);
    RotateAnswers(AnswerSlots(*this, kWords), AnswerProperty::Tag, false);
    for (int i = 0; i < 3; ++i) {
        w(kWords, i).setCaption(w(kWords, i).tag);
        LoadQuizPicture(w(kPictures, i), quiz_.bankFile(w(kPictures, i).tag + QStringLiteral(".gif")));
    }
    for (int i = 0; i < 3; ++i)
        w(kPictures, i).visible = true;
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = true;
    return true;
}

void MatchingQuiz::dropOn(int picture, const Widget& source)
{
    // Only a word still in its row can be placed, and only on a picture without a word.
    if (source.name != kWords || !source.visible || picture < 0 || picture > 2)
        return;
    Widget& answer = w(kAnswers, picture);
    if (!answer.caption().isEmpty())
        return;
    answer.setCaption(source.caption());
    answer.visible = true;
    w(kWords, source.index).visible = false;
    checkPlacement();
}

void MatchingQuiz::checkPlacement()
{
    for (int i = 0; i < 3; ++i)
        if (w(kWords, i).visible)
            return; // not finished
    bool right = true;
    for (int i = 0; i < 3 && right; ++i)
        right = w(kPictures, i).tag == w(kAnswers, i).caption();
    quiz_.answer(right);
}

} // namespace course
