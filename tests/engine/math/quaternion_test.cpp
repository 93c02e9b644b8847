/*
 * Checks quaternion rotations against hand-worked vectors, algebraic identities and inputs that
 * have no direction or no length. Euler is pinned first, on basis vectors, and then serves as the
 * yardstick: look, axis-angle and interpolation results are compared with the Euler rotation they
 * should equal, so a break in Euler shows up in many tests at once. Comparisons with rounding go
 * through the tolerance helpers, while EXPECT_EQ marks results that must come out exact, such as
 * the identity fallback. The tests share no mutable state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MathTestUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameAngles;
using mathtest::SameRotation;

namespace {

// Also cos 45, so the same constant fills both components of a direction turned by 45 degrees and
// both parts of a quaternion for 90 degrees, whose half angle is 45.
constexpr float kS = 0.70710678f;  // sin 45

// One expectation: the rotation built from euler, in degrees, must carry in to out.
struct RotateCase {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
};

TEST(QuaternionTest, EulerRotatesBasisVectorsWithTheEngineSigns) {
    // The {30, 60, 0} row by hand: pitch 30 takes forward to (0, -0.5, 0.866), then yaw 60 splits
    // the 0.866 into x = 0.866 * sin 60 = 0.75 and z = 0.866 * cos 60 = 0.433. The y part stays,
    // since yaw turns about y.
    const RotateCase cases[] = {
        // Pitch: positive x turns forward down, up forward.
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{45, 0, 0}, Vector3::forward, {0, -kS, kS}},
        // Yaw: positive y turns forward toward right.
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{0, 45, 0}, Vector3::forward, {kS, 0, kS}},
        // Roll: positive z turns right toward up.
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 0, -90}, Vector3::right, Vector3::down},
        // Order z, then x, then y.
        {{90, 90, 0}, Vector3::forward, Vector3::down},   // y first would give right
        {{0, 90, 90}, Vector3::up, Vector3::forward},     // y first would give left
        {{90, 0, 90}, Vector3::right, Vector3::forward},  // x first would give up
        {{30, 60, 0}, Vector3::forward, {0.75f, -0.5f, 0.4330127f}},
        {{0, 0, 0}, Vector3{1, 2, 3}, Vector3{1, 2, 3}},
    };
    for (const RotateCase& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_TRUE(Near(q * c.in, c.out, 2e-6f))
            << "Euler" << ::testing::PrintToString(c.euler) << " * " << ::testing::PrintToString(c.in);
        // The squared length is tested directly, because rotating a few vectors correctly within
        // tolerance says little about slow drift away from a unit quaternion.
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-6f);
    }
}

// The rightmost factor acts first, so this product applies roll, then pitch, then yaw, matching
// the order in the table above. All 729 triples of the nine angles are tried.
TEST(QuaternionTest, EulerIsYawTimesPitchTimesRoll) {
    // The set mixes signs, the gimbal pitches -90, 90 and 270, and values beyond a full turn: 400
    // must act like 40.
    const float angles[] = {-200, -90, -33, 0, 17, 90, 135, 270, 400};
    for (float x : angles)
        for (float y : angles)
            for (float z : angles) {
                Quaternion composed =
                    Quaternion::Euler(0, y, 0) * Quaternion::Euler(x, 0, 0) * Quaternion::Euler(0, 0, z);
                ASSERT_TRUE(SameRotation(Quaternion::Euler(x, y, z), composed, 1e-3f))
                    << x << " " << y << " " << z;
            }
    // Tolerance 0 leaves no room for rounding between the vector overload and the three-float
    // overload.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3{10, 20, 30}), Quaternion::Euler(10, 20, 30), 0.0f));
    EXPECT_EQ(Quaternion::Euler(0, 0, 0), Quaternion::identity);
}

// tol is set per row because read-back loses precision close to gimbal lock: the 89.9 degree row
// needs 0.02 where the ordinary rows manage with 1e-3.
struct ReadBackCase {
    Vector3 in;
    Vector3 out;
    float tol;
};

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    // Many triples describe one rotation, so out is the form the read-back picks. Pitch 100 goes
    // past vertical and returns as 180 - 100 = 80 with yaw and roll both turned by 180. Yaw 765
    // loses two turns and reads 45. At pitch 90, yaw 40 and roll 30 merge into 40 - 30 = 10; at
    // 270 they merge into 40 + 30 = 70.
    const ReadBackCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 0.0f},
        {{10, 20, 30}, {10, 20, 30}, 1e-3f},
        {{-10, 0, 0}, {350, 0, 0}, 1e-3f},
        {{0, -90, 0}, {0, 270, 0}, 1e-3f},
        {{0, 0, -45}, {0, 0, 315}, 1e-3f},
        {{100, 0, 0}, {80, 180, 180}, 1e-3f},
        {{180, 0, 0}, {0, 180, 180}, 1e-3f},
        {{0, 360, 0}, {0, 0, 0}, 1e-3f},
        {{0, 765, 0}, {0, 45, 0}, 1e-3f},
        {{45, 180, 0}, {45, 180, 0}, 1e-3f},
        {{300, 200, 100}, {300, 200, 100}, 1e-3f},
        {{-60, -20, -10}, {300, 340, 350}, 1e-3f},
        {{0, 0, 180}, {0, 0, 180}, 1e-3f},
        {{89.9f, 10, 20}, {89.9f, 10, 20}, 0.02f},
        // Gimbal lock: x = 90 turns roll into negative yaw, x = 270 into positive yaw; z reads 0.
        {{90, 0, 0}, {90, 0, 0}, 1e-3f},
        {{270, 0, 0}, {270, 0, 0}, 1e-3f},
        {{-90, 0, 0}, {270, 0, 0}, 1e-3f},
        {{90, 30, 0}, {90, 30, 0}, 1e-3f},
        {{90, 0, 30}, {90, 330, 0}, 1e-3f},
        {{90, 40, 30}, {90, 10, 0}, 1e-3f},
        {{270, 0, 30}, {270, 30, 0}, 1e-3f},
        {{270, 40, 30}, {270, 70, 0}, 1e-3f},
        {{-90, 200, 0}, {270, 200, 0}, 1e-3f},
    };
    for (const ReadBackCase& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is half open: a full turn must read as 0, not as 360.
            EXPECT_GE(e[i], 0.0f) << ::testing::PrintToString(c.in);
            EXPECT_LT(e[i], 360.0f) << ::testing::PrintToString(c.in);
        }
        EXPECT_TRUE(SameAngles(e, c.out, c.tol)) << "Euler" << ::testing::PrintToString(c.in);
        // Rebuilding from the angles read back checks the rotation itself, independent of which
        // equivalent triple was expected.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in), 2e-3f));
    }
    // Gimbal cases read z as exactly 0.
    EXPECT_EQ(Quaternion::Euler(90, 40, 30).eulerAngles().z, 0.0f);
    EXPECT_EQ(Quaternion::Euler(270, 40, 30).eulerAngles().z, 0.0f);
}

// Round trip over 49 * 21 * 21 triples. The steps 15 and 35 are whole numbers, which float holds
// exactly, so the loop counters gather no error and the x loop really reaches 360.
TEST(QuaternionTest, EulerRoundTripsOverTheWholeRange) {
    for (float x = -360.0f; x <= 360.0f; x += 15.0f)
        for (float y = -360.0f; y <= 360.0f; y += 35.0f)
            for (float z = -360.0f; z <= 360.0f; z += 35.0f) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i)
                    ASSERT_TRUE(e[i] >= 0.0f && e[i] < 360.0f) << x << " " << y << " " << z;
                // Pitch reads back only in [0, 90] or [270, 360). Steeper inputs must be
                // re-expressed through yaw and roll.
                ASSERT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 2e-3f)) << x << " " << y << " " << z;
                // fmod keeps the sign of its first argument, so 720 is added to make it
                // non-negative first: x = -15 becomes 705 and then 345.
                float wx = std::fmod(x + 720.0f, 360.0f);
                bool clean =
                    (wx < 85.0f || wx > 275.0f);  // x already in the read-back range, away from gimbal
                if (clean) {
                    // The inputs go down to -360 while e is in [0, 360), so this relies on
                    // SameAngles accepting angles a whole turn apart. Rows that are not clean get
                    // only the rotation check above, since x = 120 legitimately reads as 60.
                    ASSERT_TRUE(SameAngles(e, Vector3{x, y, z}, 2e-3f)) << x << " " << y << " " << z;
                }
            }
}

TEST(QuaternionTest, UnusedAxesReadBackAsExactlyZero) {
    // Game code tests "x is not 0" and sets (0, y, z): float noise must not read as a tiny angle.
    const float angles[] = {-170, -80, -45, -10, 0, 5, 33, 60, 80, 120, 179};
    for (float a : angles)
        for (float b : angles) {
            EXPECT_EQ(Quaternion::Euler(0, a, b).eulerAngles().x, 0.0f) << a << " " << b;
            // Past 90 degrees of pitch the read-back moves 180 degrees into yaw and roll, so a =
            // 120 gives z = 180 even though no roll was set. The limit of 80 also keeps clear of
            // gimbal lock.
            if (std::fabs(a) <= 80.0f) {
                EXPECT_EQ(Quaternion::Euler(a, b, 0).eulerAngles().z, 0.0f) << a << " " << b;
                EXPECT_EQ(Quaternion::Euler(a, 0, 0).eulerAngles().y, 0.0f) << a;
            }
        }
    Quaternion q = Quaternion::identity;
    q.setEulerAngles(Vector3{0, 123, 0});
    EXPECT_TRUE(SameAngles(q.eulerAngles(), Vector3{0, 123, 0}, 1e-4f));
}

TEST(QuaternionTest, LookRotation) {
    // Each row gives the Euler angles the look rotation must equal. In {0, 0, 5} with up {1, 1, 0}
    // the direction is plain +z, its length being irrelevant, and up leans 45 degrees toward
    // right. Positive roll leans up toward left, so the answer is -45, read as 315.
    const struct {
        Vector3 forward, up;
        Vector3 euler;
    } cases[] = {
        {Vector3::forward, Vector3::up, {0, 0, 0}},
        {Vector3::right, Vector3::up, {0, 90, 0}},
        {Vector3::back, Vector3::up, {0, 180, 0}},
        {Vector3::left, Vector3::up, {0, 270, 0}},
        {{1, 0, 1}, Vector3::up, {0, 45, 0}},
        {{0, -1, 1}, Vector3::up, {45, 0, 0}},
        {{0, 0, 5}, {1, 1, 0}, {0, 0, 315}},
        // Parallel to up: the shortest turn from +z.
        {Vector3::up, Vector3::up, {270, 0, 0}},
        {Vector3::down, Vector3::up, {90, 0, 0}},
        {Vector3::forward, Vector3::forward, {0, 0, 0}},
        {Vector3::right, Vector3::zero, {0, 90, 0}},
        // Zero or tiny forward: identity.
        {Vector3::zero, Vector3::up, {0, 0, 0}},
        {{1e-6f, 0, 0}, Vector3::up, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.euler), 1e-3f))
            << ::testing::PrintToString(c.forward) << " up " << ::testing::PrintToString(c.up);
    }
    // The one-argument call must behave as if world up had been passed, and a zero direction must
    // give the identity exactly, not just nearly.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
}

// Checks properties instead of fixed answers, so arbitrary directions can be used: finite, unit
// length, facing forward, and up kept on its side.
TEST(QuaternionTest, LookRotationFacesForwardAndKeepsUpInPlaneForAnyInput) {
    // A fixed seed makes a failing input come back on the next run.
    engine::RandomSource rng(5);
    // Hand-picked hard pairs: forward almost or exactly parallel to up, an up vector far too short
    // to normalize naively, and an up that points down.
    std::vector<std::pair<Vector3, Vector3>> inputs = {
        {{1e-7f, 1, 0}, Vector3::up},     {{0, 1, 1e-6f}, Vector3::up}, {{0, -3, 0}, {0, 1e-7f, 0}},
        {{2, 3, 4}, {1e-20f, 0, 0}},      {{0, 0, 1}, {0, -1, 0}},      {{1, 1, 1}, {1, 1, 1}},
        {{0.3f, -0.1f, 0.9f}, {0, 0, 1}},
    };
    for (int i = 0; i < 200; ++i)
        inputs.push_back({rng.insideUnitSphere() * 10.0f, rng.insideUnitSphere()});
    for (const auto& [f, u] : inputs) {
        Quaternion q = Quaternion::LookRotation(f, u);
        ASSERT_TRUE(mathtest::finite(q));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // A direction this short counts as none and yields the identity, so there is nothing to
        // compare it with.
        if (f.magnitude() <= 1e-5f) continue;
        EXPECT_TRUE(Near(q * Vector3::forward, f.normalized(), 1e-5f)) << ::testing::PrintToString(f);
        Vector3 side = Vector3::Cross(u, f);
        // The cross product has length |u| * |f| * sin(angle). Dividing out the lengths this way
        // skips pairs within about 0.06 degrees of parallel, where up fixes no roll, whatever size
        // the vectors have.
        if (side.magnitude() > 1e-3f * u.magnitude() * f.magnitude()) {
            // The rotated up lies in the plane of forward and up, on up's side.
            EXPECT_NEAR(Vector3::Dot(q * Vector3::right, u.normalized()), 0.0f, 1e-4f);
            // A right axis perpendicular to u would also fit an upside-down result; the sign of
            // this dot product rules that out.
            EXPECT_GT(Vector3::Dot(q * Vector3::up, u), 0.0f);
        }
    }
}

TEST(QuaternionTest, FromToRotationIsTheShortestTurnEvenForOppositeVectors) {
    // For opposite vectors the cross product vanishes and every perpendicular axis gives a valid
    // half turn. The rows therefore fix no particular quaternion, and the loop checks just where
    // from lands and how large the turn is.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward, Vector3::right}, {Vector3::up, Vector3::forward}, {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::forward, Vector3::back},  {Vector3::up, Vector3::down},    {Vector3::right, Vector3::left},
        {{1, 2, 3}, {-1, -2, -3}},          {{0, 0, 1}, {1e-7f, 0, -1}},     {{5, 0, 0}, {5, 0, 0}},
    };
    for (const auto& [from, to] : cases) {
        Quaternion q = Quaternion::FromToRotation(from, to);
        ASSERT_TRUE(mathtest::finite(q));
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized(), 1e-5f))
            << ::testing::PrintToString(from) << " -> " << ::testing::PrintToString(to);
        // A rotation could reach to and still contain a twist about it, which would make its total
        // angle larger. Matching the angle between the vectors excludes such a twist.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(from, to), 1e-3f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up, Vector3{0, 1e-6f, 0}), Quaternion::identity);
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::up),
                             Quaternion::Euler(-90, 0, 0)));
}

TEST(QuaternionTest, AngleAxisAndBack) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0)));
    // An axis of length 4 must not scale the turn; just its direction counts.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::right * 4.0f), Quaternion::Euler(30, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(-20, Vector3::forward), Quaternion::Euler(0, 0, -20)));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
    // Starts at a value no correct result has, so a call that failed to write the output would be
    // noticed.
    float angle = -1;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3{1, 2, 3}).toAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3{1, 2, 3}.normalized(), 1e-5f));
    // A zero turn has no axis of its own. Callers still get a usable unit vector, right, with an
    // angle of exactly 0.
    Quaternion::identity.toAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
    // This is the negated identity, the same rotation as w = 1. The vector part is zero here too,
    // so computing the axis by dividing by its length would give NaN.
    Quaternion{0, 0, 0, -1}.toAngleAxis(angle, axis);
    EXPECT_TRUE(mathtest::finite(axis));
}

TEST(QuaternionTest, ProductInverseAndAngle) {
    Quaternion a = Quaternion::Euler(10, 70, -30);
    Quaternion b = Quaternion::Euler(-45, 200, 15);
    Vector3 v{0.3f, -2, 5};
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-4f));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-4f));
    // A zero quaternion has no inverse, as the formula divides by the squared length. Identity is
    // the agreed fallback, as it is for Normalize below.
    EXPECT_EQ(Quaternion::Inverse(Quaternion{0, 0, 0, 0}), Quaternion::identity);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
    // 270 degrees one way is 90 the other way, and Angle reports the smaller turn.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 270, 0)), 90.0f, 1e-4f);
    // The half angle is 0.25 degrees, whose cosine is about 1 - 9.5e-6. One float step there, near
    // 6e-8, shifts the resulting angle by about 0.0016 degrees, more than this tolerance, so
    // precision near 1 matters.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 10.5f)), 0.5f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
    // Negating all four components leaves the rotation unchanged, so the sign of the dot product
    // must not influence the angle.
    EXPECT_EQ(Quaternion::Angle(a, Quaternion{-a.x, -a.y, -a.z, -a.w}), 0.0f);
    EXPECT_TRUE(Quaternion::Approximately(a, Quaternion{-a.x, -a.y, -a.z, -a.w}));
    EXPECT_FALSE(Quaternion::Approximately(a, b));
    EXPECT_EQ(Quaternion::Normalize(Quaternion{0, 0, 0, 0}), Quaternion::identity);
    Quaternion n = Quaternion{0, 2, 0, 2}.normalized();
    EXPECT_NEAR(n.y, kS, 1e-6f);
    EXPECT_NEAR(n.w, kS, 1e-6f);
}

TEST(QuaternionTest, SlerpAndLerpAgreeAtTheMidpointOnly) {
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Away from the midpoint slerp keeps a constant angular speed and nlerp does not.
    const float ts[] = {0.1f, 0.25f, 1.0f / 3.0f, 0.8f};
    // At t = 0.25 the blend of identity and the 90 degree quaternion is w = 0.927, y = 0.177, a
    // turn of about 21.6 degrees instead of 22.5. The gap exceeds 0.3 at each t listed, which
    // proves that Lerp is not secretly slerping.
    for (float t : ts) {
        Quaternion s = Quaternion::Slerp(a, b, t);
        Quaternion l = Quaternion::Lerp(a, b, t);
        EXPECT_NEAR(Quaternion::Angle(a, s), 90.0f * t, 1e-3f) << t;
        EXPECT_GT(std::fabs(Quaternion::Angle(a, l) - 90.0f * t), 0.3f) << t;
        EXPECT_NEAR(Quaternion::Dot(s, s), 1.0f, 1e-6f);
        EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
    }
    // Large angle: both stay on the shortest arc.
    Quaternion far = Quaternion::Euler(0, 170, 0);
    // The half angle of 170 degrees is 85, so the dot product with identity is about 0.087: barely
    // positive, hence still the direct way round.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, far, 0.5f), Quaternion::Euler(0, 85, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, far, 0.5f), Quaternion::Euler(0, 85, 0)));
}

TEST(QuaternionTest, InterpolationGoesTheShortestWayAndClampsT) {
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 270, 0);  // 90 degrees the other way
    // In half-angle form 270 degrees has w = cos 135, about -0.71. With a negative dot product one
    // end must be negated before blending, or the midpoint would lie at 135 degrees instead of
    // -45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, -45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, -45, 0)));
    // q and -q: no turn at all.
    Quaternion q = Quaternion::Euler(20, 30, 40);
    Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(q, minusQ, 0.5f), q));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(q, minusQ, 0.5f), q));

    Quaternion c = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, c, 2.0f), c));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, c, -1.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, c, 2.0f), c));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, c, -1.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, c, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, c, -0.5f), Quaternion::Euler(0, -45, 0)));
    // Extrapolating gives w = 2 * 0.707 - 1 = 0.414 and y = 1.414, a turn of about 147 degrees. It
    // falls short of slerp's 180, so the test asks just that it went clearly past c.
    EXPECT_GT(Quaternion::Angle(a, Quaternion::LerpUnclamped(a, c, 2.0f)), 100.0f);
    // Nearly equal rotations.
    Quaternion d = Quaternion::Euler(0, 0.001f, 0);
    // The usual slerp weights divide by the sine of the angle between the ends, which nearly
    // vanishes here.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, d, 0.5f), Quaternion::Euler(0, 0.0005f, 0), 1e-4f));
    EXPECT_EQ(Quaternion::Slerp(q, q, 0.3f), q);
}

TEST(QuaternionTest, RotateTowardsStepsByDegrees) {
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0)));
    // A step larger than the remaining turn must return the target itself, not a rounded
    // neighbour.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200.0f), b);
    EXPECT_EQ(Quaternion::RotateTowards(b, b, 5.0f), b);
    Quaternion step = a;
    // Nine steps of 10 cover the 90 degrees, give or take rounding; the tenth absorbs any
    // remainder so that the exact comparison holds.
    for (int i = 0; i < 10; ++i)
        step = Quaternion::RotateTowards(step, b, 10.0f);
    EXPECT_EQ(step, b);
}

TEST(QuaternionTest, NoNaNForDegenerateInputs) {
    // Every ordered pair is tried. Squaring 1e-30 underflows to 0 in float and squaring 3e38
    // overflows to infinity, so a plain length computed in float would break on both.
    const Vector3 vectors[] = {Vector3::zero, {1e-30f, 0, 0}, {1e-6f, 1e-6f, 0}, Vector3::up,
                               Vector3::down, {0, 1, 1e-7f},  {3e38f, 0, 0},     {-1, 0, 0}};
    for (Vector3 a : vectors)
        for (Vector3 b : vectors) {
            ASSERT_TRUE(mathtest::finite(Quaternion::LookRotation(a, b)));
            ASSERT_TRUE(mathtest::finite(Quaternion::FromToRotation(a, b)));
            ASSERT_TRUE(mathtest::finite(Quaternion::AngleAxis(33.0f, a)));
            ASSERT_TRUE(std::isfinite(Vector3::Angle(a, b)));
            // Vector slerp is excused when an end is huge. The comparison with 1e30 also holds if
            // the magnitude itself came out as infinity.
            ASSERT_TRUE(mathtest::finite(Vector3::Slerp(a, b, 0.3f)) || a.magnitude() > 1e30f ||
                        b.magnitude() > 1e30f);
        }
    // Includes non-unit values: all zeros, and one whose squared length underflows in float. The
    // 180 degree entry is a half turn from identity, where the dot product is about 0 and both
    // ways round are equally short.
    const Quaternion quats[] = {Quaternion::identity,
                                {0, 0, 0, 0},
                                {0, 0, 0, -1},
                                {1e-30f, 0, 0, 1e-30f},
                                Quaternion::Euler(0, 180, 0)};
    for (Quaternion a : quats) {
        Vector3 e = a.eulerAngles();
        ASSERT_TRUE(mathtest::finite(e));
        for (Quaternion b : quats) {
            ASSERT_TRUE(mathtest::finite(Quaternion::Slerp(a, b, 0.5f)));
            ASSERT_TRUE(mathtest::finite(Quaternion::Lerp(a, b, 0.5f)));
            ASSERT_TRUE(std::isfinite(Quaternion::Angle(a, b)));
            ASSERT_TRUE(mathtest::finite(Quaternion::RotateTowards(a, b, 10.0f)));
        }
    }
}

}  // namespace
