// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/SharedRandom.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/screens/Globals.h"

#include <cmath>
#include <cstring>

// The generator is xoshiro256** (Blackman and Vigna); splitmix64 expands seeds into its
// 256-bit state.

namespace course {

namespace {

constexpr std::uint64_t kStartSeed = 0x41726162'69633031ULL; // fixed: same sequence each run

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t nextBits(std::uint64_t (&s)[4])
{
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

} // namespace

RandomGenerator::RandomGenerator() { resetToStart(); }

void RandomGenerator::resetToStart()
{
    std::uint64_t x = kStartSeed;
    for (auto& word : state_)
        word = splitmix64(x);
}

void RandomGenerator::reseed(double secondsSinceMidnight)
{
    std::uint64_t timeBits = 0;
    static_assert(sizeof timeBits == sizeof secondsSinceMidnight);
    std::memcpy(&timeBits, &secondsSinceMidnight, sizeof timeBits);
    // The seed depends on the time AND on the current state (through one output), and the
    // mix is followed by a step, so reseeding twice with the same time cannot cancel out or
    // repeat a value.
    std::uint64_t x = timeBits ^ nextBits(state_);
    for (auto& word : state_)
        word ^= splitmix64(x);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) // the one state xoshiro must avoid
        resetToStart();
    nextBits(state_);
}

double RandomGenerator::next()
{
    return static_cast<double>(nextBits(state_) >> 11) * 0x1.0p-53;
}

void ReseedRandom()
{
    SharedRandom.reseed(platform().scheduler->secondsSinceMidnight());
}

double NextRandom() { return SharedRandom.next(); }

double RandomInt(double lower, double upper)
{
    ReseedRandom();
    const double r = NextRandom();
    return std::floor((upper - lower + 1) * r + lower);
}

} // namespace course
