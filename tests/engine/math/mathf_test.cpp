/*
 * Fixes the contract of the scalar maths helpers, above all at the edges where the plain C++
 * operations are undefined, yield NaN or depend on operand order. Tables of inputs and results
 * cover rounding, interpolation and angle wrapping, and single checks cover the rest. Exact
 * equality is used where a helper must return a bound or target itself, and a tolerance where
 * rounding is expected. SmoothDamp is the one helper here that carries state between calls,
 * through its velocity argument.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Evaluated at compile time, so these functions must stay constexpr. The Min check also means its
// NaN handling cannot rely on a call that is not constexpr.
static_assert(Mathf::Clamp(5.0f, 0.0f, 3.0f) == 3.0f);
static_assert(Mathf::Lerp(0.0f, 10.0f, 2.0f) == 10.0f);
static_assert(Mathf::Min(kNaN, 2.0f) == 2.0f);
static_assert(Mathf::Max({1, 7, 3}) == 7);

struct RoundCase {
    float in;
    int out;
};

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The value 0.49999997 catches an
// implementation that adds 0.5 and floors, because that float sum rounds up to 1. The large
// entries test the range where a float can barely hold a half, or no longer can.
TEST(MathfTest, RoundToIntIsHalfToEven) {
    const RoundCase cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.0f, 0},
        {-0.0f, 0},
        {0.49999997f, 0},
        {0.50000006f, 1},
        {1.4f, 1},
        {1.6f, 2},
        {-1.4f, -1},
        {-1.6f, -2},
        {1234567.5f, 1234568},
        {8388607.5f, 8388608},
        {16777216.0f, 16777216},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << "RoundToInt(" << c.in << ")";
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << "Round(" << c.in << ")";
    }
}

// Casting an out-of-range or NaN float to int is undefined in C++, so the helpers must handle
// those inputs before the cast: large values stop at INT_MAX or INT_MIN and NaN gives 0.
TEST(MathfTest, IntConversionsSaturateAndNeverMisbehaveOnNaN) {
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::NegativeInfinity), INT_MIN);
}

// Comparisons with NaN are false, so a plain ternary would give a result that depends on operand
// order. Both orders are tested, and in lists NaN is skipped in first, middle or last position.
TEST(MathfTest, MinMaxWithNaNReturnTheOtherOperand) {
    EXPECT_EQ(Mathf::Min(kNaN, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Min(1.0f, kNaN), 1.0f);
    EXPECT_EQ(Mathf::Max(kNaN, -3.0f), -3.0f);
    EXPECT_EQ(Mathf::Max(-3.0f, kNaN), -3.0f);
    // With no number to fall back on the result stays NaN. It needs isnan because NaN never equals
    // itself.
    EXPECT_TRUE(std::isnan(Mathf::Min(kNaN, kNaN)));
    EXPECT_EQ(Mathf::Min({kNaN, 4.0f, 2.0f, kNaN}), 2.0f);
    EXPECT_EQ(Mathf::Max({kNaN, 4.0f, 2.0f, kNaN}), 4.0f);
    EXPECT_EQ(Mathf::Max({3.0f, kNaN}), 3.0f);
}

TEST(MathfTest, MinMaxOrdinaryCases) {
    EXPECT_EQ(Mathf::Min(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::Max(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Min(-2, 3), -2);
    EXPECT_EQ(Mathf::Max(-2, 3), 3);
    EXPECT_EQ(Mathf::Min({5, -1, 3}), -1);
    // An empty list has no extreme value, so 0 is the defined result for both element types.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    // Mixed operands take the float version.
    EXPECT_EQ(Mathf::Max(0, 1.5f), 1.5f);
    EXPECT_EQ(Mathf::Min(1.5f, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}

TEST(MathfTest, ClampAndLerpClampT) {
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(3.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    const struct {
        float t, lerp, unclamped;
    } cases[] = {{-1.0f, 0.0f, -10.0f},
                 {0.0f, 0.0f, 0.0f},
                 {0.25f, 2.5f, 2.5f},
                 {1.0f, 10.0f, 10.0f},
                 {2.0f, 10.0f, 20.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, c.t), c.lerp) << c.t;
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, c.t), c.unclamped) << c.t;
    }
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    // A reversed range works too: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, -20.0f), 0.0f);
    // Equal ends would divide 0 by 0, so the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    // The curve is t * t * (3 - 2 * t): 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    // The third argument is a fraction, not a value between the ends, so 3 is clamped to 1 and
    // returns the end value 4.
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, -3.0f), 2.0f);
}

// The difference lies above -180 and up to 180 inclusive, so a half turn comes out as +180 in
// either direction. From 350 to 10 the raw -340 becomes 20, and from 0 to 181 it becomes -179.
TEST(MathfTest, AnglesWrapTheShortWay) {
    const struct {
        float current, target, delta;
    } cases[] = {{350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {1080, 90, 90},
                 {-90, 90, 180}, {45, 45, 0},    {0, 540, 180}, {0, 181, -179}};
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    // The result continues from the start angle and is not wrapped back: 350 + 20 * 0.5 = 360, not
    // 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 3.0f), -10.0f, 1e-4f);  // t clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The step of 30 exceeds the gap of 20, so the target is returned as given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, MoveTowardsRepeatPingPong) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // Unlike fmod, which would give -1, the result stays at or above 0. A zero length returns 0 in
    // place of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
    // The wave has a period of twice the length. At 3 with length 2 it is on the way down, 2 - (3
    // - 2) = 1, and at 5 it is rising again.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
}

TEST(MathfTest, SignAbsApproximately) {
    // Zero counts as positive, negative zero included, so Sign never returns 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    // The tolerance grows with the operands: a gap of 0.5 passes near a million, yet 1e-6 against
    // 0 fails.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(MathfTest, ConstantsAndDomainsNeverGiveNaN) {
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
    // Rounding can push a cosine slightly past 1, where acos would return NaN, so input is clamped
    // to the domain first.
    EXPECT_EQ(Mathf::Acos(1.0000001f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Acos(-1.0000001f), Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Asin(-1.5f), -Mathf::PI / 2);
    EXPECT_EQ(Mathf::Sqrt(-1e-9f), 0.0f);
    EXPECT_EQ(Mathf::Sqrt(4.0f), 2.0f);
    EXPECT_EQ(Mathf::Pow(-2.0f, 2.0f), 4.0f);
    // A negative base with a fractional exponent would give NaN from std::pow, so 0 is returned.
    // An integral exponent, as above, works normally.
    EXPECT_EQ(Mathf::Pow(-8.0f, 1.0f / 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
    // Only the absence of NaN is promised here, not a particular value.
    EXPECT_FALSE(std::isnan(Mathf::Log(-1.0f)));
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, 1.0f), Mathf::PI / 4);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
    EXPECT_EQ(Mathf::NextPowerOfTwo(600), 1024);
    EXPECT_EQ(Mathf::NextPowerOfTwo(512), 512);
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    // Velocity is both read and written by SmoothDamp, so the same variable must be passed on each
    // frame and reset before an unrelated run.
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 600; ++frame) {
        // Simulates 600 / 60 = 10 seconds. The asserts in the loop demand a value that never falls
        // back and never passes the target, not just a good final result.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The speed limit holds: at most maxSpeed per second.
    value = 0.0f;
    velocity = 0.0f;
    // At most 5 units per second for 0.1 seconds allows a step of 0.5, however far away the target
    // is.
    float next = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(next, 0.5f + 1e-4f);

    // A zero time step changes nothing and gives no NaN.
    velocity = 0.0f;
    next = Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.0f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(next, 3.0f);
    EXPECT_EQ(velocity, 0.0f);
    velocity = 0.0f;
    // The target is approached the short way from 350, so it settles at 370, the unwrapped form of
    // 10.
    EXPECT_NEAR(Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.2f, Mathf::Infinity, 10.0f), 370.0f, 0.01f);
}

}  // namespace
