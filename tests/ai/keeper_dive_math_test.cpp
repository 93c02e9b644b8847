// The dives' maths: the crouch, the pose, the launch that brings the pose's hand onto the crossing at its
// time, the roll, the landing and what a diving hand does to the ball.
#include <gtest/gtest.h>

#include "ai/keeper/KeeperDiveMath.h"
#include "core/GameConfig.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;
using M = KeeperDiveMath;
using Mode = KickGameMode;

namespace {

constexpr float kMaxJump = 4;
constexpr float kTall = 1.8f;

TEST(KeeperDiveMath, CrouchLengthensNearAPostAndAfterRevivesWithinItsCaps) {
    struct Case {
        const char* what;
        float prepare, fatal, shotDis;
        int revives;
        Mode mode;
        float reach, want;
    };
    const Case cases[] = {
        {"the keeper's own time", 0.2f, 0, 10, 0, Mode::LEAGUE, 1, 0.2f},
        {"from 25 m it halves", 0.2f, 0, 25, 0, Mode::LEAGUE, 1, 0.1f},
        {"from 17 m by a quarter", 0.2f, 0, 17, 0, Mode::LEAGUE, 1, 0.15f},
        {"near a post, not beyond 0.3 s", 0.16f, 0.5f, 25, 0, Mode::LEAGUE, 1, 0.3f},
        {"near a post", 0.1f, 0.1f, 25, 0, Mode::LEAGUE, 1, 0.1f + 0.08f + 0.017f},
        {"that time less 0.1 s", 0.28f, 0, 10, 0, Mode::LEAGUE, 0.35f, 0.25f},
        {"one revive in a league kick", 0.1f, 0, 10, 1, Mode::LEAGUE, 1, 0.25f},
        {"four revives or more", 0.02f, 0, 10, 6, Mode::EVENTS, 1, 0.27f},
        {"revives outside a career kick", 0.1f, 0, 10, 4, Mode::TRAINING, 1, 0.1f},
        {"a crossing 0.05 s away", 0.2f, 0, 10, 0, Mode::LEAGUE, 0.05f, -0.05f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(M::prepareTime(c.prepare, c.fatal, c.shotDis, c.revives, c.mode, c.reach), c.want, 1e-5f)
            << c.what;
}

TEST(KeeperDiveMath, UprightJumpOnlyForABallHighAndCloseOrStraightAbove) {
    const Vector3 k{0, 0, 38};
    // 1 m aside at 2.5 m in 0.3 s: about 22 degrees off the vertical, within his jump: the top jump.
    EXPECT_FALSE(M::needRotate(k, {1, 2.5f, 38}, 0.3f, 0.5f, 0.11f, kMaxJump));
    EXPECT_STREQ(M::pose(false, k, {1, 2.5f, 38}, 0.3f, kMaxJump, kTall).fly, "JumpUpFlyTop");
    EXPECT_STREQ(M::pose(false, k, {0.5f, 1.85f, 38}, 0.3f, kMaxJump, kTall).fly, "JumpUpFlyHigh");
    // Straight above him.
    EXPECT_FALSE(M::needRotate(k, {0.2f, 2, 38}, 0.05f, 0.5f, 0.11f, kMaxJump));
    // Too far, too quick for the jump, or low: a dive.
    EXPECT_TRUE(M::needRotate(k, {1.3f, 2.5f, 38}, 0.3f, 0.5f, 0.11f, kMaxJump));
    EXPECT_TRUE(M::needRotate(k, {1, 2.5f, 38}, 0.1f, 0.5f, 0.11f, kMaxJump));
    for (float y : {0.2f, 0.8f, 1.45f})
        EXPECT_TRUE(M::needRotate(k, {1, y, 38}, 0.4f, 0.5f, 0.11f, kMaxJump)) << y;
}

TEST(KeeperDiveMath, PoseTable) {
    const Vector3 k{0, 0, 38};
    struct Case {
        Vector3 target;
        float time;
        const char* fly;
        const char* drop;
    };
    const Case cases[] = {
        {{1.5f, 2.2f, 38}, 0.3f, "SaveTopFly", "SaveTopDrop"},  // quick and just over his height
        {{1.5f, 2.6f, 38}, 0.6f, "SaveTopFly", "SaveTopDrop"},  // steep, half his pace; "6.55 s"
        {{1.5f, 1, 38}, 0.4f, "SaveNearFly", "SaveNearDrop"},   // close and low
        {{2.5f, 1, 38}, 0.4f, "SaveLowFly", "SaveLowDrop"},
        {{2.5f, 1.6f, 38}, 0.4f, "SaveMiddleFly", "SaveMiddleDrop"},
        {{3, 2.3f, 38}, 0.5f, "SaveHighFly", "SaveHighDrop"},
    };
    for (const Case& c : cases) {
        const M::Pose p = M::pose(true, k, c.target, c.time, kMaxJump, kTall);
        EXPECT_STREQ(p.fly, c.fly) << c.target.x << " " << c.target.y;
        EXPECT_STREQ(p.drop, c.drop);
    }
}

// Free flight under gravity from the keeper's place with the launch velocity: where his origin is after t.
Vector3 afterFlight(Vector3 from, Vector3 v, float t) {
    return from + v * t + Vector3{0, -M::HALF_G * t * t, 0};
}

TEST(KeeperDiveMath, LaunchBringsTheHandOntoTheCrossingAtItsTimeWhenNoCapBinds) {
    const Vector3 k{0.3f, 0, 37.5f};
    const Vector3 hand{-0.3f, 1.9f, 0.1f};  // a pose's hands stretched over his head, unrotated
    struct Case {
        Vector3 target;
        float time;
    };
    const Case cases[] = {{{-1.8f, 1.8f, 37.4f}, 0.4f}, {{2.4f, 1.7f, 37.6f}, 0.45f}, {{-2, 1.6f, 37}, 0.5f}};
    for (const Case& c : cases) {
        // Facing the pitch his left is +x: a target on his right mirrors the pose.
        const bool mirrored = c.target.x < k.x;
        const Vector3 h = mirrored ? Vector3{-hand.x, hand.y, hand.z} : hand;
        const Vector3 attitude = M::targetAttitude({0, 180, 0}, true, k, c.target);
        const Vector3 expected = M::expectedPos(c.target, attitude, h);
        const Vector3 v = M::launchVelocity(true, k, c.target, expected, c.time, kMaxJump);
        ASSERT_LE((Vector3{v.x, 0, v.z}).magnitude(), kMaxJump) << "the case must not hit the cap";
        ASSERT_EQ(M::capLaunch(v, kMaxJump), v);
        const Vector3 at = afterFlight(k, v, c.time);
        // Height exactly; sideways along the line to the target, as far out as the expected place.
        EXPECT_NEAR(at.y, expected.y, 1e-4f) << c.target.x;
        const Vector3 flatTo = Vector3{c.target.x - k.x, 0, c.target.z - k.z}.normalized();
        EXPECT_NEAR((Vector3{at.x - k.x, 0, at.z - k.z}).magnitude(),
                    (Vector3{expected.x - k.x, 0, expected.z - k.z}).magnitude(), 1e-4f);
        EXPECT_GT(Vector3::Dot(Vector3{at.x - k.x, 0, at.z - k.z}, flatTo), 0);
        // Rolled to the attitude, the pose's hand lies on the crossing.
        const Vector3 handThere = expected + engine::Quaternion::Euler(attitude) * h;
        EXPECT_TRUE(Vector3::Approximately(handThere, c.target, 1e-4f));
    }
}

TEST(KeeperDiveMath, LowBallsLaunchFlatAndTheJumpRisesAtLeast2) {
    const Vector3 k{0, 0, 38};
    for (float y : {0.3f, 1.0f, 1.45f}) {
        const Vector3 t{2, y, 38};
        const Vector3 e = M::expectedPos(t, M::targetAttitude({0, 180, 0}, true, k, t), {-0.5f, 1.4f, 0});
        const Vector3 v = M::launchVelocity(true, k, t, e, 0.4f, kMaxJump);
        EXPECT_NEAR(v.y, M::HALF_G * 0.4f, 1e-4f) << y;  // back on the ground at the crossing
    }
    const Vector3 t{0.3f, 1.9f, 38};
    EXPECT_GE(M::launchVelocity(false, k, t, {0.2f, -0.5f, 38}, 0.1f, kMaxJump).y, 2);
    // The sideways pace is capped at his limit, and at 60 % of it for a jump.
    EXPECT_NEAR(Vector3(M::launchVelocity(true, k, {3, 1, 38}, {3, 0, 38}, 0.2f, kMaxJump)).x, kMaxJump,
                1e-4f);
    EXPECT_NEAR(M::launchVelocity(false, k, {1, 2.4f, 38}, {1, 0.4f, 38}, 0.1f, kMaxJump).x, 0.6f * kMaxJump,
                1e-4f);
    // Beyond 1.35 x his limit the whole launch is cut down.
    EXPECT_NEAR(M::capLaunch({4, 5, 0}, kMaxJump).magnitude(), 1.35f * kMaxJump, 1e-4f);
}

TEST(KeeperDiveMath, RollGoesTheShortWayAndKeepsItsSpeedLimit) {
    // Read back in 0..360, a body rolled slightly the other way is at 350: the roll still turns by 74.
    const Vector3 from{0, 180, 350};
    const Vector3 to{0, 180, 64};
    EXPECT_TRUE(Vector3::Approximately(M::eulerDelta(from, to), {0, 0, 74}, 1e-3f));
    const M::Roll r = M::roll(from, to, 0.4f, 2, 1.5f, 30, kMaxJump);
    EXPECT_LT(r.spin.z, 0);  // facing -z, rolling toward +z Euler turns about world -z
    EXPECT_NEAR(r.spin.z, -74 * engine::Mathf::Deg2Rad / r.duration, 1e-4f);
    EXPECT_EQ(r.spin.x, 0);
    // The roll's size is the angle between the two triples taken as vectors.
    const float size = Vector3::Angle(from, to);
    const float limit = engine::Mathf::Lerp(36, 30 / 2.2f, 0.5f);
    EXPECT_NEAR(r.duration, size / 0.4f > limit ? size / limit : 0.4f, 1e-4f);
    // A low target rolls faster, never beyond the limit plus 35.
    EXPECT_NEAR(M::roll({0, 180, 0}, {0, 180, 80}, 0.2f, 2, 0.8f, 30, kMaxJump).duration,
                Vector3::Angle({0, 180, 0}, {0, 180, 80}) / 49.5f, 1e-4f);
    EXPECT_NEAR(M::roll({0, 180, 0}, {0, 180, 80}, 0.2f, 2, 0.8f, 60, kMaxJump).duration,
                Vector3::Angle({0, 180, 0}, {0, 180, 80}) / 95, 1e-4f);
    // A small roll within its time takes its time, with the short capsule.
    const M::Roll small = M::roll({0, 180, 0}, {0, 180, 10}, 0.5f, 2, 1.5f, 30, kMaxJump);
    EXPECT_FLOAT_EQ(small.duration, 0.5f);
    EXPECT_TRUE(small.shortRootCollider);
}

TEST(KeeperDiveMath, RollLimitingByHeight) {
    constexpr float dt = 1.0f / 60;
    const Vector3 w{0, 0, -3};
    // A low dive rolls on up to 89.5 degrees, kept at least at its roll speed.
    M::RollStep s = M::restrictRoll(80, {0, 0, -1}, dt, true, 3);
    EXPECT_TRUE(s.set);
    EXPECT_NEAR(s.w.magnitude(), 3, 1e-4f);
    s = M::restrictRoll(80, w, dt, true, 2);
    EXPECT_FALSE(s.set);
    // A higher one is slowed beyond 75.
    s = M::restrictRoll(80, w, dt, false, 2);
    EXPECT_TRUE(s.set);
    EXPECT_NEAR(s.w.z, -3 * 0.99f * (dt / 0.015f) * (dt / 0.015f) * 0.8f, 1e-4f);
    // Stopped beyond 95, and the end check starts.
    s = M::restrictRoll(96, w, dt, true, 2);
    EXPECT_TRUE(s.set && s.end);
    EXPECT_EQ(s.w.z, 0);
    // Mirrored.
    s = M::restrictRoll(-96, {0, 0, 3}, dt, false, 2);
    EXPECT_TRUE(s.set && s.end);
    // Not rolled far yet: nothing changes; a slow roll ends.
    s = M::restrictRoll(30, w, dt, false, 2);
    EXPECT_FALSE(s.set || s.end);
    EXPECT_TRUE(M::restrictRoll(30, {0, 0, 0.4f}, dt, false, 2).end);
}

TEST(KeeperDiveMath, LandingSlidesOnAlongTheDive) {
    const Vector3 fly{-4, 2, 0};  // horizontal 4: slides between 1.3 and 2 m/s
    EXPECT_TRUE(Vector3::Approximately(M::groundSlide({-5, 0, 0}, fly, false), {-2, 0.8f, 0}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(M::groundSlide({-0.5f, 3, 0}, fly, false), {-1.3f, 1, 0}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(M::groundSlide({-1.5f, 0.9f, 0}, fly, true), {-1.5f, 0, 0}, 1e-4f));
    // Bounced back against the dive: turned to go on in its direction.
    EXPECT_TRUE(Vector3::Approximately(M::groundSlide({1.5f, 0.9f, 0}, fly, false), {-1.5f, 0.9f, 0}, 1e-4f));
    // A slow dive: its own pace bounds the slide.
    EXPECT_TRUE(
        Vector3::Approximately(M::groundSlide({-3, 0, 0}, {-1, 3, 0}, false), {-0.75f, 0.8f, 0}, 1e-4f));
}

TEST(KeeperDiveMath, ADivingHandTurnsTheBall) {
    const Vector3 facing{0, 0, -1};
    const Vector3 diveLeft{-3, 1, 0};
    // Still going in: pushed along the dive by 60 to 80 % of its pace, 1 to 4.5 m/s.
    struct Push {
        float speed, ratio, push;
    };
    for (const Push& p : {Push{20, 0.6f, 4.5f}, Push{5, 0.6f, 3}, Push{1, 0.6f, 1}}) {
        const Vector3 v = M::fixBallVelByHand({0, 0, p.speed}, false, facing, diveLeft, p.ratio);
        EXPECT_NEAR(v.x, p.push * diveLeft.normalized().x, 1e-4f) << p.speed;
        EXPECT_EQ(v.y, 0);
        EXPECT_EQ(v.z, p.speed);
    }
    // It leaves the hand at no more than 80 % of its arrival speed.
    EXPECT_NEAR(M::releaseFromHand({-4, 0, 19}, {0, 0, 20}).magnitude(), 16, 1e-4f);
    // Already going out at 1 m/s: sped to 3, then slowed to 0.8 as it leaves.
    const Vector3 out = M::fixBallVelByHand({0, 0, -1}, false, facing, diveLeft, 0.7f);
    EXPECT_NEAR(out.magnitude(), 3, 1e-4f);
    EXPECT_NEAR(M::releaseFromHand(out, {0, 0, -1}).magnitude(), 0.8f, 1e-4f);
    // The top save lifts it over the bar.
    EXPECT_GE(M::fixBallVelByHand({0, 1, 15}, true, facing, diveLeft, 0.7f).y, 4);
    EXPECT_EQ(M::fixBallVelByHand({0, 6, 15}, true, facing, diveLeft, 0.7f).y, 6);
    // A dead ball stays a number.
    const Vector3 dead = M::fixBallVelByHand({0, 0, 0}, false, facing, {}, 0.7f);
    EXPECT_FALSE(std::isnan(dead.x) || std::isnan(dead.y) || std::isnan(dead.z));
    EXPECT_EQ(M::releaseFromHand({1, 0, 0}, {}), Vector3::right);
}

TEST(KeeperDiveMath, BackwardDive) {
    const Vector3 k{0, 0, 38};
    const Vector3 far{-0.6f, 2.3f, 0.2f};
    EXPECT_FALSE(M::useFarHand(k, {0.3f, 2.8f, 38.2f}, far));
    EXPECT_TRUE(M::useFarHand(k, {0.7f, 2.8f, 38.2f}, far));
    const Vector3 back = Vector3::back;  // facing the pitch
    // Within 1 m of the line a run backward gives no push into the goal; at the 6 m mark 0.3 m/s.
    const float doorZ = GameConfig::doorPos.z;
    Vector3 v = M::backFlyVelocity({0, 3, 0}, back, {0, 0, 3}, doorZ - 0.5f, doorZ, kMaxJump);
    EXPECT_EQ(v.z, 0);
    v = M::backFlyVelocity({0, 3, 0}, back, {0, 0, 3}, doorZ - 6, doorZ, kMaxJump);
    EXPECT_NEAR(v.z, 0.3f, 1e-5f);
    // Up between half his limit and his limit, sideways at most 80 % of it.
    EXPECT_EQ(M::backFlyVelocity({0, 1, 0}, back, {}, 30, doorZ, kMaxJump).y, 2);
    EXPECT_EQ(M::backFlyVelocity({0, 9, 0}, back, {}, 30, doorZ, kMaxJump).y, 4);
    EXPECT_NEAR(M::backFlyVelocity({5, 3, 0}, back, {}, 30, doorZ, kMaxJump).x, 3.2f, 1e-5f);
    const Vector3 launch =
        M::backLaunchVelocity(k, engine::Quaternion::Euler(0, 180, 0), {2, 2.9f, 38.5f}, far, 0.4f);
    EXPECT_LE((Vector3{launch.x, 0, launch.z}).magnitude(), 1.25f + 1e-5f);
    // The tip: a ball falling at 10 m/s leaves up at 6, at 1 m/s up at 2, at 30 % of its two samples.
    const Vector3 tipped = M::tipBall({2, -10, 12}, {2, -9.8f, 13});
    EXPECT_TRUE(Vector3::Approximately(tipped, {1.2f, 6, 7.5f}, 1e-4f));
    EXPECT_EQ(M::tipBall({0, -1, 5}, {0, -1, 5}).y, 2);
}

}  // namespace
