// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record of facts per screen (skin, buttons, bank, prompt, folders, widget places),
// kept in `<Screen>Facts.h` beside the screen or in its family's rows. The screen's code,
// the content checker and the sample-course builder all read it (the last two through the
// screen tables, ScreenTable.h), so a name or a place is written once.
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace course {

// How a quiz bank names its pictures.
enum class BankPictures {
    None,
    EveryAnswer, // "<A1..A3>.gif"
    FirstAnswer, // "<A1>.gif"
    NumberJpg,   // "<question number>.jpg"
    PicKey,      // the question's "Pic" value
};

// A widget's design place (twips) that the sample skin draws a panel behind.
struct WidgetPlace {
    QString widget{};  // "labelword"
    int index = -1;  // array element; -1 outside an array
    QRect twips{};
};

struct ScreenFacts {
    QString name{};               // "Frm_TestWord"
    QString skinFile{};           // "Test3Word.skn"; "" for a screen without a skin
    QStringList moreSkinFiles{};  // further skins of the same buttons (the other digit style)
    QStringList buttons{};        // skin elements the screen presses or animates
    // Skin buttons that open another screen, in the order they are compared.
    std::vector<std::pair<QString, QString>> routes{};
    QString dataFile{};           // the lesson's data file: "Data\\Hega.Ved"
    QString soundFolder{};        // "Data\\SOUND\\Hega\\"
    QString pictureFolder{};      // pictures or movies: "Data\\Elsala\\"
    QString bankFolder{};         // folder under Data\Games\ ("TestWord"); "" without a bank
    BankPictures bankPictures = BankPictures::None;
    // Asked for when the screen opens: a quiz's prompt ("Data\\Sound\\games\\047.wav"),
    // a lesson's introduction ("Data\\SOUND\\Hega\\001.wav"); "" for none.
    QString promptSound{};
    QString testScreen{};         // where "ButTest" leads
    QString returnScreen{};       // where "ButExit" and the end of a quiz lead
    std::vector<WidgetPlace> places{};

    // Every skin element the screen uses: its buttons and its routes' buttons.
    QStringList skinElements() const
    {
        QStringList all = buttons;
        for (const auto& route : routes)
            all << route.first;
        return all;
    }
    // The question bank: "Data\Games\<bankFolder>\Games.ini".
    QString bankFile() const { return QStringLiteral("Data\\Games\\") + bankFolder + QStringLiteral("\\Games.ini"); }
    // The design place of a widget; an empty rectangle when the record has none.
    QRect place(const QString& widget, int index = -1) const
    {
        for (const WidgetPlace& p : places)
            if (p.widget == widget && p.index == index)
                return p.twips;
        return {};
    }
};

// The skin buttons that screens of one kind share.
inline QStringList quizButtons() { return {QStringLiteral("ButExit"), QStringLiteral("NewQ")}; }
inline QStringList recorderLessonButtons()
{
    return {QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")};
}
// Places for a record: `widget(rect)` outside an array, `widget[{rects}]` for elements
// 0, 1, 2... of an array, joined with `+`.
struct Places {
    std::vector<WidgetPlace> list;
    Places operator+(const Places& more) const
    {
        Places all = *this;
        all.list.insert(all.list.end(), more.list.begin(), more.list.end());
        return all;
    }
    operator std::vector<WidgetPlace>() const { return list; }
};
inline Places place(const QString& widget, QRect twips) { return {{{widget, -1, twips}}}; }
inline Places places(const QString& widget, std::initializer_list<QRect> elements)
{
    Places out;
    int index = 0;
    for (const QRect& r : elements)
        out.list.push_back({widget, index++, r});
    return out;
}

// Numbered element names: prefix & first .. prefix & last ("Ch1".."Ch28", "0".."19").
inline QStringList numberedNames(const QString& prefix, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << prefix + QString::number(i);
    return names;
}

} // namespace course
