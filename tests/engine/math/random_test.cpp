/*
 * Pins the random generator to exact sequences and checks the range, spread and repeatability of
 * what is derived from it. Every source is given a fixed seed or state before results are
 * compared, so even the statistical tests give the same outcome on each run. Draw order matters
 * throughout: each draw advances the source, so two sources stay equal just as long as they make
 * the same calls in the same order. The static Random facade holds process-wide state and is
 * reseeded before its sequence is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <vector>

#include "MathTestUtil.h"
#include "engine/math/Random.h"

using engine::Random;
using engine::RandomSource;
using engine::Vector3;

namespace {

TEST(RandomTest, SameSeedSameSequenceOnEveryMachine) {
    // Golden values pin the generator: a change here changes every seeded situation of the game.
    RandomSource r(42);
    const std::uint32_t expected[] = {3718933621u, 842511388u, 3765488214u, 3246029177u, 2950027502u};
    for (std::uint32_t e : expected)
        EXPECT_EQ(r.nextUInt(), e);
    // A fresh source per kind of draw lets each table start from the first raw number: 3718933621
    // / 2^32 is about 0.86588.
    RandomSource v(42);
    EXPECT_FLOAT_EQ(v.value(), 0.865881741f);
    EXPECT_FLOAT_EQ(v.value(), 0.196162477f);
    RandomSource ints(42);
    // The first entries are the raw draws modulo 100: 3718933621 gives 21 and 842511388 gives 88.
    // A different way of reducing to a range would fail here even with an unchanged generator.
    const int expectedInts[] = {21, 88, 14, 77, 2, 10, 52, 73};
    for (int e : expectedInts)
        EXPECT_EQ(ints.range(0, 100), e);

    RandomSource a(7), b(7), c(8);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        std::uint32_t x = a.nextUInt();
        ASSERT_EQ(x, b.nextUInt());
        if (x != c.nextUInt()) ++differences;
    }
    // Unrelated 32-bit sequences can coincide by chance, so a few equal draws are tolerated.
    EXPECT_GT(differences, 990);
}

TEST(RandomTest, PcgMatchesTheReferenceImplementation) {
    // pcg32_srandom_r(&rng, 42, 54) of the reference code: state 0, stream 54, step, add seed, step.
    RandomSource r;
    // Sets the raw state instead of calling initState, to follow the reference seeding step by
    // step. The increment is 54 * 2 + 1 = 109; it must be odd for the generator to have its full
    // period.
    r.setState({0, (54u << 1) | 1u});
    // The returned number is dropped; the call is there to advance the state. The seed is added
    // after this step and before the next, and another order would give another sequence.
    r.nextUInt();
    r.setState({r.state().state + 42u, (54u << 1) | 1u});
    r.nextUInt();
    const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                      0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t e : expected)
        EXPECT_EQ(r.nextUInt(), e);
}

TEST(RandomTest, StateSaveAndRestoreRepeatsTheSequence) {
    RandomSource r(99);
    // Moves off the freshly seeded state, so the save is taken in the middle of a sequence.
    r.value();
    RandomSource::State saved = r.state();
    std::vector<float> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(r.value());
    r.setState(saved);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.value(), first[i]);
    // Reseeding and repeating the single draw must arrive at the same state, which shows that
    // nothing from the earlier draws survives initState.
    r.initState(99);
    r.value();
    EXPECT_EQ(r.state(), saved);
}

TEST(RandomTest, FacadeIsOneSeededSource) {
    // From here on the facade and the reference must make identical calls in lockstep. If one
    // facade function took a different number of draws, the comparisons after it would fail too.
    Random::InitState(1234);
    RandomSource reference(1234);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::value(), reference.value());
    EXPECT_EQ(Random::Range(0, 1000), reference.range(0, 1000));
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), reference.range(-5.0f, 5.0f));
    EXPECT_EQ(Random::insideUnitSphere(), reference.insideUnitSphere());
    EXPECT_EQ(Random::insideUnitCircle(), reference.insideUnitCircle());
    EXPECT_EQ(Random::onUnitSphere(), reference.onUnitSphere());
    EXPECT_EQ(Random::rotation(), reference.rotation());
    std::vector<int> a(30), b(30);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    Random::Shuffle(a);
    reference.shuffle(b);
    EXPECT_EQ(a, b);
    // The same object has to come back each time, or state would not carry over between facade
    // calls.
    EXPECT_EQ(&Random::source(), &Random::source());
    RandomSource::State s = Random::state();
    float next = Random::value();
    Random::setState(s);
    EXPECT_EQ(Random::value(), next);
}

TEST(RandomTest, ValueIsInZeroToOneWithBothEndsReachable) {
    RandomSource r(3);
    // Each extreme starts at the opposite end, so that the first draw replaces it.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1.0f - 1e-3f);
    // Seed 1 draws exactly 1 at draw 5923258 and exactly 0 at draw 7662397: both ends are included.
    RandomSource s(1);
    // Draws are counted from 0, so the loop makes 7662398 of them. Skipping ahead is not possible
    // because each value depends on the state left by the last.
    for (long i = 0; i <= 7662397; ++i) {
        float v = s.value();
        if (i == 5923258) {
            EXPECT_EQ(v, 1.0f);
        }
        if (i == 7662397) {
            EXPECT_EQ(v, 0.0f);
        }
    }
}

TEST(RandomTest, IntRangeExcludesTheUpperEnd) {
    RandomSource r(17);
    const struct { int min, max; } ranges[] = {{0, 10}, {-3, 4}, {5, 6}, {-100, -90}, {0, 2}};
    for (const auto& c : ranges) {
        std::vector<int> counts(static_cast<std::size_t>(c.max - c.min), 0);
        // Scaling by the width keeps 2000 expected hits per value: {-3, 4} has 7 values and gets
        // 14000 draws. The standard deviation is at most about 45, so the limits of 300 either way
        // are wide.
        const int draws = 2000 * (c.max - c.min);
        for (int i = 0; i < draws; ++i) {
            int v = r.range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            // Shifts the value to an index, -3 to 0 for {-3, 4}. The two asserts above must come
            // first, as they keep the index inside counts.
            ++counts[static_cast<std::size_t>(v - c.min)];
        }
        for (int n : counts) {
            EXPECT_GT(n, 1700) << c.min << ".." << c.max;  // uniform: 2000 expected for each
            EXPECT_LT(n, 2300) << c.min << ".." << c.max;
        }
    }
    // Extreme bounds stay in range.
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int, so the subtraction has to be
        // done unsigned or wider.
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, EmptyIntRangeReturnsMin) {
    RandomSource r(5);
    // Equal and reversed bounds both count as empty, including the pair whose difference overflows
    // an int.
    const struct { int min, max; } empties[] = {{5, 5}, {5, 3}, {0, 0}, {-2, -7}, {INT_MAX, INT_MIN}};
    for (const auto& c : empties) {
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(r.range(c.min, c.max), c.min);
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
    }
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(r.range(7, 8), 7);
}

TEST(RandomTest, FloatRangeStaysInsideAndReachesNearBothEnds) {
    RandomSource r(23);
    const struct {
        float min, max;
    } ranges[] = {{-2.0f, 3.0f}, {0.3f, 0.7f}, {10.0f, 25.0f}, {-120.0f, 120.0f}, {0.0f, 1.0f}, {5.0f, 2.0f}};
    for (const auto& c : ranges) {
        // Float bounds may come reversed, unlike int bounds where that means empty: {5, 2} draws
        // between 2 and 5.
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 20000; ++i) {
            float v = r.range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // The outermost thousandth of the range expects about 20 of the 20000 draws, so leaving it
        // empty would point to a gap at that end.
        EXPECT_LT(seenLo - lo, (hi - lo) * 1e-3f);
        EXPECT_LT(hi - seenHi, (hi - lo) * 1e-3f);
    }
    EXPECT_EQ(r.range(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(r.range(-0.5f, -0.5f), -0.5f);
}

TEST(RandomTest, GeometricDraws) {
    RandomSource r(31);
    Vector3 sum{0, 0, 0};
    for (int i = 0; i < 5000; ++i) {
        engine::Vector2 c = r.insideUnitCircle();
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        Vector3 s = r.insideUnitSphere();
        ASSERT_LE(s.sqrMagnitude(), 1.0f);
        sum += s;
        Vector3 on = r.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        engine::Quaternion q = r.rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // A coordinate in a uniform ball has a standard deviation of about 0.45, so the mean of 5000
    // has about 0.006. A limit of 0.05 catches a lopsided distribution, not noise.
    EXPECT_TRUE(mathtest::Near(sum / 5000.0f, Vector3::zero, 0.05f));
}

TEST(RandomTest, ShuffleIsADeterministicPermutation) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> a = items, b = items;
    RandomSource r1(8), r2(8);
    r1.shuffle(a);
    r2.shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, items);
    // Sorting a copy back to the original list proves that no item was lost or duplicated.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items);
    std::vector<int> empty, one{4};
    r1.shuffle(empty);
    r1.shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, (std::vector<int>{4}));
    // Every position sees every value about equally often.
    std::vector<int> firstCounts(4, 0);
    RandomSource r3(77);
    for (int i = 0; i < 8000; ++i) {
        // Rebuilt each round, so that every shuffle starts from the same order. Each value should
        // then come first in 8000 / 4 = 2000 rounds, with a deviation of about 39.
        std::vector<int> v{0, 1, 2, 3};
        r3.shuffle(v);
        ++firstCounts[static_cast<std::size_t>(v[0])];
    }
    for (int n : firstCounts)
        EXPECT_NEAR(n, 2000, 200);
}

}  // namespace
