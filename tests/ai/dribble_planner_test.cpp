// The dribble planner: one touch's speed, time, lift and triggers, the goal-line damping, the refused
// directions and the first touch's animation.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "ai/shot/DribblePlanner.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// touch() leaves the planner's own speed and duration at their defaults, so the expectations hold
// only while those equal 3.8 and 0.58. A plain touch then covers 3.8 * 0.58 = 2.204 m.
constexpr float S = 3.8f;
constexpr float T = 0.58f;

// A carrier 20 m out facing the goal, dribbling turn degrees off his facing.
DribbleTouchFacts touch(float turn, int made = 0) {
    DribbleTouchFacts f;
    f.carrierPos = {0, 0, 20};
    f.ballPos = {0, 0.11f, 20.3f};
    f.dribbleDir = Quaternion::Euler(0, turn, 0) * Vector3::forward;
    f.dribbledNum = made;
    // A touch that follows another needs a previous speed; the full one makes it count as not
    // slowed.
    if (made > 0) f.lastDribbleSpd = S;
    return f;
}

}  // namespace

TEST(DribblePlanner, SpeedTimeAndTriggersOfATouch) {
    struct Case {
        const char* what;
        DribbleTouchFacts f;
        float speed;
        float time;
        bool stagger;
        bool sudden;
    };
    // The first touch at 60 degrees with an opponent within 1.7 m gains three per cent: 3.8 * 1.03
    // = 3.914.
    DribbleTouchFacts afterTrap = touch(60);
    afterTrap.isFromAcceptBall = true;
    afterTrap.opponentWithin1_7 = true;
    DribbleTouchFacts cut = touch(120, 1);
    cut.opponentWithin1_7 = true;
    // An opponent is close but the cone ahead is free, so speed and time both grow by a tenth and
    // the distance by 21 per cent, to about 2.67 m.
    DribbleTouchFacts open = touch(10, 1);
    open.opponentWithin1_7 = true;
    DribbleTouchFacts openButCrowded = open;
    openButCrowded.coneFree = false;
    // 101 and 98 degrees lie on either side of the limit of 100 that applies with no opponent
    // near.
    DribbleTouchFacts bigTurnAlone = touch(101, 1);
    DribbleTouchFacts turnAlone = touch(98, 1);
    // Differs from cut only in the previous speed of 3.04. Both set runStagger2 and have the same
    // speed, but only cut sets staggered, which is checked after the loop.
    DribbleTouchFacts slowedCut = touch(120, 1);
    slowedCut.lastDribbleSpd = S * 0.8f;
    slowedCut.opponentWithin1_7 = true;
    DribbleTouchFacts capped = touch(0);
    capped.maxSpd = 3;
    DribbleTouchFacts keeper = touch(40);
    keeper.isDribbleKeeper = true;
    // The slowing grows from 0.9 at 75 degrees to 0.7 at 180. For 120 degrees the share is 45 /
    // 105, giving a factor of 0.814 and a speed of about 3.09; for 101 degrees it is 26 / 105,
    // giving 0.850 and about 3.23.
    const float slow120 = S * Mathf::Lerp(0.9f, 0.7f, 45.0f / 105);
    const float slow101 = S * Mathf::Lerp(0.9f, 0.7f, 26.0f / 105);
    const Case cases[] = {
        {"straight, nobody near", touch(0), S, T, false, false},
        {"first touch after a trap, pressed", afterTrap, S * 1.03f, T, false, false},
        {"second touch cutting 120 degrees, pressed", cut, slow120, T, true, true},
        {"after a slowed touch no stagger", slowedCut, slow120, T, true, true},
        {"open run into space", open, S * 1.1f, T * 1.1f, false, false},
        {"no open run with an opponent in the way", openButCrowded, S, T, false, false},
        {"a turn past 100 degrees alone", bigTurnAlone, slow101, T, true, true},
        {"a turn short of 100 degrees alone keeps the speed", turnAlone, S, T, false, false},
        {"the first touch's cap", capped, 3, T, false, false},
        {"past the keeper", keeper, S * 1.08f, T, false, false},
    };
    for (const Case& c : cases) {
        const DribbleTouch t = DribblePlanner::plan(c.f);
        EXPECT_NEAR(t.speed, c.speed, 1e-4f) << c.what;
        EXPECT_NEAR(t.time, c.time, 1e-5f) << c.what;
        EXPECT_EQ(t.runStagger2, c.stagger) << c.what;
        EXPECT_EQ(t.suddenChangeDir, c.sudden) << c.what;
        // Holds for every row because none of them comes near enough to the line for the distance
        // to be shortened.
        EXPECT_NEAR(t.dribbleDis, t.speed * t.time, 1e-4f) << c.what;
    }
    // The slowed cut with nobody else near only staggers past 100 degrees, and marks it only the first way.
    EXPECT_FALSE(DribblePlanner::plan(slowedCut).staggered);
    EXPECT_TRUE(DribblePlanner::plan(cut).staggered);
}

TEST(DribblePlanner, AStraightTouchRunsTwoPointTwoMetresAndTheBallHalfAMetreFurther) {
    const DribbleTouch t = DribblePlanner::plan(touch(0));
    EXPECT_NEAR(t.dribbleDis, 2.204f, 1e-4f);
    // Both targets are measured from the carrier at z = 20 and lie on the ground: he gets to
    // 22.204 and the ball half a metre beyond. The ball's start at 20.3 does not enter into it.
    EXPECT_TRUE(Vector3::Approximately(t.playerTargetPos, {0, 0, 22.204f}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(t.targetBallPos, {0, 0, 22.704f}, 1e-4f));
    // A sudden turn rolls the ball half a metre less.
    DribbleTouchFacts f = touch(120, 1);
    f.opponentWithin1_7 = true;
    const DribbleTouch cut = DribblePlanner::plan(f);
    // The usual half metre of lead minus the half metre of the sudden turn is nothing, so player
    // and ball end at the same point.
    EXPECT_NEAR(Vector3::Distance(cut.targetBallPos, cut.playerTargetPos), 0.0f, 1e-4f);
}

TEST(DribblePlanner, ATouchTowardsTheLineIsShortenedButNeverToNothing) {
    DribbleTouchFacts f = touch(0);
    f.carrierPos = {0, 0, 37.2f};
    f.ballPos = {0, 0.11f, 37.5f};
    const DribbleTouch t = DribblePlanner::plan(f);
    const float dz = S * T;
    // Damping starts when the ball would pass z = 39, one metre before the line: 37.5 + 2.204 - 39
    // = 0.704 too far. The distance becomes 2.204 * 2.204 / 2.908, about 1.67 m, and this form
    // stays above zero however large the excess is.
    const float excess = 37.5f + dz - 39;
    EXPECT_NEAR(t.dribbleDis, dz * dz / (dz + excess), 1e-4f);
    EXPECT_GT(t.dribbleDis, 0);
    // Away from the goal it is not shortened.
    f.dribbleDir = f.carrierFacing = Vector3::back;
    EXPECT_NEAR(DribblePlanner::plan(f).dribbleDis, dz, 1e-4f);
}

TEST(DribblePlanner, AOneOnOneTouchLastsLongerAwayFromTwelveMetres) {
    // With the line at z = 40 these are 12, 17 and 7 m out. At 12 m the touch lasts 1.2 times as
    // long, and 5 m to either side of that it lasts twice as long, 1.16 s, while the speed stays
    // 4.1.
    for (const auto& [z, factor] : {std::pair{28.0f, 1.2f}, std::pair{23.0f, 2.0f}, std::pair{33.0f, 2.0f}}) {
        DribbleTouchFacts f = touch(0);
        f.carrierPos.z = z;
        f.ballPos.z = z + 0.3f;
        f.oneOnOne = true;
        const DribbleTouch t = DribblePlanner::plan(f);
        EXPECT_FLOAT_EQ(t.speed, 4.1f) << z;
        EXPECT_NEAR(t.time, T * factor, 1e-5f) << z;
    }
}

TEST(DribblePlanner, AJumpingTouchOnceAndOnlyForTheUsersSide) {
    DribbleTouchFacts f = touch(10, 1);
    f.blockerInWay = true;
    DribbleTouch t = DribblePlanner::plan(f);
    EXPECT_TRUE(t.runJump);
    EXPECT_TRUE(t.isJumpRun);
    // The result reports the jump and the caller must hand it back in the next touch's facts; that
    // is what limits a dribble to one.
    EXPECT_TRUE(t.jumped);
    EXPECT_FLOAT_EQ(t.upSpeed, 4.1f);
    // The jump lasts longer as well as going faster: 0.58 * 1.15 = 0.667 s at 3.8 * 1.05 = 3.99.
    EXPECT_NEAR(t.time, T * 1.15f, 1e-5f);
    EXPECT_NEAR(t.speed, S * 1.05f, 1e-5f);

    f.jumped = true;  // the second blocked touch only speeds up
    t = DribblePlanner::plan(f);
    EXPECT_FALSE(t.runJump);
    EXPECT_FLOAT_EQ(t.upSpeed, 0);
    EXPECT_NEAR(t.speed, S * 1.05f, 1e-5f);

    // Cleared first, so that only the ball's height of 0.6 can be the reason for the refusal.
    f.jumped = false;  // a ball in the air is not jumped over
    f.ballPos.y = 0.6f;
    EXPECT_FALSE(DribblePlanner::plan(f).runJump);

    f = touch(10, 1);  // an opponent's dribble never jumps
    f.blockerInWay = true;
    f.canBoostJump = false;
    // With boosts off the blocked touch keeps exactly the speed it was given, without the five per
    // cent.
    f.dribbleSpd = 3.9f;
    f.duration = 0.6f;
    t = DribblePlanner::plan(f);
    EXPECT_FALSE(t.runJump);
    EXPECT_FLOAT_EQ(t.speed, 3.9f);
}

TEST(DribblePlanner, ARunBackOutOfTheGoalAreaIsRefused) {
    const Vector3 back = Vector3::back;
    const Vector3 fwd = Vector3::forward;
    // The arguments are the wanted direction, the position and the facing. Straight back is
    // refused 6 m from the line when facing the goal.
    EXPECT_FALSE(DribblePlanner::isEnableDir(back, {0, 0, 34}, fwd));
    EXPECT_FALSE(DribblePlanner::isEnableDir(back, {5, 0, 34}, fwd));  // the near post straight ahead
    EXPECT_TRUE(DribblePlanner::isEnableDir(back, {10, 0, 39}, fwd));  // the near post far to the side
    EXPECT_TRUE(DribblePlanner::isEnableDir(back, {0, 0, 30}, fwd));   // 10 m out
    EXPECT_TRUE(DribblePlanner::isEnableDir(back, {12, 0, 34}, fwd));  // wide
    // A direction 25 degrees off straight back is far enough from it to be accepted.
    EXPECT_TRUE(DribblePlanner::isEnableDir(Quaternion::Euler(0, 25, 0) * back, {0, 0, 34}, fwd));
    // The same place and direction as the first check, but he faces sideways, so the rule does not
    // apply.
    EXPECT_TRUE(DribblePlanner::isEnableDir(back, {0, 0, 34}, Vector3::right));
}

TEST(DribblePlanner, TheRunStartsFromRestOnlyInASuddenTurnAndTheTurnIsSlowerAfterASlowTouch) {
    EXPECT_FLOAT_EQ(DribblePlanner::runSpeed(0, 4, 0), 0);
    // The rise from rest takes 0.65 s and starts gently: halfway through it, 4 * (1 - 0.707) is
    // only about 1.17.
    EXPECT_NEAR(DribblePlanner::runSpeed(0, 4, 0.325f), 4 * (1 - std::sqrt(0.5f)), 1e-4f);
    EXPECT_FLOAT_EQ(DribblePlanner::runSpeed(1, 4, 0.65f), 4);
    // A runner already at the target speed is not sent back to the start of the rise.
    EXPECT_FLOAT_EQ(DribblePlanner::runSpeed(4, 4, 0.1f), 4);
    EXPECT_FLOAT_EQ(DribblePlanner::turnWeight(false, 0, S, 10, 1 / 60.0f), 10 / 60.0f);
    // The flag lowers the turn rate from 10 to 7 per second.
    EXPECT_FLOAT_EQ(DribblePlanner::turnWeight(true, 0, S, 10, 1 / 60.0f), 7 / 60.0f);
    // A long frame would give 10, but the weight stops at 1 so that the turn cannot overshoot.
    EXPECT_FLOAT_EQ(DribblePlanner::turnWeight(false, 0, S, 10, 1), 1);
}

TEST(DribblePlanner, TheFirstTouchsAnimationByHeightAndFoot) {
    struct Case {
        float h;
        bool fromAccept, from1v1Pass, fromRun;
        float passAngle;
        bool rightFoot;
        bool head;
        const char* trigger;
    };
    // An empty trigger means no animation. The first two rows differ only in fromAccept, which
    // rules out the header, and the triggers ending in 2 belong to the rows with rightFoot false.
    // In the run row 135 degrees still gets its animation.
    const Case cases[] = {
        {1.5f, false, false, false, 0, true, true, ""},
        {1.5f, true, false, false, 0, true, false, ""},
        {1.3f, true, false, false, 0, true, false, "ChestAccept"},
        {1.15f, false, false, false, 0, false, false, "KneeAccept2"},
        {1.0f, false, false, false, 0, true, false, ""},
        {0.5f, false, true, false, 0, false, false, "FootAccept2"},
        {0.5f, false, false, true, 135, true, false, "FootAccept"},
        {0.8f, false, false, true, 136, true, false, ""},
    };
    for (const Case& c : cases) {
        const auto t =
            DribblePlanner::firstTouch(c.h, c.fromAccept, c.from1v1Pass, c.fromRun, c.passAngle, c.rightFoot);
        EXPECT_EQ(t.headProcedural, c.head) << c.h;
        EXPECT_EQ(t.trigger, c.trigger) << c.h << " " << c.passAngle;
    }
}

TEST(DribblePlanner, AnOpponentTouchesOnAtMostTwiceAndNotBehindHimself) {
    const Vector3 f = Vector3::forward;
    // One touch made allows a second and two refuse a third. Exactly 90 degrees to the side is
    // still allowed, 91 is not, and a false first argument refuses even straight ahead.
    EXPECT_TRUE(DribblePlanner::enemeyTouchesAgain(true, 1, Vector3::right, f));
    EXPECT_FALSE(DribblePlanner::enemeyTouchesAgain(true, 2, Vector3::right, f));
    EXPECT_FALSE(DribblePlanner::enemeyTouchesAgain(true, 1, Quaternion::Euler(0, 91, 0) * f, f));
    EXPECT_FALSE(DribblePlanner::enemeyTouchesAgain(false, 1, f, f));
}
