// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_elsla`: the prayer lesson. Two topics, the ablution ("Wodo") and the prayer
// ("Elsala"), walked step by step; every step shown is spoken at once, cutting off the
// narration before it. The skin elements "Sala" and "Wodo" choose the topic.
#include "lessons/Frm_elslaFacts.h"
#include "lessons/PagedLesson.h"

namespace course {

class Frm_elsla : public PagedLesson {
public:
    static constexpr const char* kName = "Frm_elsla";
    Frm_elsla();
    void onLoad() override;
    void onSkinPress(const QString& element) override;
    // A child's click on a topic element (released over it) chooses that topic.
    void onSkinElementRelease(const QString& element, int button, double x, double y) override;

    // Shows and speaks step `CurrentItem` of `PrayerTopic`.
    void FillLAbel();

    QString PrayerTopic;

protected:
    void design(Design& d) override;
    void showItem() override { FillLAbel(); }

private:
    void chooseTopic(const QString& topic);
};

} // namespace course
