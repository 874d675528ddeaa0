// SPDX-License-Identifier: GPL-3.0-or-later
// The shared pseudo-random generator and the process-wide variables.
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/screens/Globals.h"
#include "shell/screens/SharedRandom.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <vector>

using namespace course;

namespace {

// A clock that never moves: every reseed sees the same time of day.
class FrozenClock : public Scheduler {
public:
    // Keeps the fixed time of day that secondsSinceMidnight reports; nowMs always reads 0, so a
    // reseed through this clock sees the same time on every call.
    explicit FrozenClock(double seconds) : seconds_(seconds) {}
    qint64 nowMs() const override { return 0; }
    double secondsSinceMidnight() const override { return seconds_; }
    // Both timer starters drop their callback and return id 0, so nothing scheduled through this
    // clock ever runs; waitUntil returns at once without calling its predicate.
    TimerId startRepeating(int, std::function<void()>) override { return 0; }
    TimerId startOnce(int, std::function<void()>) override { return 0; }
    void cancel(TimerId) override {}
    void waitUntil(const std::function<bool()>&) override {}
    void pumpPending() override {}
    void wake() override {}

private:
    double seconds_;
};

// Tests point platform().scheduler at a FrozenClock that lives on their own stack, so the fixture
// saves the pointer before each test and puts it back afterwards; otherwise later tests would
// reach a destroyed clock.
class SharedRandomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedScheduler_ = platform().scheduler;
        // ResetGlobals also returns the shared generator to its fixed start, as the last test
        // checks, so each test draws from the same known state.
        ResetGlobals();
    }
    void TearDown() override
    {
        platform().scheduler = savedScheduler_;
        ResetGlobals();
    }

private:
    Scheduler* savedScheduler_ = nullptr;
};

// Collects n successive values in draw order; n of zero or less gives an empty vector, and vector
// equality then compares the values exactly, element by element.
std::vector<double> draws(RandomGenerator& g, int n)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(g.next());
    return out;
}

} // namespace

TEST(RandomGenerator, FixedStartingState)
{
    RandomGenerator a;
    RandomGenerator b;
    const auto first = draws(a, 100);
    EXPECT_EQ(first, draws(b, 100));
    // resetToStart must give back exactly the sequence of a newly built generator.
    a.resetToStart();
    EXPECT_EQ(first, draws(a, 100));
    // Not a constant sequence.
    EXPECT_NE(first[0], first[1]);
}

TEST(RandomGenerator, ValuesLieInUnitInterval)
{
    RandomGenerator g;
    double lowest = 1;
    double highest = 0;
    // Besides the range check, the lowest and highest of 100000 draws must come within 0.001 of
    // both ends, so a generator confined to a narrow band fails.
    for (int i = 0; i < 100000; ++i) {
        const double r = g.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(RandomGenerator, ReseedMixesInsteadOfReplacing)
{
    RandomGenerator g;
    // The same time twice still gives two different values, because the first reseed and draw
    // changed the state that the second reseed mixes with.
    g.reseed(36000.25);
    const double a = g.next();
    g.reseed(36000.25);
    const double b = g.next();
    EXPECT_NE(a, b) << "the same clock tick twice must still give new values";

    // Mixing depends on the state: the same time from another state gives another value.
    RandomGenerator fresh;
    RandomGenerator advanced;
    // One draw is enough to make the two states differ before both reseed with the same time.
    advanced.next();
    fresh.reseed(100.0);
    advanced.reseed(100.0);
    EXPECT_NE(fresh.next(), advanced.next());

    // And on the time: the same state with another time gives another value.
    RandomGenerator x;
    RandomGenerator y;
    x.reseed(100.0);
    y.reseed(100.001);
    EXPECT_NE(x.next(), y.next());

    // Deterministic: the same state and time give the same value.
    RandomGenerator p;
    RandomGenerator q;
    p.reseed(5.5);
    q.reseed(5.5);
    EXPECT_EQ(draws(p, 10), draws(q, 10));

    // Reseeding leaves the fixed sequence.
    RandomGenerator unseeded;
    RandomGenerator seeded;
    // Even a time of 0.0 moves the generator off the fixed sequence.
    seeded.reseed(0.0);
    EXPECT_NE(draws(unseeded, 10), draws(seeded, 10));
}

// Without ReseedRandom, NextRandom draws the same 20 values after every ResetGlobals, and they
// match a freshly built RandomGenerator, so the shared generator starts from the same fixed state.
TEST_F(SharedRandomTest, UnreseededProgramDrawsTheSameSequence)
{
    std::vector<double> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(NextRandom());
    ResetGlobals();
    std::vector<double> second;
    for (int i = 0; i < 20; ++i)
        second.push_back(NextRandom());
    EXPECT_EQ(first, second);
    RandomGenerator reference;
    EXPECT_EQ(first, draws(reference, 20));
}

TEST_F(SharedRandomTest, ReseedRandomReadsTheSchedulerClock)
{
    // ReseedRandom must take its time from platform().scheduler; reseeding a fresh generator with
    // the same 43210.5 gives the same first value, because the shared one is still at its start
    // state.
    FrozenClock clock(43210.5);
    platform().scheduler = &clock;
    ReseedRandom();
    const double viaPlatform = NextRandom();

    RandomGenerator reference;
    reference.reseed(43210.5);
    EXPECT_EQ(viaPlatform, reference.next());
}

TEST_F(SharedRandomTest, ReseedRandomOnTheProcessClockUsesTheTimeOfDay)
{
    // The real time is unknown here, so only the range and the departure from the fixed first
    // value are checked.
    platform().scheduler = &ProcessScheduler();
    ReseedRandom();
    const double r = NextRandom();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
    EXPECT_NE(r, RandomGenerator().next()); // left the fixed sequence
}

TEST_F(SharedRandomTest, RandomIntOfOneValue)
{
    // With equal bounds the result is that bound, negative values included; RandomInt returns a
    // double even though the values are whole numbers.
    FrozenClock clock(1000.0);
    platform().scheduler = &clock;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(RandomInt(1, 1), 1.0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(RandomInt(-3, -3), -3.0);
}

TEST_F(SharedRandomTest, RandomIntStaysInBoundsAndIsWhole)
{
    FrozenClock clock(1000.0);
    platform().scheduler = &clock;
    // Index v - 1 maps 1..12 onto 0..11; with about 1667 expected per value in 20000 draws, every
    // value must turn up at least once.
    std::array<int, 12> seen{};
    for (int i = 0; i < 20000; ++i) {
        const double v = RandomInt(1, 12);
        ASSERT_EQ(v, std::floor(v));
        ASSERT_GE(v, 1.0);
        ASSERT_LE(v, 12.0);
        ++seen[int(v) - 1];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
}

// Each digit about equally often, with every call reseeded from a clock that never
// moves (the worst case: many calls in one tick).
TEST_F(SharedRandomTest, RandomIntDigitsAreUniform)
{
    // The frozen clock is the hardest case, since every reseed sees the same time; the process
    // clock repeats the check with real time.
    for (bool frozen : {true, false}) {
        FrozenClock clock(50000.0);
        platform().scheduler = frozen ? static_cast<Scheduler*>(&clock) : &ProcessScheduler();
        constexpr int kDraws = 100000;
        std::array<int, 10> counts{};
        for (int i = 0; i < kDraws; ++i) {
            const double v = RandomInt(0, 9);
            ASSERT_GE(v, 0.0);
            ASSERT_LE(v, 9.0);
            ++counts[int(v)];
        }
        // Pearson's statistic with an expected count of 10000 per digit: for example, a count of
        // 10300 adds 300 * 300 / 10000 = 9.
        double chiSquare = 0;
        const double expected = kDraws / 10.0;
        for (int c : counts)
            chiSquare += (c - expected) * (c - expected) / expected;
        // 9 degrees of freedom: 27.9 is the 0.1% point; the bound is looser still.
        EXPECT_LT(chiSquare, 40.0) << (frozen ? "frozen clock" : "real clock");
    }
}

TEST_F(SharedRandomTest, ConsecutiveRandomIntCallsAreIndependent)
{
    FrozenClock clock(7200.0);
    platform().scheduler = &clock;
    // Two independent digits agree with probability 1/10, so the rate must lie between 0.08 and
    // 0.12; if a reseed replaced the state with one built from the frozen time alone, both calls
    // would give the same digit and the rate would be 1.
    constexpr int kPairs = 50000;
    int agree = 0;
    for (int i = 0; i < kPairs; ++i) {
        const double a = RandomInt(0, 9);
        const double b = RandomInt(0, 9);
        if (a == b)
            ++agree;
    }
    const double rate = double(agree) / kPairs;
    EXPECT_GT(rate, 0.08);
    EXPECT_LT(rate, 0.12);
}

TEST_F(SharedRandomTest, ResetGlobalsRestoresStartValues)
{
    // Every global is moved off its start value, and the shared generator is both advanced and
    // reseeded, so ResetGlobals has to undo all of them.
    DataRoot = QStringLiteral("/opt/course/Arabic\\");
    LanguageMode = 1;
    SoundBusy = true;
    RecorderState = 2;
    // Taken from a fresh generator before the shared one is touched, so it is the fixed first
    // value.
    const double firstAtStart = RandomGenerator().next();
    NextRandom();
    SharedRandom.reseed(123.0);

    ResetGlobals();
    EXPECT_EQ(DataRoot, QString());
    EXPECT_EQ(LanguageMode, 0);
    EXPECT_FALSE(SoundBusy);
    EXPECT_EQ(RecorderState, 0);
    EXPECT_EQ(NextRandom(), firstAtStart);
}
