#include "games/ThreeWordQuiz.h"

namespace course {

namespace {
const QString kWords = QStringLiteral("labelword");
const QString kPicture = QStringLiteral("AniGIF1");
const QString kChoose = QStringLiteral("اختر الإجابة الصحيحة");

// Places are twips: left, top, width, height. Counters and instruction: see QuizSettings.
const ThreeWordRow kRows[] = {
    {{"Frm_GTest3Word",
      {"Test3Word.skn", "GTest3word", "Data\\Sound\\games\\000.wav", "frm_choisegamesgeneral", kChoose,
       {405, 3030, 1785, 1635}, {3375, 6030, 795, 540}, {3375, 7140, 795, 540}}},
     ThreeWordRow::PictureAndWords,
     {{465, 990, 3090, 1035}, {4485, 1005, 3090, 1035}, {8460, 960, 3090, 1035}, {}},
     18, 0, {7305, 4680, 2130, 1710}},
    {{"Frm_Testseasons",
      {"Test3Word.skn", "Seasons", "Data\\Sound\\games\\389.wav", "Frm_Seasons", QStringLiteral("اختر الفصل المناسب للصورة"),
       {375, 3030, 2460, 1545}, {3330, 6045, 795, 540}, {3330, 7155, 795, 540}}},
     ThreeWordRow::PictureAndWords,
     {{420, 720, 3090, 1500}, {4440, 720, 3090, 1500}, {8415, 720, 3090, 1500}, {}},
     36, 0, {7080, 4665, 2685, 1920}},
    {{"Frm_TestEletgahat",
      {"TestArrange.skn", "TestEletgahat", "Data\\Sound\\games\\052.wav", "Frm_Eletgahat", QStringLiteral("حدد الاتجاه"),
       {360, 3300, 1875, 1080}, {3345, 6015, 795, 540}, {3345, 7125, 795, 540}}},
     ThreeWordRow::PictureAndWords,
     {{435, 690, 3090, 1320}, {4455, 855, 3090, 1320}, {8415, 810, 3090, 1320}, {}},
     39.75, 0, {7605, 4755, 1845, 1485}},
    {{"Frm_TestWord",
      {"Test3Word.skn", "TestWord", "Data\\Sound\\games\\047.wav", "Frm_word", QStringLiteral("اختر عكس هذه الكلمة"),
       {465, 2925, 1890, 1665}, {3360, 6015, 795, 540}, {3360, 7125, 795, 540}}},
     ThreeWordRow::Opposites,
     {{450, 975, 3090, 1035}, {4470, 990, 3090, 1035}, {8445, 945, 3090, 1035}, {6510, 4860, 3495, 1425}},
     27.75, 48, {}},
};
const bool registered = RegisterQuizRows<ThreeWordQuiz>(kRows);
} // namespace

ThreeWordQuiz::ThreeWordQuiz(const ThreeWordRow& row)
    : QuizScreen(QString::fromLatin1(row.quiz.name), row.quiz.settings), row_(row)
{
}

void ThreeWordQuiz::designQuestion(Design& d)
{
    const bool opposites = row_.kind == ThreeWordRow::Opposites;
    d.array(WidgetKind::EffectLabel, kWords, opposites ? 4 : 3, [this](Widget& w, int i) {
        w.geometry = row_.words[i];
        const bool theWord = i == 3;
        w.font = FontSpec{QStringLiteral("Simplified Arabic"), theWord ? row_.wordSize : row_.answerSize, true};
        w.foreColor = theWord ? QColor(128, 0, 0) : QColor(0, 0, 128);
        if (!theWord) // the word itself is not an answer
            w.onClick = [this](int index) { judge(index); };
    });
    if (!opposites)
        d.add(WidgetKind::AnimatedPicture, kPicture, -1, row_.picture);
}

bool ThreeWordQuiz::fillQuestion(const QString& section)
{
    return row_.kind == ThreeWordRow::Opposites ? fillOpposites(section) : fillPictureAndWords(section);
}

void ThreeWordQuiz::hideAnswers()
{
    for (int i = 0; i < 3; ++i) {
        w(kWords, i).visible = false;
        w(kWords, i).tag.clear();
    }
}

void ThreeWordQuiz::showAnswers()
{
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = true;
}

void ThreeWordQuiz::rotateAnswers()
{
    RotateAnswers(AnswerSlots(*this, kWords), AnswerProperty::Caption | AnswerProperty::Tag);
}

bool ThreeWordQuiz::fillPictureAndWords(const QString& section)
{
    const QString right = bankValue(section, "A1");
    if (right.isEmpty())
        return false; // no right word: nothing to ask
    hideAnswers();
    Widget& picture = w(kPicture);
    picture.visible = false;
    w(kWords, 0).tag = right; // only the right word carries a tag
    w(kWords, 0).setCaption(right);
    w(kWords, 1).setCaption(bankValue(section, "A2"));
    w(kWords, 2).setCaption(bankValue(section, "A3"));
    LoadQuizPicture(picture, quiz_.bankFile(right + QStringLiteral(".gif")));
    rotateAnswers();
    showAnswers();
    picture.visible = true;
    return true;
}

bool ThreeWordQuiz::fillOpposites(const QString& section)
{
    const QString opposite = bankValue(section, "A2");
    if (opposite.isEmpty())
        return false; // no opposite: nothing to ask
    hideAnswers();
    w(kWords, 0).setCaption(opposite);
    w(kWords, 1).setCaption(bankValue(section, "A3"));
    w(kWords, 2).setCaption(bankValue(section, "A4"));
    w(kWords, 3).setCaption(bankValue(section, "A1"));
    w(kWords, 3).tag = opposite;
    rotateAnswers();
    showAnswers();
    return true;
}

void ThreeWordQuiz::judge(int index)
{
    const Widget& answer = w(kWords, index);
    // Picture-and-words: only the tagged label is right, whatever the other texts say.
    // Opposites: the clicked text is compared with the opposite, so an equal text is right.
    const bool right = row_.kind == ThreeWordRow::Opposites ? answer.caption() == w(kWords, 3).tag
                                                             : CarriesRightAnswer(answer);
    quiz_.answer(right);
}

} // namespace course
