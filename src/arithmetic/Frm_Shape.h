// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Shape`: the shapes lesson. The skin draws seven shapes "Sh1" to "Sh7"; pointing at
// one shows its name, pressing it speaks the name.
#include "arithmetic/Frm_ShapeFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_Shape : public Screen {
public:
    static constexpr const char* kName = "Frm_Shape";
    Frm_Shape() : Screen(facts::Frm_Shape) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;
    void onSkinElementEnter(const QString& element, double x, double y) override;

    // The name recording of a shape element, relative to the content root; "" for any
    // other name. The recordings are not in the order of the elements.
    static QString shapeRecording(const QString& element);

protected:
    void design(Design& d) override;
};

} // namespace course
