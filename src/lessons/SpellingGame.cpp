// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/SpellingGame.h"

#include "shell/design/DesignPicture.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"
#include "shell/content/NumberText.h"
#include "shell/screens/SharedRandom.h"

namespace course {

// Layout: the places of the rows (SpellingRows.h); `Frm_GTestHega` has every widget 15 twips
// further left and up.

namespace {
const QString kPause = QStringLiteral("Timer1");
const QString kPlaces = QStringLiteral("label_shfling");
const QString kTiles = QStringLiteral("labelword");
} // namespace

const QString& SpellingGame::alphabet()
{
    static const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
    return letters;
}

SpellingGame::SpellingGame(const SpellingRow& row) : QuizScreen(row.quiz), shift_(row.shiftTwips)
{
    offset_ = QPoint(-shift_, -shift_);
    quiz_.afterSkin = [this] { SlotCount = 0; };
}

void SpellingGame::designQuestion(Design& d)
{
    Widget& place = d.add(WidgetKind::EffectLabel, kPlaces, 0, placeOf(kPlaces, 0));
    place.font = FontSpec{QStringLiteral("Times New Roman"), 20.25, true};
    place.foreColor = QColor(0, 0, 128);
    place.backColor = QColor(255, 255, 225); // an empty place shows as a pale box
    place.onDrop = [this](int index, Widget& source, double, double) { dropOn(index, source); };

    d.array(WidgetKind::EffectLabel, kTiles, 28, [this](Widget& tile, int k) {
        tile.geometry = placeOf(kTiles, k);
        tile.tag = alphabet().at(k);
        tile.dragAutomatic = true;
        tile.dragIcon = DesignPicture(QStringLiteral("drag-icon"));
    });

    d.timer(kPause, 2500).onTick = [this] {
        w(kPause).setEnabled(false);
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
    w(kPause).setEnabled(true);
}

} // namespace course
