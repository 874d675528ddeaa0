// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single pseudo-random generator behind every random choice of the course.
#include <QtGlobal>
#include <cstdint>

namespace course {

class RandomGenerator {
public:
    RandomGenerator(); // the fixed starting state
    void resetToStart();
    // Mixes a time of day (seconds since midnight, with fraction) into the current state
    // instead of replacing it: two reseeds with the same time still lead to new values.
    void reseed(double secondsSinceMidnight);
    // Uniform in [0, 1).
    double next();

private:
    std::uint64_t state_[4];
};

// The process-wide generator operations; ReseedRandom reads the time of day from the
// platform scheduler.
void ReseedRandom();
double NextRandom();
// Reseeds, then floor((upper - lower + 1) * r + lower).
double RandomInt(double lower, double upper);

} // namespace course
