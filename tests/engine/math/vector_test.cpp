/*
 * Checks the vector types with small hand-computed values, then with inputs that are zero, tiny,
 * huge, parallel or opposite. EXPECT_EQ is used where the result must be exact, such as landing on
 * a target or falling back to zero, and Near or EXPECT_NEAR where rounding is expected. Results
 * that may be NaN are tested for that first, so the later comparisons have a meaning. The tests
 * keep their data local and do not depend on each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MathTestUtil.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

namespace {

// Evaluated while compiling: these fail the build if the constants, operators, Cross or Dot stop
// being constexpr, as well as when a value is wrong.
static_assert(Vector3::forward + Vector3::right == Vector3{1, 0, 1});
static_assert(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);
static_assert(Vector3::Dot(Vector3::one, Vector3{1, 2, 3}) == 6.0f);

TEST(Vector3Test, ConstantsFollowTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::right, (Vector3{1, 0, 0}));
    EXPECT_EQ(Vector3::up, (Vector3{0, 1, 0}));
    EXPECT_EQ(Vector3::forward, (Vector3{0, 0, 1}));
    EXPECT_EQ(Vector3::left, -Vector3::right);
    EXPECT_EQ(Vector3::down, -Vector3::up);
    EXPECT_EQ(Vector3::back, -Vector3::forward);
    // Default construction must zero the components, not leave them uninitialized.
    EXPECT_EQ(Vector3::zero, (Vector3{}));
    EXPECT_EQ(Vector3::one, (Vector3{1, 1, 1}));
    // Left-handed cross products.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(Vector3Test, ArithmeticAndIndexing) {
    Vector3 a{1, 2, 3};
    Vector3 b{4, -5, 6};
    EXPECT_EQ(a + b, (Vector3{5, -3, 9}));
    EXPECT_EQ(a - b, (Vector3{-3, 7, -3}));
    EXPECT_EQ(a * 2.0f, (Vector3{2, 4, 6}));
    EXPECT_EQ(2.0f * a, (Vector3{2, 4, 6}));
    EXPECT_EQ(a / 2.0f, (Vector3{0.5f, 1, 1.5f}));
    EXPECT_EQ(-a, (Vector3{-1, -2, -3}));
    EXPECT_TRUE(a != b);
    Vector3 c = a;
    // Adding b and removing a must leave b. Exact comparison works because the components are
    // small whole numbers, and the factor 0.5 below is a power of two.
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    c *= 0.5f;
    c /= 0.5f;
    EXPECT_EQ(c, b);
    EXPECT_EQ(a[0], 1.0f);
    EXPECT_EQ(a[1], 2.0f);
    EXPECT_EQ(a[2], 3.0f);
    c[1] = 9.0f;
    EXPECT_EQ(c.y, 9.0f);
    EXPECT_EQ(Vector3::Scale(a, b), (Vector3{4, -10, 18}));
    // The member scales in place, whereas the static Scale above returns a new vector. It comes
    // after the checks that need the original a.
    a.scale(Vector3{2, 2, 2});
    EXPECT_EQ(a, (Vector3{2, 4, 6}));
    // The two calls bracket the tolerance: a difference of about 1e-6 counts as equal, 1e-4 does
    // not.
    EXPECT_TRUE(Vector3::Approximately(Vector3{1, 1, 1}, Vector3{1, 1, 1.000001f}));
    EXPECT_FALSE(Vector3::Approximately(Vector3{1, 1, 1}, Vector3{1, 1, 1.0001f}));
}

TEST(Vector3Test, MagnitudeAndNormalizeOfZeroAndTinyVectors) {
    EXPECT_FLOAT_EQ((Vector3{3, 4, 12}).magnitude(), 13.0f);
    EXPECT_FLOAT_EQ((Vector3{3, 4, 12}).sqrMagnitude(), 169.0f);
    // The cut-off applies to the length, not to single components: three times 5e-6 has length
    // 8.7e-6, below 1e-5, and so counts as zero. The 1e30 row must still normalize although its
    // square exceeds the float range.
    const struct {
        Vector3 v;
        bool zero;
    } cases[] = {
        {{0, 0, 0}, true},           {{1e-6f, 0, 0}, true},
        {{0, -9e-6f, 0}, true},      {{5e-6f, 5e-6f, 5e-6f}, true},
        {{2e-5f, 0, 0}, false},      {{0, 0, -3}, false},
        {{1e-30f, 1e-30f, 0}, true}, {{1e30f, 0, 0}, false},
    };
    for (const auto& c : cases) {
        Vector3 n = c.v.normalized();
        ASSERT_TRUE(mathtest::finite(n)) << ::testing::PrintToString(c.v);
        if (c.zero) {
            EXPECT_EQ(n, Vector3::zero) << ::testing::PrintToString(c.v);
        } else {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-6f) << ::testing::PrintToString(c.v);
            // Unit length alone would accept a flipped vector; the positive dot product excludes
            // that.
            EXPECT_GT(Vector3::Dot(n, c.v), 0.0f);
        }
        Vector3 m = c.v;
        m.normalize();
        // The in-place, returning and static forms have to agree exactly, so callers can swap one
        // for another.
        EXPECT_EQ(m, n);
        EXPECT_EQ(Vector3::Normalize(c.v), n);
    }
}

TEST(Vector3Test, AngleIsUnsignedAndZeroForZeroVectors) {
    // Lengths must cancel: for {2, 0, 0} and {0.5, 0.5, 0} the dot product is 1 and the lengths
    // multiply to 1.414, so the cosine is 0.707 and the angle 45. The cut-off works on the product
    // of the lengths, which is why two vectors of 1e-3, with product 1e-6, still have an angle.
    const struct {
        Vector3 from, to;
        float angle;
    } cases[] = {
        {Vector3::forward, Vector3::right, 90},
        {Vector3::right, Vector3::forward, 90},
        {Vector3::forward, Vector3::back, 180},
        {Vector3::forward, Vector3::forward, 0},
        {Vector3{2, 0, 0}, Vector3{0.5f, 0.5f, 0}, 45},
        {Vector3::zero, Vector3::forward, 0},
        {Vector3::forward, Vector3::zero, 0},
        {Vector3::zero, Vector3::zero, 0},
        {Vector3{1e-9f, 0, 0}, Vector3{0, 1e-9f, 0}, 0},  // |a| * |b| below 1e-15: no direction
        {Vector3{1e-3f, 0, 0}, Vector3{0, 1e-3f, 0}, 90},
        // Dot / |a||b| rounds above 1 for these: acos is clamped, no NaN.
        {Vector3{0.1f, 0.2f, 0.3f}, Vector3{0.1f, 0.2f, 0.3f} * 3.0f, 0},
        {Vector3{1, 1, 1}, Vector3{-1, -1, -1}, 180},
        // Huge components do not overflow.
        {Vector3{1e20f, 0, 0}, Vector3{1e20f, 0, 0}, 0},
        {Vector3{3e38f, 0, 0}, Vector3{0, 3e38f, 0}, 90},
    };
    for (const auto& c : cases) {
        float a = Vector3::Angle(c.from, c.to);
        ASSERT_FALSE(std::isnan(a));
        // acos is very steep near 1: a cosine one float step below it already reads as about 0.02
        // degrees. The tolerance of 0.03 leaves room for that in the parallel rows.
        EXPECT_NEAR(a, c.angle, 0.03f)
            << ::testing::PrintToString(c.from) << " " << ::testing::PrintToString(c.to);
        EXPECT_GE(a, 0.0f);
    }
}

TEST(Vector3Test, SignedAngleIsPositiveClockwiseSeenFromTheAxisTip) {
    // This is the base case. Swapping the two vectors or reversing the axis flips the sign, as the
    // lines below check.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::up, Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_EQ(Vector3::SignedAngle(Vector3::zero, Vector3::right, Vector3::up), 0.0f);
}

TEST(Vector3Test, InlineHelpersKeepAllThreeComponents) {
    // Regression: inside the class body a Vector3 operator must never resolve through the Vector2 conversion.
    Vector3 v{3, 4, 5};
    // Converting to Vector2 and back would set z to 0, so each check uses a vector with z = 5 and
    // looks at the component that would vanish. A zero plane normal and a limit above the length
    // of 7.07 should change nothing at all.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up).z, 5.0f);
    EXPECT_EQ(Vector3::Lerp(v, v * 2.0f, 1.0f).z, 10.0f);
    EXPECT_EQ(Vector3::Reflect(v, Vector3::up).z, 5.0f);
    EXPECT_EQ(Vector3::ClampMagnitude(v, 100.0f).z, 5.0f);
}

TEST(Vector3Test, LerpClampsTAndLerpUnclampedDoesNot) {
    Vector3 a{0, 0, 0}, b{10, -10, 4};
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.5f), Vector3{5, -5, 2}));
    // t = 2 goes as far beyond b as b is from a, and a negative t goes backwards from a.
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), Vector3{20, -20, 8}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, -0.5f), Vector3{-5, 5, -2}));
}

TEST(Vector3Test, SlerpTurnsAtConstantSpeedAndLerpsTheLength) {
    // A quarter of 90 degrees is 22.5, with the length lerped from 1 to 3.
    Vector3 v = Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.25f);
    // The length at a quarter of the way is 1 + (3 - 1) * 0.25 = 1.5.
    EXPECT_NEAR(v.magnitude(), 1.5f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, v), 22.5f, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-6f);
    // Clamping t = 2 must make it the very same computation as t = 1, hence the exact comparison.
    EXPECT_EQ(Vector3::Slerp(Vector3::forward, Vector3::right, 2.0f),
              Vector3::Slerp(Vector3::forward, Vector3::right, 1.0f));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 1.0f), Vector3::right));
    // Opposite directions still give a unit half-way vector orthogonal to both.
    Vector3 h = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    // Opposite vectors define no single plane to turn in, so the test accepts any perpendicular
    // direction and fixes just the length and the right angle.
    EXPECT_NEAR(h.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(h, Vector3::forward), 0.0f, 1e-5f);
    // A zero end lerps.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero, Vector3::up * 2.0f, 0.5f), Vector3::up));
    // Twice the 90 degree turn ends at 180, which is back.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::forward, Vector3::right, 2.0f), Vector3::back, 1e-5f));
}

TEST(Vector3Test, MoveTowardsLandsExactlyOnTarget) {
    Vector3 a{0, 0, 0}, b{3, 4, 0};
    // The distance is 5, so a step of 1 covers a fifth of the way: (3 / 5, 4 / 5). A step of
    // exactly 5 or more must return b itself, so that callers can test for arrival with ==.
    EXPECT_TRUE(Near(Vector3::MoveTowards(a, b, 1.0f), Vector3{0.6f, 0.8f, 0}));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 5.0f), b);
    EXPECT_EQ(Vector3::MoveTowards(a, b, 50.0f), b);
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);
    // A negative step moves away from the target by that distance.
    EXPECT_TRUE(Near(Vector3::MoveTowards(a, b, -1.0f), Vector3{-0.6f, -0.8f, 0}));
}

TEST(Vector3Test, RotateTowardsTurnsByAtMostTheGivenDegrees) {
    // The last argument limits the change in length; 0 means a pure turn.
    Vector3 r = Vector3::RotateTowards(Vector3::forward, Vector3::right, 30.0f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, r), 30.0f, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 1.0f, 1e-5f);
    // Angle has no sign, so this confirms that the turn went toward right and not toward left.
    EXPECT_GT(r.x, 0.0f);
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, 120.0f, 0.0f), Vector3::right));
    // Length moves by at most maxMagnitudeDelta.
    Vector3 l = Vector3::RotateTowards(Vector3::forward, Vector3::right * 5.0f, 90.0f, 1.0f);
    // Turn and length have separate limits: the 90 degrees are used in full, while the length goes
    // from 1 toward 5 by just 1.
    EXPECT_TRUE(Near(l, Vector3::right * 2.0f, 1e-5f));
    // Opposite directions: still a 30 degree turn, never NaN.
    Vector3 o = Vector3::RotateTowards(Vector3::forward, Vector3::back, 30.0f, 0.0f);
    ASSERT_TRUE(mathtest::finite(o));
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, o), 30.0f, 1e-3f);
    // From zero: moves as a point.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero, Vector3::up, 10.0f, 0.5f), Vector3::up * 0.5f));
}

TEST(Vector3Test, ProjectReflectAndClamp) {
    Vector3 v{3, 4, 5};
    // The axis need not be unit length: the dot product 28 over the squared length 49, times 7,
    // gives 4.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::up * 7.0f), Vector3{0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up), Vector3{3, 0, 5}));
    // A zero axis has no direction to project on, so the projection is zero and the part left in
    // the plane is all of v.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    // The dot product with the normal is -1, so twice the normal is added: (1, -1, 0) + (0, 2, 0)
    // = (1, 1, 0).
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::up), Vector3{1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3{0, 0, 10}, 2.0f), Vector3{0, 0, 2}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 1, 0}, 2.0f), (Vector3{0, 1, 0}));
    // Min and Max work per component, so the result can mix both inputs and equal neither.
    EXPECT_EQ(Vector3::Min(Vector3{1, 5, -2}, Vector3{3, 2, -1}), (Vector3{1, 2, -2}));
    EXPECT_EQ(Vector3::Max(Vector3{1, 5, -2}, Vector3{3, 2, -1}), (Vector3{3, 5, -1}));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3{1, 1, 1}, Vector3{1, 4, 5}), 5.0f);
}

TEST(Vector3Test, OrthoNormalizeBuildsABasisEvenFromDegenerateInput) {
    const struct {
        // Apart from the first row, the tangent is zero or parallel to the normal and gives no
        // usable second axis, so one must be chosen for it.
        Vector3 n, t;
    } cases[] = {
        {{0, 2, 0}, {1, 1, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {3, 0, 0}}, {{0, 0, 5}, {0, 0, 1}}};
    for (const auto& c : cases) {
        // The call overwrites its arguments, so each row is copied. b starts as zero and is given
        // no usable direction either.
        Vector3 n = c.n, t = c.t, b{0, 0, 0};
        Vector3::OrthoNormalize(n, t, b);
        ASSERT_TRUE(mathtest::finite(n) && mathtest::finite(t) && mathtest::finite(b));
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(t.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(b.magnitude(), 1.0f, 1e-5f);
        // Three unit lengths and three zero dot products together make the basis orthonormal. Its
        // handedness is not checked.
        EXPECT_NEAR(Vector3::Dot(n, t), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(n, b), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(t, b), 0.0f, 1e-5f);
    }
    Vector3 n{0, 2, 0}, t{1, 1, 0};
    // The normal keeps its direction and is just normalized. The tangent then loses its part along
    // up, turning {1, 1, 0} into {1, 0, 0}.
    Vector3::OrthoNormalize(n, t);
    EXPECT_TRUE(Near(n, Vector3::up));
    EXPECT_TRUE(Near(t, Vector3::right));
}

TEST(Vector3Test, SmoothDampReachesTheTarget) {
    Vector3 pos{0, 0, 0}, vel{0, 0, 0};
    Vector3 target{4, -2, 7};
    // 600 steps of 1/60 second make 10 seconds, or 40 smoothing times. vel is carried from call to
    // call, as the motion depends on the speed reached so far.
    for (int i = 0; i < 600; ++i)
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, engine::Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_TRUE(Near(pos, target, 1e-3f));
    // Clears the leftover speed, which would otherwise influence the next, unrelated step.
    vel = Vector3::zero;
    Vector3 step = Vector3::SmoothDamp(Vector3::zero, Vector3{100, 0, 0}, vel, 0.1f, 2.0f, 0.5f);
    // The bound is maximum speed times smoothing time, 2 * 0.1 = 0.2. That is stricter than speed
    // times the time step, which would allow 1.
    EXPECT_LE(step.magnitude(), 0.2f + 1e-5f);
}

TEST(Vector2Test, BasicsAndConversions) {
    Vector2 a{3, 4};
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    EXPECT_TRUE(Near(a.normalized(), Vector2{0.6f, 0.8f}));
    EXPECT_EQ((Vector2{1e-6f, 0}).normalized(), Vector2::zero);
    // Multiplying or dividing two Vector2 values works per component and is not a dot product.
    EXPECT_EQ((a * Vector2{2, 3}), (Vector2{6, 12}));
    EXPECT_EQ((a / Vector2{3, 4}), (Vector2{1, 1}));
    // The perpendicular is a counter-clockwise quarter turn, the same direction in which
    // SignedAngle below is positive.
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, a, 3.0f), a);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, a, 10.0f), a);
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(a, 1.0f), Vector2{0.6f, 0.8f}));
    EXPECT_TRUE(Near(Vector2::Reflect(Vector2{1, -1}, Vector2::up), Vector2{1, 1}));

    // Plain initialization with = compiles only while the conversions are implicit, so these lines
    // guard that as well as the values. Going up fills the new components with 0; going down drops
    // them.
    Vector3 v3 = a;
    EXPECT_EQ(v3, (Vector3{3, 4, 0}));
    Vector2 back = Vector3{7, 8, 9};
    EXPECT_EQ(back, (Vector2{7, 8}));
    Vector4 v4 = Vector3{1, 2, 3};
    EXPECT_EQ(v4, (Vector4{1, 2, 3, 0}));
    // w is cut off, not divided by: the result is {1, 2, 3}, not a quarter of it.
    Vector3 from4 = Vector4{1, 2, 3, 4};
    EXPECT_EQ(from4, (Vector3{1, 2, 3}));
    Vector2 v2from4 = Vector4{1, 2, 3, 4};
    EXPECT_EQ(v2from4, (Vector2{1, 2}));
}

TEST(Vector4Test, Basics) {
    // Chosen for whole results: 1 + 4 + 4 + 16 = 25 gives length 5, and the components sum to 9,
    // which is the dot product with one.
    Vector4 a{1, 2, 2, 4};
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector4::Dot(a, Vector4::one), 9.0f);
    // The cut-off for tiny lengths applies in four dimensions too, here with the length held by z
    // alone.
    EXPECT_EQ((Vector4{0, 0, 1e-6f, 0}).normalized(), Vector4::zero);
    EXPECT_TRUE(Near(a.normalized(), Vector4{0.2f, 0.4f, 0.4f, 0.8f}));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, a, -1.0f), Vector4::zero);
    EXPECT_TRUE(Near(Vector4::LerpUnclamped(Vector4::zero, a, 2.0f), a * 2.0f));
    // A step longer than the distance of 5 stops at the target and returns it exactly.
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, a, 100.0f), a);
    EXPECT_EQ(a[3], 4.0f);
    EXPECT_EQ(-a + a, Vector4::zero);
}

}  // namespace
