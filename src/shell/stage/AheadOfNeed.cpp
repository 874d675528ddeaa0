// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/AheadOfNeed.h"

#include "shell/content/ContentNeeds.h"
#include "shell/content/PictureBudget.h"
#include "shell/frames/MainMenu.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Screen.h"
#include "shell/screens/Widget.h"
#include "shell/stage/ArabicText.h"
#include "shell/stage/Skin.h"
#include "platform/FreedMemory.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace course {

namespace {

// Decoding starts once the new screen has painted and the child has had a moment.
constexpr int kFirstDelayMs = 200, kBetweenMs = 30;
// Decoded artwork fetched in idle time, at most: the menu alone leads to seventeen skins,
// more than the course should hold while a child thinks. The text faces, loaded in the
// same idle time, take about as much again; the pointer fetches the rest (DecodeForButton).
constexpr qint64 kAheadBytes = 3ll << 20;

qint64 decodedBytes(const SkinDocument& d)
{
    qint64 n = d.background.sizeInBytes();
    for (const SkinElement& e : d.elements) {
        n += e.normal.sizeInBytes() + e.hover.sizeInBytes() + e.pressed.sizeInBytes() + e.mask.sizeInBytes();
        for (const PictureOnDemand& f : e.frames)
            n += f.sizeInBytes();
    }
    return n;
}

// The first words a screen draws load their faces and shaping tables, which costs a first
// visit tens of milliseconds. The menu shows no words, but every screen it leads to does:
// they are loaded in the menu's first idle moment, or as the pointer comes onto a button if
// that is sooner, so that neither the first visit nor the way back from it pays for them.
void warmTextFaces()
{
    static bool warm = false;
    if (warm)
        return;
    warm = true;
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    // The screens write almost everything in bold: each face warmed costs memory for the
    // rest of the day, so only those.
    for (const char* face : {"Simplified Arabic", "Arabic Transparent", "Times New Roman"}) {
        p.setFont(fontFor(FontSpec{QString::fromLatin1(face), 20, true}));
        p.drawText(QPointF(0, 6), QStringLiteral("أبجد ١٢٣ abc"));
    }
}

struct Plan {
    QString from;       // the screen on display
    bool planned = false;
    QStringList queue;  // content paths still to decode
    // Skins that did not fit beside what is held (PictureBudget.h): not tried again for
    // this screen, unless room is made.
    QSet<QString> tooLarge;
    qint64 bytes = 0;   // decoded so far for this plan
    QString root;       // the content root the plan was made for
    // The skin cache holds skins only while something uses them: the plan holds what it
    // decoded (and what the pointer asked for) until the next screen makes its own plan.
    std::vector<std::shared_ptr<const SkinDocument>> held;
    // The previous plan's skins, kept until this plan has taken those it wants again.
    std::vector<std::shared_ptr<const SkinDocument>> previous;
};

void hold(Plan& p, std::shared_ptr<const SkinDocument> doc)
{
    if (doc && std::find(p.held.begin(), p.held.end(), doc) == p.held.end()) {
        p.bytes += decodedBytes(*doc);
        p.held.push_back(std::move(doc));
    }
}

// What the plan holds, let go when the screen on display needs the room (PictureBudget.h);
// whether it held anything. The plan stops with it; the pointer may still ask for a
// screen's skins.
bool letGo(Plan& p)
{
    p.queue.clear();
    p.tooLarge.clear();
    const auto held = std::exchange(p.held, {});
    const auto previous = std::exchange(p.previous, {});
    p.bytes = 0;
    return !held.empty() || !previous.empty();
}

Plan& plan()
{
    static Plan p;
    static const bool relieving = (SetAheadOfNeedRelief([] { return letGo(p); }), true);
    Q_UNUSED(relieving);
    return p;
}

// A skin for a screen not on display: within what the budget of decoded pictures spares.
// Where it had to leave a picture out, it is not kept (its screen decodes it whole).
std::shared_ptr<const SkinDocument> loadAhead(Plan& p, const QString& skin)
{
    if (p.tooLarge.contains(skin))
        return nullptr;
    AheadOfNeedScope scope;
    auto doc = LoadSkinDocument(skin);
    if (!scope.gaveWay())
        return doc;
    p.tooLarge.insert(skin);
    return nullptr;
}

QTimer& turn()
{
    static QTimer* t = [] {
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] {
            Plan& p = plan();
            if (p.root != DataRoot) {
                p = {};
                return;
            }
            if (!p.planned) {
                if (p.from == QLatin1String(Frm_Main::kName))
                    warmTextFaces();
                // The screen on display first: the skin it wears left its buttons' hover and
                // pressed artwork and its animations' later frames out to show sooner.
                if (Screen* shown = Navigator::instance().displayed(); shown && shown->name() == p.from)
                    if (const auto& doc = shown->skin().document)
                        doc->decodeDeferred();
                // Planned here rather than at the hand-over: asking the screens for their
                // skins reads their data files, which is no work for the hand-over itself.
                p.planned = true;
                for (const QString& next : ScreensOnePressAway(p.from))
                    for (const QString& skin : SkinsOfScreen(next))
                        if (!p.queue.contains(skin))
                            p.queue << skin;
            }
            if (!p.queue.isEmpty() && p.bytes < kAheadBytes)
                hold(p, loadAhead(p, p.queue.takeFirst()));
            if (!p.tooLarge.isEmpty())
                p.queue.clear(); // the budget is near: nothing more ahead of need
            if (!p.queue.isEmpty() && p.bytes < kAheadBytes) {
                turn().start(kBetweenMs);
            } else {
                // The plan is complete: what the last screen used and this one does not
                // is free now, and goes back to the system.
                p.previous.clear();
                ReturnFreedMemory();
            }
        });
        return timer;
    }();
    return *t;
}

} // namespace

QString ScreenOpenedBy(const QString& screen, const QString& element)
{
    if (screen == QLatin1String(Frm_Main::kName)) {
        for (const auto& [button, target] : Frm_Main::destinations())
            if (button == element)
                return target;
        return {};
    }
    return element == QLatin1String("ButExit") ? QString::fromLatin1(Frm_Main::kName) : QString();
}

void DecodeForButton(const Screen& s, const QString& element)
{
    const QString target = ScreenOpenedBy(s.name(), element);
    if (target.isEmpty())
        return;
    warmTextFaces();
    for (const QString& skin : SkinsOfScreen(target))
        hold(plan(), loadAhead(plan(), skin)); // cached: nothing to do the second time
    // Once is enough: what a design draws in code stays drawn. (A content picture a design
    // names is decoded and let go again; the plan's idle turns are for those.)
    static QSet<QString> prepared;
    if (!prepared.contains(target)) {
        prepared.insert(target);
        AheadOfNeedScope scope;
        if (Screen* next = Navigator::instance().screen(target))
            next->prepareDesign();
    }
}

QStringList ScreensOnePressAway(const QString& screen)
{
    QStringList next;
    if (screen == QLatin1String(Frm_Main::kName)) {
        for (const auto& [button, target] : Frm_Main::destinations())
            next << target;
    } else {
        next << QString::fromLatin1(Frm_Main::kName);
    }
    return next;
}

QStringList SkinsOfScreen(const QString& screen)
{
    // The declarations may read data files: ask them once per content root.
    static QString root;
    static QHash<QString, QStringList> skins;
    if (root != DataRoot || skins.isEmpty()) {
        root = DataRoot;
        skins.clear();
        for (const NeedsDeclaration& declare : contentNeedsDeclarations()) {
            const ScreenNeeds needs = declare(DataRoot);
            QStringList& list = skins[needs.screen];
            for (const ContentNeed& n : needs.needs)
                if (n.kind == ContentNeed::Skin)
                    list << DataRoot + n.path;
        }
    }
    return skins.value(screen);
}

void DecodeAheadOf(const Screen& shown)
{
    Plan& p = plan();
    auto previous = std::move(p.held);
    p = {};
    p.previous = std::move(previous);
    p.root = DataRoot;
    p.from = shown.name();
    turn().start(kFirstDelayMs);
}

} // namespace course
