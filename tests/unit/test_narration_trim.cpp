// SPDX-License-Identifier: GPL-3.0-or-later
// The content builder's narration: a word is heard as soon as its sound starts.
#include "Audio.h"

#include <gtest/gtest.h>

namespace {

// `lead` silent samples, then `loud` samples at 0.5, then 10 silent ones.
Sound shaped(int lead, int loud, int rate = 1000)
{
    Sound s;
    s.rate = rate;
    s.samples.assign(size_t(lead), 0.0f);
    s.samples.insert(s.samples.end(), size_t(loud), 0.5f);
    s.samples.insert(s.samples.end(), 10, 0.0f);
    return s;
}

struct TrimCase {
    const char* name;
    int lead;         // silent samples before the sound (1 ms each)
    double keepSec;
    int expectedLead; // silent samples left before it
};

TEST(NarrationTrim, LeadingSilenceCutToWhatIsKept)
{
    const TrimCase cases[] = {
        {"long lead-in", 180, 0.005, 5},
        {"shorter than kept", 3, 0.005, 3},
        {"none", 0, 0.005, 0},
        {"nothing kept", 40, 0.0, 0},
    };
    for (const TrimCase& c : cases) {
        Sound s = shaped(c.lead, 20);
        trimLeadingSilence(s, c.keepSec);
        ASSERT_EQ(s.samples.size(), size_t(c.expectedLead + 20 + 10)) << c.name;
        EXPECT_EQ(s.samples[size_t(c.expectedLead)], 0.5f) << c.name; // the sound itself is whole
    }
}

TEST(NarrationTrim, NoiseBelowTheThresholdCountsAsSilence)
{
    Sound noisy = shaped(100, 5);
    for (int i = 0; i < 100; ++i)
        noisy.samples[size_t(i)] = (i % 2 ? 0.004f : -0.004f);
    trimLeadingSilence(noisy, 0.005);
    EXPECT_EQ(noisy.samples.size(), size_t(5 + 5 + 10));

    // Nothing audible at all: only the kept lead remains.
    Sound quiet = shaped(50, 0);
    trimLeadingSilence(quiet, 0.005);
    EXPECT_EQ(quiet.samples.size(), size_t(5));
}

} // namespace
