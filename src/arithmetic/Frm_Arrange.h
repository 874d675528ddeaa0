// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Arrange`: the arrange lesson. A numbered series of pictures, one at a time, each
// with its narration; "Prev" moves on to the following picture and "Next" back to the one
// before, and the skin's number keys jump to a picture.
#include "arithmetic/Frm_ArrangeFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_Arrange : public Screen {
public:
    static constexpr const char* kName = "Frm_Arrange";
    Frm_Arrange() : Screen(facts::Frm_Arrange) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    // Whether a skin element's name reads as a number as a whole (a number key).
    static bool isNumberKey(const QString& element);

    // The picture on show; the step buttons keep it between 1 and 10.
    qint16 CurrentPicture = 0;

protected:
    void design(Design& d) override;

private:
    // Shows "Data\Arrange\" & name & ".bmp" (an empty frame when it cannot be loaded).
    void showPicture(const QString& name);
    void showAndSpeak(const QString& name);
};

} // namespace course
