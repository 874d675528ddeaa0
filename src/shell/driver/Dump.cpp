// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/driver/Dump.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundLog.h"

#include <QJsonArray>

namespace course {

namespace {
// An invalid colour is written as null rather than an array, so "no colour set" stays distinct
// from black; a valid one gives [red, green, blue] and drops alpha.
QJsonValue colour(const QColor& c)
{
    if (!c.isValid())
        return QJsonValue::Null;
    return QJsonArray{c.red(), c.green(), c.blue()};
}

// Written as [left, top, width, height], not two corners: QRect(10, 20, 30, 40) gives [10, 20, 30,
// 40].
QJsonArray rect(const QRect& r) { return QJsonArray{r.left(), r.top(), r.width(), r.height()}; }

// The widget's look: what the stage draws from.
void addLook(QJsonObject& o, const WidgetLook& l, WidgetKind kind)
{
    // The fields every kind has come first; the kind-specific ones below are added only for the
    // kinds they apply to, so other widgets' entries stay short.
    o["caption"] = l.caption();
    o["visible"] = l.visible;
    o["geometry"] = rect(l.geometry);
    o["font"] = QJsonObject{{"face", l.font.face}, {"size", l.font.size}, {"bold", l.font.bold}};
    o["foreColor"] = colour(l.foreColor);
    o["backColor"] = colour(l.backColor);
    o["highlightColor"] = colour(l.highlightColor);
    // A look with no picture writes an empty string, not null.
    o["picture"] = l.picture() ? l.picture()->source : QString();
    if (kind == WidgetKind::EffectImage)
        o["highlight"] = l.highlight;
    if (kind == WidgetKind::ListBox) {
        o["items"] = QJsonArray::fromStringList(l.items);
        o["listIndex"] = l.listIndex;
    }
    // Written only when set, so a missing key means left to right.
    if (l.rightToLeft)
        o["rightToLeft"] = true;
    if (kind == WidgetKind::TextBox)
        o["text"] = l.text();
    if (kind == WidgetKind::PictureBox)
        o["strokes"] = int(l.drawing.size());
}

// The widget goes to addLook as its own look; `focus` is compared by address, so exactly one text
// box, or none, reports "focused": true.
QJsonObject widgetJson(const Widget& w, const Widget* focus)
{
    QJsonObject o{
        {"name", w.name},
        {"index", w.index},
        {"kind", kindName(w.kind)},
        {"tag", w.tag},
        {"animating", w.isAnimating()},
    };
    addLook(o, w, w.kind);
    if (w.kind == WidgetKind::TextBox)
        o["focused"] = &w == focus;
    if (w.kind == WidgetKind::Spinner)
        o["value"] = w.value();
    if (w.kind == WidgetKind::Timer) {
        o["enabled"] = w.isEnabled();
        o["interval"] = w.interval();
    }
    if (w.kind == WidgetKind::MultimediaDevice) {
        o["deviceType"] = w.deviceType;
        o["fileName"] = w.fileName;
    }
    return o;
}
} // namespace

QJsonObject DumpState()
{
    Navigator& nav = Navigator::instance();
    QJsonArray screens;
    // Only loaded screens are listed, each with its own shown flag, separate from the single
    // "displayed" screen below.
    for (Screen* s : nav.instances())
        if (s->isLoaded())
            screens.append(QJsonObject{{"name", s->name()}, {"shown", s->isShown()}});
    QJsonObject out{{"screens", screens}};
    Screen* shown = nav.displayed();
    out["displayed"] = shown ? QJsonValue(shown->name()) : QJsonValue::Null;
    // With nothing on display, "displayed" is null and the "skin" and "widgets" keys are left out
    // entirely.
    if (shown) {
        QJsonArray elements;
        // When the skin file failed to load, its name is still reported, with "loaded" false and
        // an empty element list.
        if (const auto& doc = shown->skin().document)
            for (const SkinElement& e : doc->elements)
                elements.append(QJsonObject{{"name", e.name}, {"rect", rect(e.rect)}});
        out["skin"] = QJsonObject{{"file", shown->skin().file}, {"loaded", bool(shown->skin().document)},
                                  {"elements", elements}, {"animation", shown->skin().animation},
                                  {"held", QJsonArray::fromStringList(shown->skin().heldElements)}};
        QJsonArray widgets;
        const Widget* focus = shown->focusedTextBox();
        for (Widget* w : shown->widgets())
            widgets.append(widgetJson(*w, focus));
        out["widgets"] = widgets;
    }
    out["variables"] = QJsonObject{
        {"DataRoot", DataRoot},
        {"LanguageMode", LanguageMode},
        {"SoundBusy", SoundBusy},
        {"RecorderState", RecorderState},
    };
    QJsonArray sounds;
    for (const SoundRequest& r : SoundLog::take())
        sounds.append(QJsonObject{{"operation", r.operation}, {"slot", r.slot}, {"path", r.path},
                                  {"resolved", r.resolved.isEmpty() ? QJsonValue("missing") : QJsonValue(r.resolved)},
                                  {"outcome", r.outcome}, {"at", r.atMs}});
    out["sounds"] = sounds;
    // The dump's own moment in milliseconds, on the same scale as each sound's "at".
    out["time"] = NowMs();
    return out;
}

} // namespace course
