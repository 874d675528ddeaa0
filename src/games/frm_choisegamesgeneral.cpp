#include "games/frm_choisegamesgeneral.h"

#include "shell/design/DesignPicture.h"
#include "shell/screens/Leaving.h"
#include "shell/screens/Navigator.h"

namespace course {

COURSE_REGISTER_SCREEN(frm_choisegamesgeneral);

namespace {
const QString kPictures = QStringLiteral("FXImage1");

struct GamePicture {
    QPoint topLeft; // twips; each picture is 2670 x 2100
    const char* game;
};
// Two by two: the first two on the right, top then bottom; the other two on the left.
const GamePicture kGames[4] = {{{6525, 2153}, "Frm_GTest3Pic"},
                               {{6525, 4748}, "Frm_GTest3Word"},
                               {{2805, 2153}, "Frm_GTest3Word3pic"},
                               {{2805, 4748}, "Frm_GTestHega"}};
} // namespace

QString frm_choisegamesgeneral::gameOf(int index)
{
    return index >= 0 && index < 4 ? QString::fromLatin1(kGames[index].game) : QString();
}

void frm_choisegamesgeneral::design(Design& d)
{
    d.array(WidgetKind::EffectImage, kPictures, 4, [this](Widget& w, int i) {
        w.geometry = QRect(kGames[i].topLeft, QSize(2670, 2100));
        w.stretch = true;
        w.setPicture(DesignPicture(QStringLiteral("chooser%1").arg(i + 1)));
        w.highlight = kPlain;
        w.onMouseMove = [this](int index, int, int, double, double) { highlightOnly(index); };
        w.onClick = [this](int index) { open(index); };
    });
}

void frm_choisegamesgeneral::onLoad() { ApplySkin(skin(), designSkinFile(), *this); }

void frm_choisegamesgeneral::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButExit"))
        LeaveWithReturnSound(*this, QStringLiteral("Frm_Main"));
}

void frm_choisegamesgeneral::onBackgroundMouseMove(int, int, double, double) { highlightOnly(-1); }

void frm_choisegamesgeneral::highlightOnly(int index)
{
    for (int i = 0; i < arrayCount(kPictures); ++i)
        w(kPictures, i).highlight = i == index ? kHighlighted : kPlain;
}

void frm_choisegamesgeneral::open(int index)
{
    const QString game = gameOf(index);
    // The game loads (its first question, its prompt) before the chooser goes.
    if (!game.isEmpty() && ShowScreenNamed(game))
        UnloadScreen(*this);
}

} // namespace course
