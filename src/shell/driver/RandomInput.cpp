// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/driver/RandomInput.h"

#include "shell/screens/Navigator.h"
#include "shell/content/SkinFile.h"

#include <QStringList>

namespace course {

namespace {

// Needs a non-empty list, since size 0 would give the range 0..-1; every caller checks this first,
// and the key list is never empty.
template <class List>
const auto& pick(const List& items, std::mt19937& random)
{
    return items[std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(random)];
}

// A negative index marks a plain widget; otherwise the form is "Name(3)", which the driver's
// widgetCentre parses back.
QString widgetName(const Widget& w)
{
    return w.index < 0 ? w.name : QStringLiteral("%1(%2)").arg(w.name).arg(w.index);
}

} // namespace

QString RandomInputLine(std::mt19937& random)
{
    Screen* s = Navigator::instance().displayed();
    if (!s)
        return {};
    QStringList buttons;
    if (const auto& doc = s->skin().document)
        for (const SkinElement& e : doc->elements)
            if (e.kind == SkinElement::Button
                && !(e.name == QLatin1String("ButExit") && s->name() == QLatin1String("Frm_Main")))
                buttons << e.name;
    QStringList widgets;
    // Hidden widgets and timers are left out, so click, drag and hover aim only at things shown on
    // screen.
    for (Widget* w : s->widgets())
        if (w->visible && w->kind != WidgetKind::Timer)
            widgets << widgetName(*w);
    static const QStringList keys{"Escape", "Enter", "Backspace", "Tab", "Space", "0", "3", "7", "9", "A"};

    // 0–49 press, 50–69 click, 70–79 drag, 80–89 hover, the rest a key. An empty list falls
    // through to the next branch: with no buttons, a roll of 30 becomes a click, and with no
    // buttons and no widgets every roll is a key.
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 50 && !buttons.isEmpty())
        return QStringLiteral("press ") + pick(buttons, random);
    if (roll < 70 && !widgets.isEmpty())
        return QStringLiteral("click ") + pick(widgets, random);
    if (roll < 80 && widgets.size() > 1)
        return QStringLiteral("drag %1 %2").arg(pick(widgets, random), pick(widgets, random));
    if (roll < 90 && !widgets.isEmpty())
        return QStringLiteral("hover ") + pick(widgets, random);
    return QStringLiteral("key ") + pick(keys, random);
}

} // namespace course
