// The set-ups' geometry: the fans of pass and run directions and the seeded pick among them, the pass
// sector, the run-ups, the free kicker's spot, and the tackles' and turns' small tables.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/shot/SetUpRules.h"
#include "core/MatchHelper.h"
#include "core/Randomor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Checks the set-up rules as plain functions, with no scene: each test passes in vectors, angles
// or small callbacks and compares the returned directions, spots and clip names with worked
// numbers. Signed angles are taken around up, so a positive one turns right of forward. Two things
// carry state: the random table, which the first test resets before it draws, and the slide's
// speed and braking, which the brake test hands back in on each step.
TEST(SetUpRules, FansSpanTheirAnglesAndTheSameSeedPicksTheSameCandidate) {
    const std::vector<Vector3> wait = SetUpRules::waitPassFan(Vector3::forward, 0.5f);
    ASSERT_EQ(wait.size(), 16u);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, wait.front(), Vector3::up), -90, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, wait.back(), Vector3::up), 30, 1e-3f);
    // The second argument moves the fan's right-hand end: with 0.5 the last direction is 30
    // degrees right, with -1 it reaches 90.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, SetUpRules::waitPassFan(Vector3::forward, -1).back(),
                                     Vector3::up),
                90, 1e-3f);
    ASSERT_EQ(SetUpRules::runPassFan(Vector3::forward, 1).size(), 11u);
    // The dribble run starts 7 to 83 degrees off straight behind, on the ball's side.
    const std::vector<Vector3> left = SetUpRules::dribbleStartFan(-5);
    ASSERT_EQ(left.size(), 13u);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::back, left.front(), Vector3::up), 7, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::back, left.back(), Vector3::up), 83, 1e-3f);
    EXPECT_LT(left.front().x, 0);  // behind a ball left of the goal, further left

    Randomor::resetTable();
    // The fan runs from 90 degrees left to 30 right, so this filter leaves only its right-hand
    // part. The positive x checked below shows that the pick obeyed it.
    auto keepOdd = [&](Vector3 c) { return c.x > 0; };
    Randomor a(123.0f);
    Randomor b(123.0f);
    const Vector3 first = SetUpRules::pickFree(wait, keepOdd, a);
    EXPECT_TRUE(Vector3::Approximately(first, SetUpRules::pickFree(wait, keepOdd, b)));
    EXPECT_GT(first.x, 0);
    // None free: any of them.
    Randomor c(7);
    // A filter that refuses everything must still yield a member of the fan, not a zero vector or
    // some new direction.
    const Vector3 any = SetUpRules::pickFree(
        wait, [](Vector3) { return false; }, c);
    bool among = false;
    for (const Vector3& w : wait)
        among = among || Vector3::Approximately(w, any);
    EXPECT_TRUE(among);
}

TEST(SetUpRules, ThePassSectorSpansThePostsWidenedToAHundredDegreesAtLeast) {
    const Vector3 ball{0, 0, 20};
    const Vector3 left{-3.75f, 0, 40};
    const Vector3 right{3.75f, 0, 40};
    // From 20 m out each post is about 10.6 degrees off centre. Even widened, that stays below 100
    // degrees, so the minimum decides and the sector reaches 50 degrees to each side.
    const SetUpRules::Sector s = SetUpRules::passSector(ball, left, right, 100 * Mathf::Deg2Rad);
    EXPECT_NEAR(s.max - s.min, 100 * Mathf::Deg2Rad, 1e-5f);
    // This point is 10 across and 12 ahead, about 40 degrees off, so inside. The next is 12 across
    // and 1 ahead, about 85 degrees off, so outside.
    EXPECT_TRUE(s.contains(SetUpRules::angleFromBall(ball, {10, 0, 32})));
    EXPECT_FALSE(s.contains(SetUpRules::angleFromBall(ball, {12, 0, 21})));
    // Close in, the posts alone are wider than that.
    const Vector3 near{0, 0, 37};
    const SetUpRules::Sector wide = SetUpRules::passSector(near, left, right, 100 * Mathf::Deg2Rad);
    // At 3 m the posts span about 102.7 degrees. The 40 degrees of widening bring that to about
    // 142.7, so the minimum no longer matters.
    EXPECT_NEAR(wide.max - wide.min, 2 * std::atan2(3.75f, 3.0f) + 40 * Mathf::Deg2Rad, 1e-5f);
}

TEST(SetUpRules, TheDribbleRunStartsStraightBehindTheBallNearATouchLine) {
    const Vector3 dir = Quaternion::Euler(0, -60, 0) * Vector3::back;
    SetUpRules::DribbleRun r = SetUpRules::dribbleRun({-2, 0.11f, 25}, dir, 4);
    EXPECT_TRUE(Vector3::Approximately(r.start, Vector3{-2, 0, 25} + dir * 4, 1e-5f));
    EXPECT_FLOAT_EQ(r.start.y, 0);
    // The slanted start would lie at about x 25.5. The run falls back to straight behind instead,
    // 4 m back at z 21, and its target stops 0.65 m short of the ball.
    r = SetUpRules::dribbleRun({22, 0.11f, 25}, dir, 4);  // it would start beyond the touch line
    EXPECT_TRUE(Vector3::Approximately(r.start, {22, 0.11f, 21}, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(r.target, {22, 0, 24.35f}, 1e-5f));
}

TEST(SetUpRules, TheFreeKickSpotSwingsForACurlAndStaysInsideTheView) {
    EXPECT_FLOAT_EQ(SetUpRules::freeKickRotY(true, 0.4f), 40);
    EXPECT_FLOAT_EQ(SetUpRules::freeKickRotY(true, -0.4f), -40);
    EXPECT_FLOAT_EQ(SetUpRules::freeKickRotY(false, 0.4f), 0);
    const Vector3 ball{8, 0.11f, 22};
    auto lo = [](float) { return -10.0f; };
    auto hi = [](float) { return 10.0f; };
    const Vector3 away = Vector3::right;  // the spot would be 3.5 m to the right, at x 11.5
    Vector3 spot = SetUpRules::freeKickSpot(ball, away, 0, true, lo, hi);
    // The view's right limit is 10, and the spot is held 0.3 m inside it.
    EXPECT_FLOAT_EQ(spot.x, 9.7f);
    EXPECT_FLOAT_EQ(spot.y, 0);
    spot = SetUpRules::freeKickSpot({0, 0.11f, 39}, Vector3::forward, 0, false, lo, hi);
    EXPECT_FLOAT_EQ(spot.z, 42.0f);  // another camera: at most 2 m beyond the line
    // The 40 degree swing turns the spot around the ball without changing the 3.5 m between them.
    // Height is dropped from both points because the spot lies on the ground and the ball does
    // not.
    spot = SetUpRules::freeKickSpot(ball, Vector3::back, 40, true, lo, hi);
    EXPECT_NEAR(Vector3::Distance(MatchHelper::getNoYVec(spot), MatchHelper::getNoYVec(ball)), 3.5f, 1e-4f);
}

TEST(SetUpRules, TheStandingTackleByReachAndHeight) {
    const Vector3 R = Vector3::right;
    struct Case {
        Vector3 y;
        float h;
        TouchPoint band;
        bool toRight;
        const char* name;
    };
    // Sideways reach picks the family: up to 0.3 he accepts or evades, at 0.7 he tackles in front,
    // and beyond 1 he takes the big or tall tackle. The big tackle's suffix is opposite to the
    // side reached for, while the front tackle's matches it.
    const Case cases[] = {
        {{0.3f, 0, 1}, 1.0f, TouchPoint::MIDDLE, true, "AcceptBallMiddle_R"},
        {{-0.3f, 0, 1}, 1.0f, TouchPoint::MIDDLE, false, "AcceptBallMiddle_L"},
        {{0.2f, 0, 1}, 1.5f, TouchPoint::HIGH, true, "AcceptBallHigh"},
        {{0.2f, 0, 1}, 0.2f, TouchPoint::LOW, false, "AcceptBallLow_L"},
        {{0.2f, 0, 1}, 1.9f, TouchPoint::TOP, true, "DefenderEvade_R"},
        {{1.2f, 0, 1}, 0.5f, TouchPoint::LOW, true, "TacleBallBig_L"},
        {{-1.2f, 0, 1}, 0.5f, TouchPoint::LOW, true, "TacleBallBig_R"},
        {{-0.7f, 0, 1}, 0.5f, TouchPoint::LOW, true, "TacleBallFrontLow_L"},
        {{0.7f, 0, 1}, 1.0f, TouchPoint::MIDDLE, true, "TacleBallFrontMiddle_R"},
        {{1.1f, 0, 1}, 1.3f, TouchPoint::HIGH, true, "TacleBallTall"},
    };
    for (const Case& c : cases) {
        const auto t = SetUpRules::standTackle(c.y, c.h, R, c.band, c.toRight);
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->name, c.name);
    }
    // The same 0.7 reach has a clip at height 1.0 but none at 1.5, so callers must expect an empty
    // result.
    EXPECT_FALSE(SetUpRules::standTackle({0.7f, 0, 1}, 1.5f, R, TouchPoint::HIGH, true));
}

TEST(SetUpRules, TheSlideBrakesEverHarderAndStopsWithinAboutSevenTenths) {
    EXPECT_EQ(SetUpRules::slideTackle(0.8f, true), "TacleBallTall");
    EXPECT_EQ(SetUpRules::slideTackle(0.5f, true), "SlideTacleMiddle_R");
    EXPECT_EQ(SetUpRules::slideTackle(0.45f, false), "SlideTacle_L");
    float spd = 4;  // a target 2 m away
    float dcc = 5;
    float t = 0;
    // A constant braking of 5 would need 0.8 s to stop a speed of 4. The 0.7 s expected below
    // therefore holds only if the braking grows from call to call. The limit of 2 ends the loop if
    // the speed never reaches zero.
    while (spd > 0 && t < 2) {
        SetUpRules::slideBrake(spd, dcc, 1 / 60.0f);
        t += 1 / 60.0f;
    }
    EXPECT_NEAR(t, 0.7f, 0.05f);
    // NaN compares false with everything, so a plain comparison could let it through. The brake
    // has to turn it into a standstill.
    spd = std::nanf("");
    SetUpRules::slideBrake(spd, dcc, 1 / 60.0f);
    EXPECT_EQ(spd, 0);
}

TEST(SetUpRules, HeTurnsBackTowardsTheBallsSide) {
    // Both targets are equally far behind him, so only the sign along his right can choose the
    // clip.
    EXPECT_EQ(SetUpRules::turnBack(Vector3::right, {-1, 0, -1}), "TurnBack_L");
    EXPECT_EQ(SetUpRules::turnBack(Vector3::right, {1, 0, -1}), "TurnBack_R");
}
