/*
 * Checks the ball's flight model, which turns one State and a time step into a new velocity, the
 * gravity in force and the acceleration due to spin. The step cases build a State with shotAt,
 * call BallFlight::step without any world or physics engine, and compare the result with fixed
 * numbers. The dip condition is also tested apart from the step, by feeding needDrop a table of
 * rows. Expected values assume 1/60 s steps and a goal line at z = 40.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "content/BallTemplate.h"
#include "core/BallFlight.h"

using engine::Vector3;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kModelGravity = -10.791f;  // extra gravity -0.981 plus -9.81
constexpr float kRadius = BallTemplate::radius;

// Fields not set here keep State's defaults; the first dip case below counts on dropRatio being 1.
BallFlight::State shotAt(Vector3 pos, Vector3 vel, Vector3 spin, Vector3 shootPos = {0, 0, 0}) {
    BallFlight::State s;
    s.position = pos;
    s.velocity = vel;
    s.angularVelocity = spin;
    s.shootPos = shootPos;
    s.ballRadius = kRadius;
    return s;
}

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BallFlightStep, SpinCurvesTheGroundPathAndExtraGravityPullsDown) {
    // 10 rad/s of sidespin at 60 fps turns the velocity by 0.19024 degrees toward +x.
    auto step = BallFlight::step(shotAt({0, 1, 10}, {0, 5, 20}, {0, 10, 0}), kDt);
    // Only the extra gravity enters the velocity: 5 - 0.981 / 60 = 4.98365, while realGravity
    // reports the full -10.791.
    expectNear(step.velocity, {0.066406f, 4.98365f, 19.99989f});
    // This is the velocity change divided by the time step, 0.066406 * 60 = 3.98436, so rounding
    // grows too and the tolerance is wider.
    expectNear(step.velDeltaBySpin, {3.98436f, 0, -0.0066147f}, 2e-3f);
    EXPECT_NEAR(step.realGravity, kModelGravity, 1e-5f);
    // The curve keeps the horizontal speed.
    EXPECT_NEAR(std::hypot(step.velocity.x, step.velocity.z), 20.0f, 1e-4f);
}

TEST(BallFlightStep, TimeStandingStillTurnsNothingAndReportsNoSpinAcceleration) {
    BallFlight::State s = shotAt({0, 3, 30}, {3, 2, 25}, {0, -12, 0}, {0, 0, 10});
    s.dropRatioByTalent = 2.2f;
    // Change over time would be 0 / 0 here, so a plain zero has to come back instead of NaN.
    auto step = BallFlight::step(s, 0.0f);
    EXPECT_EQ(step.velocity, s.velocity);
    EXPECT_EQ(step.velDeltaBySpin, Vector3::zero);
    EXPECT_FALSE(std::isnan(step.realGravity));
}

TEST(BallFlightStep, SpinWeakensThirtyMetresFromTheShot) {
    struct Case {
        Vector3 pos;
        float expectedX;
    };
    // 30 m is measured in three dimensions, from exactly 900 m² on.
    const Case cases[] = {
        {{0, 1, 10}, 0.066406f},  // near: 0.35 of the spin
        {{0, 0, 30}, 0.023242f},  // exactly 30 m: 0.35 * 0.35
        {{0, 1, 30}, 0.023242f},  // just beyond, through the height
        {{0, 0, 29.999f}, 0.066406f},
    };
    for (const Case& c : cases) {
        auto step = BallFlight::step(shotAt(c.pos, {0, 5, 20}, {0, 10, 0}), kDt);
        EXPECT_NEAR(step.velocity.x, c.expectedX, 1e-5f) << c.pos.z << " " << c.pos.y;
    }
}

TEST(BallFlightStep, SpinAccelerationOverTenIsReportedAsZeroButStillCurves) {
    // One step gives 0.498023 m/s sideways, or 29.9 m/s², above the limit of 10. Only the reported
    // figure falls to zero.
    auto step = BallFlight::step(shotAt({0, 1, 10}, {0, 0, 30}, {0, 50, 0}), kDt);
    EXPECT_EQ(step.velDeltaBySpin, Vector3::zero);
    EXPECT_NEAR(step.velocity.x, 0.498023f, 1e-4f);
}

TEST(BallFlightStep, DipAndTalentAddTheirVelocityStepsToRealGravity) {
    // A high shot 10 m from the line, predicted to cross near the bar: the dip applies.
    BallFlight::State s = shotAt({1, 3, 30}, {3, 2, 25}, {0, -12, 0}, {0, 0, 10});
    auto dipped = BallFlight::step(s, kDt);
    // k = -dt * (min(12 / 16, 1) + dropRatio 1)
    EXPECT_NEAR(dipped.velocity.y, 1.98365f - 0.0291667f, 1e-5f);
    // The dip's velocity step is added as it is, not divided by dt: -10.791 - 0.0291667 =
    // -10.8201667.
    EXPECT_NEAR(dipped.realGravity, kModelGravity - 0.0291667f, 1e-5f);

    s.dropRatioByTalent = 2.2f;
    auto talent = BallFlight::step(s, kDt);
    EXPECT_NEAR(talent.velocity.y, 1.98365f - 0.0291667f - 2.2f / 60.0f, 1e-5f);
    EXPECT_NEAR(talent.realGravity, kModelGravity - 0.0291667f - 2.2f / 60.0f, 1e-5f);

    // A negative talent ratio adds nothing; it must not slow the fall.
    s.dropRatioByTalent = -1.0f;
    EXPECT_EQ(BallFlight::step(s, kDt).velocity.y, dipped.velocity.y);
}

TEST(BallFlightStep, StrongSidespinDipsAtMostOneMoreMetrePerSecondSquared) {
    BallFlight::State s = shotAt({0, 3, 30}, {0, 2, 25}, {0, 40, 0}, {0, 0, 10});
    s.dropRatio = 0.5f;
    auto step = BallFlight::step(s, kDt);
    // 40 / 16 = 2.5 is capped at 1, then dropRatio 0.5 is added, giving 1.5 / 60 = 0.025.
    EXPECT_NEAR(step.realGravity, kModelGravity - kDt * 1.5f, 1e-5f);
}

struct DipCase {
    const char* name;
    Vector3 pos;
    Vector3 vel;
    // Handed to needDrop directly, so it need not agree with pos.
    Vector3 movedDis;
    bool expected;
};

class BallNeedDrop : public ::testing::TestWithParam<DipCase> {};

TEST_P(BallNeedDrop, EachConditionAlone) {
    const DipCase& c = GetParam();
    BallFlight::State s = shotAt(c.pos, c.vel, {0, 0, 0});
    // Without spin acceleration the height at the line follows from pos, vel and gravity. The
    // first row gives 3 + 2 * 0.4 - 0.5 * 10.791 * 0.4² = 2.94 m.
    EXPECT_EQ(BallFlight::needDrop(s, c.vel, c.movedDis, c.pos, kModelGravity, Vector3::zero), c.expected)
        << c.name;
}

// The first row passes every test; each later one breaks exactly one of them, or stands just inside an
// edge and still dips.
INSTANTIATE_TEST_SUITE_P(
    Conditions, BallNeedDrop,
    ::testing::Values(
        DipCase{"all hold", {0, 3, 30}, {0, 2, 25}, {0, 0, 20}, true},
        DipCase{"no speed toward the goal", {0, 3, 30}, {0, 2, 0}, {0, 0, 20}, false},
        DipCase{"moving away", {0, 3, 30}, {0, 2, -5}, {0, 0, 20}, false},
        DipCase{"0.3 m behind the line still dips", {0, 3, 40.3f}, {0, 2, 25}, {0, 0, 20}, true},
        DipCase{"further behind the line", {0, 3, 40.31f}, {0, 2, 25}, {0, 0, 20}, false},
        DipCase{"6 m travelled", {0, 3, 30}, {0, 2, 25}, {0, 0, 6}, false},
        DipCase{"at the bar less one radius", {0, 2.7f - kRadius, 30}, {0, 2, 25}, {0, 0, 20}, false},
        DipCase{"just over the bar less one radius", {0, 2.72f - kRadius, 30}, {0, 2, 25}, {0, 0, 20}, true},
        DipCase{"13.5 m before the line", {0, 3, 26.5f}, {0, 2, 25}, {0, 0, 20}, false},
        DipCase{"15 m to the side", {15, 3, 30}, {0, 2, 25}, {0, 0, 20}, false},
        DipCase{"predicted under the bar", {0, 3, 30}, {0, 0, 25}, {0, 0, 20}, false},
        // 0.4 s to the line: predicted at about 2.42 m and 2.36 m, either side of 1.8 radii under the bar.
        DipCase{"predicted just above 1.8 radii under the bar", {0, 3, 30}, {0, 0.7f, 25}, {0, 0, 20}, true},
        DipCase{
            "predicted just below 1.8 radii under the bar", {0, 3, 30}, {0, 0.55f, 25}, {0, 0, 20}, false}),
    [](const ::testing::TestParamInfo<DipCase>& row) {
        std::string name = row.param.name;
        // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
        // two rows must not differ in punctuation alone. "6 m travelled" becomes "6_m_travelled".
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
