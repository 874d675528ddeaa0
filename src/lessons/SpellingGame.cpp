#include "lessons/SpellingGame.h"

#include "shell/design/DesignPicture.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"
#include "shell/content/NumberText.h"
#include "shell/screens/SharedRandom.h"

#include <cmath>

namespace course {

// Layout of `Frm_TestHega` (twips: left, top, width, height); `Frm_GTestHega` has every
// widget 15 twips further left and up.
//
//   label_shfling(0)  first letter place   9795, 3315,  795,  750; more places leftwards
//   FXLabel1          instruction          8310,  750, 2685, 1395
//   true_ansuer       right answers        1230, 1080,  795,  540
//   false_ansuer      wrong answers        1230, 2190,  795,  540
//   labelword(0..14)  upper row of tiles, right to left: left 10905 down to 810 in equal
//                     steps, top 5850 up to 6030 in equal steps; each 660 x 660 (the letter squares of the artwork)
//   labelword(15..27) lower row, right to left: left 9645 down to 1455 in equal steps,
//                     top 6960 up to 7260 in equal steps; each 660 x 660 (the letter squares of the artwork)
// (SpellingTileRect gives each tile's rectangle; the skin draws the letters under them.)

namespace {
const QString kPlaces = QStringLiteral("label_shfling");
const QString kTiles = QStringLiteral("labelword");
const QString kComplete = QStringLiteral("أكمل الحروف الناقصة");

const SpellingRow kRows[] = {
    {{"Frm_TestHega",
      {"TestOfElHega.skn", "TestHega", "Data\\Sound\\games\\390.wav", "Frm_Hega", kComplete,
       {8310, 750, 2685, 1395}, {1230, 1080, 795, 540}, {1230, 2190, 795, 540}}},
     0},
    {{"Frm_GTestHega",
      {"TestOfElHega.skn", "GTestHega", "Data\\Sound\\games\\390.wav", "frm_choisegamesgeneral", kComplete,
       {8295, 735, 2685, 1395}, {1215, 1065, 795, 540}, {1215, 2175, 795, 540}}},
     15},
};
const bool registered = RegisterQuizRows<SpellingGame>(kRows);
} // namespace

QRect SpellingTileRect(int k)
{
    if (k < 0 || k > 27)
        return {};
    const bool upper = k < 15;
    const int j = upper ? k : k - 15;
    const double left = upper ? 10905 - j * (10905 - 810) / 14.0 : 9645 - j * (9645 - 1455) / 12.0;
    const double top = upper ? 5850 + j * (6030 - 5850) / 14.0 : 6960 + j * (7260 - 6960) / 12.0;
    return QRect(int(std::lround(left)), int(std::lround(top)), 660, 660);
}

const QString& SpellingGame::alphabet()
{
    static const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    return letters;
}

SpellingGame::SpellingGame(const SpellingRow& row)
    : QuizScreen(QString::fromLatin1(row.quiz.name), row.quiz.settings), shift_(row.shiftTwips)
{
    quiz_.afterSkin = [this] { SlotCount = 0; };
}

void SpellingGame::designQuestion(Design& d)
{
    Widget& place = d.add(WidgetKind::EffectLabel, kPlaces, 0, shifted(QRect(9795, 3315, 795, 750)));
    place.font = FontSpec{QStringLiteral("Times New Roman"), 20.25, true};
    place.foreColor = QColor(0, 0, 128);
    place.backColor = QColor(255, 255, 225); // an empty place shows as a pale box
    place.onDrop = [this](int index, Widget& source, double, double) { dropOn(index, source); };

    d.array(WidgetKind::EffectLabel, kTiles, 28, [this](Widget& tile, int k) {
        tile.geometry = shifted(SpellingTileRect(k));
        tile.tag = alphabet().at(k);
        tile.dragAutomatic = true;
        tile.dragIcon = DesignPicture(QStringLiteral("drag-icon"));
    });

    d.timer(QStringLiteral("Timer1"), 2500).onTick = [this] {
        w(QStringLiteral("Timer1")).setEnabled(false);
        NewQuestion();
    };
}

bool SpellingGame::fillQuestion(const QString& section)
{
    SpellWord = ReadIniString(section, QStringLiteral("A1"), quiz_.BankPath);
    for (int e = SlotCount; e >= 1; --e)
        unloadElement(kPlaces, e);
    Widget& first = w(kPlaces, 0);
    first.setCaption(QString());
    first.tag.clear();
    SlotCount = 0;
    for (const QChar c : SpellWord) {
        if (c == QLatin1Char(' '))
            continue; // blanks take no place
        if (SlotCount == 32767)
            break;
        SlotCount = qint16(SlotCount + 1);
        Widget& next = loadElement(kPlaces, SlotCount);
        const QRect previous = w(kPlaces, SlotCount - 1).geometry;
        next.geometry = QRect(previous.left() - first.geometry.width() - 100, first.geometry.top(),
                              first.geometry.width(), first.geometry.height());
        next.setCaption(QString()); // the place after the last letter stays empty
        next.tag.clear();
        Widget& letter = w(kPlaces, SlotCount - 1);
        letter.setCaption(QString(c));
        letter.tag = QString(c);
        letter.visible = true;
    }
    // A word with no letters would have nothing to complete (and a drop on its one empty
    // place could only be judged right): such a question is skipped.
    if (SlotCount == 0)
        return false;
    hideLetters();
    return true;
}

void SpellingGame::hideLetters()
{
    // floor(SlotCount / 2) - 1 more draws than one; draws may repeat. For three letters
    // or more the first and the last letter always stay.
    const int h = SlotCount / 2 - 1;
    ReseedRandom();
    for (int g = 0; g <= h; ++g) {
        const int r = int(std::floor(NextRandom() * (SlotCount - 2) + 1));
        w(kPlaces, r).setCaption(QString());
    }
}

void SpellingGame::dropOn(int place, const Widget& source)
{
    // Only letter tiles are dropped, only on a place of the word, only where it is empty.
    if (source.name != kTiles || place < 0 || place >= SlotCount)
        return;
    Widget& target = w(kPlaces, place);
    if (!target.caption().isEmpty())
        return;
    target.setCaption(source.tag);
    CheckSpelling();
}

void SpellingGame::CheckSpelling()
{
    if (SlotCount <= 0)
        return;
    for (int i = 0; i < SlotCount; ++i)
        if (w(kPlaces, i).caption().isEmpty())
            return; // not complete yet
    bool right = true;
    for (int i = 0; i < SlotCount && right; ++i) {
        const Widget& p = w(kPlaces, i);
        right = p.caption() == p.tag;
    }
    if (right)
        quiz_.countRight();
    else
        quiz_.countWrong();
    w(QStringLiteral("Timer1")).setEnabled(true);
}

} // namespace course
