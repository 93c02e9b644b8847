// The ground shot's choice of animation, its contact times, its strike kind and its turn, on tables of
// shot data at the rows' boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ai/shot/GroundShotRules.h"
#include "content/AnimRequirements.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// A kicker facing the goal from 20 m, the ball at his feet; the shot turned a degrees off his facing.
GroundShotFacts facts(float a, Vector2 touch, float power, ShootType last = ShootType::FREE_KICK) {
    GroundShotFacts f;
    // Yaw grows from +z toward +x, so a positive angle aims the shot to his right. The facts not
    // set here keep the struct's defaults; a case that needs another facing, keeper or ball speed
    // sets it on the returned copy.
    f.shootDir = Quaternion::Euler(0, a, 0) * Vector3::forward;
    f.touchPoint = touch;
    f.powerPercent = power;
    f.lastAction = last;
    f.bodyPos = {0, 0, 20};
    f.ballPos = {0, 0.11f, 20.4f};
    return f;
}

}  // namespace

// Several rows are neighbours around one limit, so moving that limit renames at least one
// animation: touch height -0.25 is a chip and -0.24 a push, and after a trap power 0.5 gives
// ShootChip while 0.51 gives ShootChip2. The cross-fade is checked with the name because both come
// from the same choice.
TEST(GroundShotRules, TheFirstRowThatAppliesNamesTheAnimationAndItsCrossFade) {
    struct Case {
        const char* what;
        GroundShotFacts f;
        const char* name;
        float fade;
    };
    // The goal line is at z = 40, so these bodies stand 6.5 m and 6.6 m from it. farGoal is a copy
    // and the ball stays where facts() put it, so the body's own distance alone separates
    // ShootNearForward from ShootPush.
    GroundShotFacts nearGoal = facts(20, {0, 0}, 0.6f, ShootType::ACCEPET_BALL);
    nearGoal.lastBallVel = {0.5f, 0, 1};
    nearGoal.bodyPos = {0, 0, 40 - 6.5f};
    GroundShotFacts farGoal = nearGoal;
    farGoal.bodyPos = {0, 0, 40 - 6.6f};
    // The same angle and power as the back shot row, but with the keeper close, which makes it a
    // heel shot. For a heel the ball's side of him picks the suffix: x = -0.1 gives Heel_L, and x
    // = 0.1 in the softer case gives Heel_R.
    GroundShotFacts heelNearKeeper = facts(160, {0, 0}, 0.95f);
    heelNearKeeper.keeperWithin5_5 = true;
    heelNearKeeper.ballPos.x = -0.1f;  // on his left
    GroundShotFacts heelSofter = facts(160, {0, 0}, 0.89f);
    heelSofter.ballPos.x = 0.1f;
    // Shares its angle, touch and power with the cross from rest; only the dribble before it
    // selects CrossRun and the short 0.05 cross-fade.
    GroundShotFacts running = facts(70, {0, 0}, 0.8f, ShootType::DRIBBLE);
    GroundShotFacts freeKickCurve = facts(5, {0.5f, 0}, 0.9f);
    freeKickCurve.freeKick = true;
    // What counts is the angle between shot and body, not the shot's own yaw: a shot at 120 with
    // the body at -40 is 160 degrees off his facing. The other running side shot is only 60
    // degrees off.
    GroundShotFacts sideRunAway = facts(120, {0, -0.3f}, 0.9f, ShootType::DRIBBLE);
    sideRunAway.bodyForward = Quaternion::Euler(0, -40, 0) * Vector3::forward;
    GroundShotFacts sideRunAlong = facts(60, {0, -0.6f}, 0.9f, ShootType::DRIBBLE);
    const Case cases[] = {
        {"straight on at rest", facts(10, {0.2f, 0}, 0.9f), "ShootStright_L", 0.2f},
        {"13 degrees is no longer straight on", facts(13, {0.2f, 0}, 0.9f), "ShootStraight2_L", 0.2f},
        {"straight on to the other side", facts(-10, {0.2f, 0}, 0.9f), "ShootStright_R", 0.2f},
        {"chip from rest", facts(20, {0, -0.25f}, 0.85f), "ShootChipRun_L", 0.05f},
        {"push from rest", facts(20, {0, -0.24f}, 0.85f), "ShootPushRun_L", 0.05f},
        {"soft chip after a trap", facts(20, {0, -0.3f}, 0.5f, ShootType::ACCEPET_BALL), "ShootChip_L", 0.2f},
        {"harder chip after a trap", facts(20, {0, -0.3f}, 0.51f, ShootType::ACCEPET_BALL), "ShootChip2_L",
         0.2f},
        {"push 6.5 m from the goal", nearGoal, "ShootNearForward_L", 0.2f},
        {"push 6.6 m from the goal", farGoal, "ShootPush_L", 0.2f},
        {"backwards, hard, keeper far: back shot", facts(160, {0, 0}, 0.95f), "ShootBackLow_L", 0.2f},
        {"backwards, hard, keeper near: heel", heelNearKeeper, "Heel_L", 0.2f},
        {"backwards, softer: heel", heelSofter, "Heel_R", 0.2f},
        {"cross on the run", running, "CrossRun_L", 0.05f},
        {"cross from rest", facts(70, {0, 0}, 0.8f), "Cross_L", 0.2f},
        {"half cross", facts(45, {0, 0}, 0.8f), "Cross2_R", 0.2f},
        {"side shot from rest", facts(70, {0, 0}, 0.9f), "ShootSideLow_L", 0.2f},
        {"side shot on the run, facing away", sideRunAway, "ShootSideFallLow_L", 0.2f},
        {"side shot on the run", sideRunAlong, "ShootSideLow2_L", 0.2f},
        {"curl", facts(5, {0.5f, 0}, 0.9f), "ShootCurve_L", 0.2f},
        {"curl from rest at a free kick", freeKickCurve, "ShootCurve2_L", 0.2f},
        {"a hard shot on the run is not curled", facts(5, {0.5f, 0}, 0.95f, ShootType::DRIBBLE),
         "ShootStrightRun2_L", 0.2f},
    };
    for (const Case& c : cases) {
        const GroundShotChoice choice = chooseGroundShot(c.f);
        EXPECT_EQ(choice.name, c.name) << c.what;
        EXPECT_FLOAT_EQ(choice.crossFade, c.fade) << c.what;
    }
}

// The limit is exclusive: at exactly 0.9 the shot is still a back shot, and at 0.89 it becomes a
// heel shot. The predicate and the chosen action are both asked so that they cannot drift apart.
TEST(GroundShotRules, WithoutAKeeperOnlyAShotBelowNinetyPercentIsAHeelShot) {
    GroundShotFacts f = facts(160, {0, 0}, 0.9f);
    f.keeperWithin5_5 = false;
    EXPECT_FALSE(GroundShot::isHeelShoot(f));
    EXPECT_EQ(groundShotAction(f), ShootAction::BACK);
    f.powerPercent = 0.89f;
    EXPECT_EQ(groundShotAction(f), ShootAction::HEEL);
    // An incoming ball is never struck as a back shot.
    f = facts(160, {0, 0}, 0.95f);
    // With no reach time set, these same facts give ShootBackLow in the animation table, so the
    // 0.4 s alone turns the action into NORMAL.
    f.estAcceptBallReachTime = 0.4f;
    EXPECT_EQ(groundShotAction(f), ShootAction::NORMAL);
}

TEST(GroundShotRules, TheSkillShotNeedsADribbleOrAStillTrapNearTheGoalCurledTowardsItsSide) {
    GroundShotFacts f = facts(20, {0.5f, 0}, 0.7f, ShootType::DRIBBLE);
    // 11 m from the goal line at z = 40, with the ball moved along to stay 0.4 m ahead of him. The
    // row that is too far out puts him at 17 m, so the test brackets the range limit without
    // pinning it.
    f.bodyPos = {0, 0, 29};
    f.ballPos = {0, 0.11f, 29.4f};
    // The unchanged facts have to pass first; otherwise each refusal below could come from some
    // other condition and would prove nothing.
    EXPECT_TRUE(GroundShot::isSkillShoot(f));
    EXPECT_EQ(chooseGroundShot(f).name, "DribbleSkillShoot_R");

    struct Change {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing, which lets the
        // table hold the edits themselves.
        void (*apply)(GroundShotFacts&);
    };
    const Change breaks[] = {
        {"an incoming ball", [](GroundShotFacts& g) { g.estAcceptBallReachTime = 0.2f; }},
        {"from rest", [](GroundShotFacts& g) { g.lastAction = ShootType::FREE_KICK; }},
        {"too far out",
         [](GroundShotFacts& g) {
             g.bodyPos = {0, 0, 23};
         }},
        {"curled against its side", [](GroundShotFacts& g) { g.touchPoint.x = -0.5f; }},
        {"too little curl", [](GroundShotFacts& g) { g.touchPoint.x = 0.44f; }},
        {"too soft", [](GroundShotFacts& g) { g.powerPercent = 0.5f; }},
        {"a trap of a ball still rolling",
         [](GroundShotFacts& g) {
             g.lastAction = ShootType::ACCEPET_BALL;
             g.lastBallVel = {0, 0, 1};
         }},
        {"a trap with an opponent on him",
         [](GroundShotFacts& g) {
             g.lastAction = ShootType::ACCEPET_BALL;
             g.opponentWithin1_25 = true;
         }},
    };
    for (const Change& c : breaks) {
        // A fresh copy for each row keeps the changes from piling up, so a refusal belongs to that
        // row's change.
        GroundShotFacts g = f;
        c.apply(g);
        EXPECT_FALSE(GroundShot::isSkillShoot(g)) << c.what;
    }
    // A trap with the ball still and no opponent close keeps the skill shot. This shows that the
    // two trap rows above are refused for the rolling ball and the opponent, not for the trap
    // itself.
    GroundShotFacts trap = f;
    trap.lastAction = ShootType::ACCEPET_BALL;
    EXPECT_TRUE(GroundShot::isSkillShoot(trap));
}

// Times are counted in frames at 60 per second, so 19 frames are about 0.317 s. Names that begin
// alike must stay distinct, as ShootChip takes 13 frames and ShootChip2 takes 18. Stand, which is
// not one of the strikes listed further down, still gets 6 frames.
TEST(GroundShotRules, ContactTimesAreWholeFramesAndAgreeWithThePlayersClips) {
    struct Case {
        const char* name;
        int frames;
    };
    const Case cases[] = {
        {"ShootStright_L", 19}, {"ShootCurve2_R", 23}, {"ShootStraight2_L", 15},  {"ShootChip_R", 13},
        {"ShootChip2_L", 18},   {"Cross2_R", 9},       {"ShootPushRun_L", 10},    {"Heel_R", 12},
        {"ShootBackLow_L", 29}, {"CrossRun_R", 11},    {"ShootNearForward_L", 6}, {"Stand", 6},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(groundShotTime(c.name), c.frames / 60.0f) << c.name;

    // Every strike the choice can make lands on the clip's contact event.
    const char* bases[] = {"Heel",          "DribbleSkillShoot", "CrossRun",         "Cross",
                           "Cross2",        "ShootBackLow",      "ShootSideFallLow", "ShootSideLow2",
                           "ShootSideLow",  "ShootCurve2",       "ShootCurve",       "ShootChipRun",
                           "ShootChip",     "ShootChip2",        "ShootPushRun",     "ShootNearForward",
                           "ShootPush",     "ShootStrightRun",   "ShootStright",     "ShootStrightRun2",
                           "ShootStraight2"};
    const auto& contacts = AnimRequirements::player().contacts;
    // The 21 bases with two sides make 42 state names. A new animation in the choice has to be
    // added here too, or its contact frame goes unchecked.
    for (const char* base : bases) {
        for (const char* side : {"_L", "_R"}) {
            const std::string name = std::string(base) + side;
            bool found = false;
            for (const auto& c : contacts) {
                // The search goes on after a match, so a state listed more than once must agree in
                // every entry.
                if (c.state != name) continue;
                found = true;
                // Rounded rather than truncated, since a frame count divided by 60 and multiplied
                // back in float can land just below the whole number and lose a frame.
                EXPECT_EQ(c.frame, std::lround(groundShotTime(name) * 60)) << name;
            }
            // Without this, a state absent from the contact list would pass unnoticed, because the
            // comparison above would never run.
            EXPECT_TRUE(found) << name << " has no contact frame";
        }
    }
}

TEST(GroundShotRules, TheTurnFollowsTheAnimation) {
    const Vector3 shot = Quaternion::Euler(0, 30, 0) * Vector3::forward;
    const Vector3 start = Vector3::forward;

    GroundShotTurn t = groundShotTurn("ShootStright_L", shot, start, start);
    EXPECT_TRUE(t.turn);
    EXPECT_FLOAT_EQ(t.delay, 19 / 60.0f);  // at the contact
    EXPECT_FLOAT_EQ(t.duration, 0.1f);
    EXPECT_TRUE(Vector3::Approximately(t.facing, shot));

    t = groundShotTurn("ShootSideLow_L", shot, start, start);  // 20 degrees further than the shot
    EXPECT_FLOAT_EQ(t.delay, 0);
    EXPECT_FLOAT_EQ(t.duration, 0.15f);
    // The shot is at 30 degrees and his starting facing at 0, so -50 from the shot leads past the
    // start to -20.
    EXPECT_NEAR(Vector3::SignedAngle(shot, t.facing, Vector3::up), -50, 1e-3f);

    t = groundShotTurn("Heel_R", shot, start, start);
    EXPECT_TRUE(Vector3::Approximately(t.facing, -shot));
    // The third and fourth arguments differ only in this call, which shows that the running cross
    // takes its facing from the third.
    t = groundShotTurn("CrossRun_L", shot, start, shot);
    EXPECT_TRUE(Vector3::Approximately(t.facing, start));
    EXPECT_FALSE(groundShotTurn("ShootCurve_L", shot, start, start).turn);
    EXPECT_TRUE(groundShotTurn("ShootSideFallLow_R", shot, start, start).stepForward);
}

TEST(GroundShotRules, ASecondStrikeWithinThreeTenthsOrOutOfReachIsNotStruck) {
    ShotContactFacts f;
    // Equal counts mean that no other shot has been made since this one began, and a count of one
    // brings the time and reach limits into play. The steps below keep changing the same facts, so
    // their order matters.
    f.orgShootedNum = f.shootedNum = 1;
    f.sinceLastShot = 0.29f;
    f.flatDis = 0.5f;
    EXPECT_FALSE(groundShotCanTouch(f, true));
    f.sinceLastShot = 0.3f;
    EXPECT_TRUE(groundShotCanTouch(f, true));
    EXPECT_FALSE(groundShotCanTouch(f, false));
    f.ballHeight = 1.36f;
    EXPECT_FALSE(groundShotCanTouch(f, true));
    // The height comes back within reach before the distance and angle change, so the earlier
    // refusal for height does not carry over.
    f.ballHeight = 0.2f;
    f.flatDis = 1.2f;
    f.angleToShot = 120;
    EXPECT_TRUE(groundShotCanTouch(f, true));  // the ball at his feet
    f.estAcceptBallReachTime = 0.5f;
    EXPECT_FALSE(groundShotCanTouch(f, true));  // behind him, still coming
    // Another shot left meanwhile; and the first shot of a kick is always struck.
    f.shootedNum = 2;
    EXPECT_FALSE(groundShotCanTouch(f, true));
    ShotContactFacts first;
    // The counts keep their defaults here. The false second argument, which alone refused the
    // strike above, no longer matters, and neither do the 3 m to the ball.
    first.flatDis = 3;
    EXPECT_TRUE(groundShotCanTouch(first, false));
}
