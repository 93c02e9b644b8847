// The saves' rules: catch or parry, what each does to the ball, the animations chosen, the reactions.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/keeper/KeeperSaveRules.h"
#include "core/GameConfig.h"

using engine::Vector3;
using R = KeeperSaveRules;

namespace {

// A shot caught at the chest half a second after it was struck, nothing else in the way.
R::CatchFacts touch(float pace, TouchPoint at = TouchPoint::MIDDLE, float scale = 1) {
    R::CatchFacts f;
    f.ballPos = {0, 1.1f, 38};
    // Two velocities start out equal but are used apart: the rows below that change only
    // sampledVel test the catchable speed, and those that change only ballVel test whether the
    // ball counts as slow.
    f.ballVel = f.sampledVel = {0, 0, pace};
    f.keeperPos = {0, 0, 38.3f};
    f.holdPoint = at;
    f.holdBallSpd = 16.5f;  // difficulty 2
    f.holdBallSpdScale = scale;
    f.sinceShot = 0.5f;
    return f;
}

TEST(KeeperCatch, CatchableSpeedByTouchPointAndDraw) {
    struct Case {
        TouchPoint at;
        float factor;
    };
    for (const Case& c : {Case{TouchPoint::TOP, 1.15f}, Case{TouchPoint::HIGH, 1.25f},
                          Case{TouchPoint::MIDDLE, 1.35f}, Case{TouchPoint::LOW, 1.1f}}) {
        EXPECT_FLOAT_EQ(R::holdFactor(c.at), c.factor);
        for (float scale : {0.7f, 1.0f, 1.2f}) {
            // The limit is a product of base speed, touch factor and draw; trying 0.05 m/s on
            // either side pins it without depending on the exact boundary.
            const float limit = 16.5f * c.factor * scale;
            EXPECT_TRUE(R::canHold(touch(limit - 0.05f, c.at, scale))) << limit;
            EXPECT_FALSE(R::canHold(touch(limit + 0.05f, c.at, scale))) << limit;
        }
    }
    // At the chest: between 15.6 and 26.7 m/s with the draw.
    EXPECT_NEAR(16.5f * 1.35f * 0.7f, 15.6f, 0.01f);
    EXPECT_NEAR(16.5f * 1.35f * 1.2f, 26.7f, 0.05f);
    // A value outside the four tested touch points falls back to a neutral factor instead of
    // failing.
    EXPECT_FLOAT_EQ(R::holdFactor(static_cast<TouchPoint>(7)), 1);
}

TEST(KeeperCatch, WhenNothingIsCaught) {
    struct Case {
        const char* what;
        void (*change)(R::CatchFacts&);
        bool caught;
    };
    const Case cases[] = {
        {"an easy ball", [](R::CatchFacts&) {}, true},
        {"the kick not in play", [](R::CatchFacts& f) { f.playing = false; }, false},
        {"already won", [](R::CatchFacts& f) { f.won = true; }, false},
        {"into the net behind the line",
         [](R::CatchFacts& f) {
             f.ballPos = {1, 1, GameConfig::doorPos.z + 0.2f};
         },
         false},
        {"behind the line but slow",
         [](R::CatchFacts& f) {
             // Same depth as a ball in the net, but at 3 m/s instead of 10 it can still be caught.
             f.ballPos = {1, 1, 40.2f}, f.ballVel = {0, 0, 3};
         },
         true},
        {"behind the line beside the post",
         [](R::CatchFacts& f) {
             f.ballPos = {4, 1, 40.2f};
         },
         true},
        {"within 0.35 s of the shot", [](R::CatchFacts& f) { f.sinceShot = 0.34f; }, false},
        {"during the shot's animation", [](R::CatchFacts& f) { f.playShootingAni = true; }, false},
        {"off the frame just now", [](R::CatchFacts& f) { f.sinceDoorHit = 0.2f; }, false},
        {"off the frame just now, dead slow",
         [](R::CatchFacts& f) {
             f.sinceDoorHit = 0.2f, f.ballVel = f.sampledVel = {0, 0, 2.9f};
         },
         true},
        {"far from where the dive meant to be",
         [](R::CatchFacts& f) {
             f.hasExpectedPos = true, f.expectedPos = {0.6f, 0, 38.3f};
         },
         false},
        {"above where the dive meant to be",
         [](R::CatchFacts& f) {
             f.hasExpectedPos = true, f.expectedPos = {0, 0.5f, 38.3f};
         },
         false},
        {"where the dive meant to be",
         [](R::CatchFacts& f) {
             // 0.3 m aside and 0.2 m up is still close enough, while 0.6 m aside or 0.5 m up
             // alone, in the rows before, loses the ball.
             f.hasExpectedPos = true, f.expectedPos = {0.3f, 0.2f, 38};
         },
         true},
        {"off target but slow",
         [](R::CatchFacts& f) {
             f.hasExpectedPos = true, f.expectedPos = {2, 0, 38}, f.ballVel = {0, -3, 3.9f};
         },
         true},
        {"dropping steeply, however fast",
         [](R::CatchFacts& f) {
             // The total speed is 31 m/s, far over the chest limit of 16.5 x 1.35 = 22.3, yet the
             // ball is caught because it mostly falls; the next row fails at 24 m/s straight on.
             f.sampledVel = {0, -30, 8};
         },
         true},
        {"too fast",
         [](R::CatchFacts& f) {
             f.sampledVel = {0, 0, 24};
         },
         false},
    };
    for (const Case& c : cases) {
        R::CatchFacts f = touch(10);
        c.change(f);
        EXPECT_EQ(R::canHold(f), c.caught) << c.what;
    }
}

TEST(KeeperCatch, ParryTransforms) {
    const Vector3 keeper{0, 0, 38};
    const Vector3 ball{1, 1.7f, 37.8f};
    const Vector3 in{-2, 1, 20};
    // A top touch: lifted and flattened, the random share of its pace kept toward the goal.
    R::Parry p = R::parry(in, TouchPoint::TOP, keeper, ball, {}, 0.3f, 8);
    EXPECT_TRUE(Vector3::Approximately(p.vel, {-0.4f, 9, 6}, 1e-4f));
    EXPECT_EQ(p.lift, 0.05f);
    EXPECT_EQ(R::parry({0, 5, 20}, TouchPoint::TOP, keeper, ball, {}, 0.3f, 8).vel.y, 10);
    // Else away from him, half toward his own run, at the slowed pace, along the ground.
    const Vector3 run{-2, 0, 0};
    p = R::parry(in, TouchPoint::MIDDLE, keeper, ball, run, 0, 0);
    // Here x and z keep 0.35 of the incoming speed and y stays 1, about 7.1 m/s in all. The
    // direction is flat, yet the height part still counts toward that pace. The run enters as a
    // unit vector, so its 2 m/s does not add weight.
    const Vector3 slowed{-0.7f, 1, 7};
    const Vector3 dir = (Vector3{1, 0, -0.2f}.normalized() + Vector3{-1, 0, 0}).normalized();
    EXPECT_TRUE(Vector3::Approximately(p.vel, dir * slowed.magnitude(), 1e-4f));
    EXPECT_EQ(p.vel.y, 0);
    p = R::parry(in, TouchPoint::LOW, keeper, ball, {}, 7, 0);
    // For a low touch x and z keep 0.3 and the height becomes the drawn 7, so the pace is the
    // length of (-0.6, 7, 6), about 9.2 m/s, again sent out flat.
    EXPECT_NEAR(p.vel.magnitude(), (in * 0.3f + Vector3{0, 7 - 0.3f, 0}).magnitude(), 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(p.vel.normalized(), Vector3{1, 0, -0.2f}.normalized(), 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(R::parry(in, TouchPoint::HIGH, keeper, ball, {}, 0, 0).vel,
                                       Vector3{1, 0, -0.2f}.normalized() * slowed.magnitude(), 1e-4f));
}

TEST(KeeperCatch, HoldingAndItsAnimations) {
    EXPECT_TRUE(R::isHolding("JumpUpDropHold", 0));
    EXPECT_TRUE(R::isHolding("JumpUpGetUpHoldHigh", 0.9f));
    // The second argument is progress through the animation. The standing catches count as holding
    // only from a certain point, 0.1 for the low one and between 1/24 and 1/23 for the top one,
    // while the jump landing holds from 0. "UnHold" names contain "Hold" as well and must not
    // match.
    EXPECT_FALSE(R::isHolding("StandHoldLow", 0.09f));
    EXPECT_TRUE(R::isHolding("StandHoldLow", 0.1f));
    EXPECT_FALSE(R::isHolding("StandHoldTop", 1.0f / 24));
    EXPECT_TRUE(R::isHolding("StandHoldTop", 1.0f / 23));
    EXPECT_FALSE(R::isHolding("StandUnHoldMiddle", 0.5f));
    EXPECT_STREQ(R::standAni(true, TouchPoint::MIDDLE, 11, {}), "StandHoldMiddle");
    EXPECT_STREQ(R::standAni(true, TouchPoint::MIDDLE, 9, {}), "StandHoldMiddleLight");
    // A missed top ball is judged by how steep it is, up or down alike: 5 against 1 forward gives
    // the very top animation, 1 against 5 the ordinary one.
    EXPECT_STREQ(R::standAni(false, TouchPoint::TOP, 9, {0, -5, 1}), "StandUnHoldVeryTop");
    EXPECT_STREQ(R::standAni(false, TouchPoint::TOP, 9, {0, 5, 1}), "StandUnHoldVeryTop");
    EXPECT_STREQ(R::standAni(false, TouchPoint::TOP, 9, {0, 1, 5}), "StandUnHoldTop");
    EXPECT_STREQ(R::jumpDropAni(true, false), "JumpUpDropHoldHigh");
    EXPECT_STREQ(R::jumpGetUpAni(false, true), "JumpUpGetUpUnHold");
}

TEST(KeeperCatch, CarriedIntoTheGoal) {
    const float z = GameConfig::doorPos.z;
    const float left = -3.65f, right = 3.65f, top = 2.6f;
    EXPECT_TRUE(R::carriedIntoGoal({1, 1, z + 0.2f}, z, left, right, top));
    EXPECT_FALSE(R::carriedIntoGoal({1, 1, z + 1.7f}, z, left, right, top));
    EXPECT_FALSE(R::carriedIntoGoal({1, 1, z - 0.1f}, z, left, right, top));
    // x = 3.55 is inside the post at 3.65 and still refused, as is 2.5 under a bar at 2.6, so a
    // margin is kept from the frame. In depth 1.6 m passes and 1.7 m does not. The last two calls
    // swap left and right, and the order makes no difference.
    EXPECT_FALSE(R::carriedIntoGoal({3.55f, 1, z + 0.5f}, z, left, right, top));
    EXPECT_FALSE(R::carriedIntoGoal({0, 2.5f, z + 0.5f}, z, right, left, top));
    EXPECT_TRUE(R::carriedIntoGoal({-3.4f, 0.3f, z + 1.6f}, z, right, left, top));
}

TEST(KeeperSaves, CloseAndReflexSaves) {
    EXPECT_STREQ(R::closeSaveAni(0.89f), "SaveCloseLow");
    EXPECT_STREQ(R::closeSaveAni(1.0f), "SaveCloseMiddle");
    EXPECT_STREQ(R::closeSaveAni(1.15f), "SaveCloseHigh");
    EXPECT_FLOAT_EQ(R::closePrepareTime(0.2f, 0.8f), 0.4f);
    EXPECT_FLOAT_EQ(R::closePrepareTime(0.2f, 0.3f), 0.04f);
    // The height speed is halved in both calls, but the forward speed depends on the rise: with 10
    // upward it keeps a quarter, 28 to 7, with 6 upward a half, 28 to 14.
    EXPECT_TRUE(Vector3::Approximately(R::closeSaveBall({0, 10, 28}), {0, 5, 7}, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(R::closeSaveBall({0, 6, 28}), {0, 3, 14}, 1e-5f));
    // Half of 6 would be 3, so a least pace of 5 applies. A ball at rest stays at zero, having no
    // direction to be raised along.
    EXPECT_NEAR(R::closeSaveBall({0, 0, 6}).magnitude(), 5, 1e-5f);
    EXPECT_EQ(R::closeSaveBall({}), Vector3::zero);

    struct Case {
        bool dribble;
        float dis, target, angle, y;
        const char* want;
    };
    // The dribble flag turns a too-late reaction into a low save even at 1.6 m height. The centre
    // versions come either from a wide angle, 50 degrees, or from a target only 0.5 m off.
    const Case cases[] = {
        {false, 3, 2.5f, 0, 1.2f, "KeeperTooLateLow"},     {false, 3, 2.5f, 0, 1.6f, "KeeperTooLateMiddle"},
        {true, 3, 2.5f, 0, 1.6f, "SaveUrgentLow"},         {false, 1, 1, 10, 0.5f, "SaveUrgentLow"},
        {false, 1, 1, 50, 1.2f, "SaveUrgentMiddleCenter"}, {false, 3, 0.5f, 10, 1.7f, "SaveUrgentHighCenter"},
        {false, 1, 1, 10, 1.2f, "SaveUrgentMiddle"},       {false, 1, 1.5f, 10, 1.7f, "SaveUrgentHigh"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(R::urgentSaveAni(c.dribble, c.dis, c.target, c.angle, c.y), c.want) << c.want;

    // A reflex save on the body only slows the ball; on a hand it also goes off to his reaching side.
    const Vector3 facing{0, 0, -1};
    const Vector3 reach{-1, 0, 0};
    EXPECT_TRUE(
        Vector3::Approximately(R::urgentSaveBall({0, 0, 20}, true, facing, reach, 1), {0, 0, 8}, 1e-5f));
    // 0.4 of 10 would be 4, so the least pace of 5 applies here as well.
    EXPECT_NEAR(R::urgentSaveBall({0, 0, 10}, true, facing, reach, 1).magnitude(), 5, 1e-5f);
    EXPECT_TRUE(
        Vector3::Approximately(R::urgentSaveBall({0, 0, 20}, false, facing, reach, 1), {-5, 0, 8}, 1e-5f));
    EXPECT_TRUE(
        Vector3::Approximately(R::urgentSaveBall({0, 0, 20}, false, facing, reach, 0.5f), {-4, 0, 8}, 1e-5f));
    // A ball already travelling the way he faces gets no push to the side, only the slowing.
    EXPECT_TRUE(
        Vector3::Approximately(R::urgentSaveBall({0, 0, -20}, false, facing, reach, 1), {0, 0, -8}, 1e-5f));
}

TEST(KeeperSaves, CatchingJumpAsksAtLeast3UpWithinHisLimit) {
    // Sideways 0.9 / 0.3 asks for 3 m/s and the upward part is raised to 3 as well. That is 4.24
    // in all, over the limit of 4, so both are scaled down together to 2.83 and the direction is
    // kept.
    const Vector3 v = R::jumpUpVelocity({0, 0, 38}, {0.9f, 2.2f, 38}, 2.2f, 0.3f, 4);
    EXPECT_NEAR(v.x, 2.83f, 0.01f);
    EXPECT_NEAR(v.y, 2.83f, 0.01f);
    EXPECT_NEAR(v.magnitude(), 4, 1e-4f);
    // The target is 0.4 m above his reach, so the upward speed is the ballistic one plus 0.2,
    // about 3.06 m/s, within the limit of 6.
    const Vector3 up = R::jumpUpVelocity({0, 0, 38}, {0, 2.6f, 38}, 2.2f, 0.35f, 6);
    EXPECT_NEAR(up.y, (0.4f + 4.905f * 0.35f * 0.35f) / 0.35f + 0.2f, 1e-4f);
}

TEST(KeeperSaves, LyingPoseTables) {
    EXPECT_STREQ(R::pressTurnAni("SaveHighFly"), "SavePressBallTurnHigh");
    EXPECT_STREQ(R::pressTurnAni("SaveTopFly"), "SavePressBallTurnTop");
    EXPECT_STREQ(R::pressTurnAni("SaveNearFly"), "SavePressBallTurnNear");
    EXPECT_STREQ(R::pressTurnAni(""), "SavePressBallTurn");
    EXPECT_EQ(R::getUpAni("SaveBackFly2"), "SaveBackGetUp");
    // Turning onto the ball leads to the same rising animation whichever height the turn was for.
    EXPECT_EQ(R::getUpAni("SavePressBallTurnTop"), "SavePressGetUp");
    EXPECT_EQ(R::getUpAni("SaveLowFly"), "SaveLowGetUp");
    EXPECT_EQ(R::getUpAni("JumpUpFlyTop"), "");
    // The duration is held between 0.03 and 0.65 s. In between, 1 over 4 gives 0.375, one and a
    // half times the quotient.
    EXPECT_FLOAT_EQ(R::pressDuration(0.01f, 4), 0.03f);
    EXPECT_FLOAT_EQ(R::pressDuration(1, 4), 0.375f);
    EXPECT_FLOAT_EQ(R::pressDuration(3, 4), 0.65f);
}

TEST(KeeperReactions, AfterTheKick) {
    // Running back at full speed toward the net, 3 m behind the ball straight ahead: he slides.
    R::GoalFacts f;
    f.speed = 5;
    f.forward = {0, 0, 1};
    f.ballDis = 3;
    f.keeperZ = GameConfig::doorPos.z - 2;
    EXPECT_EQ(R::goalReaction(f), R::GoalReaction::SLIDE);
    R::GoalFacts g = f;
    // Only 0.4 m is left before the line, too little for a slide; 2 m was enough.
    g.keeperZ = GameConfig::doorPos.z - 0.4f;
    EXPECT_EQ(R::goalReaction(g), R::GoalReaction::SAD);
    g = f;
    g.postAhead = true;
    EXPECT_EQ(R::goalReaction(g), R::GoalReaction::SAD);
    g = f;
    g.forward = Vector3{1, 0, 0.9f}.normalized();  // 48 degrees off: 4 m reach
    g.ballDis = 4.5f;
    EXPECT_EQ(R::goalReaction(g), R::GoalReaction::SAD);
    g.ballDis = 3.5f;
    EXPECT_EQ(R::goalReaction(g), R::GoalReaction::SLIDE);
    // Standing 1 m from a post he faces, just after the goal; later just sad.
    R::GoalFacts p;
    p.postDis = 1;
    p.postAngle = 20;
    p.sinceGoal = 0.3f;
    EXPECT_EQ(R::goalReaction(p), R::GoalReaction::HEAD_HIT_POST);
    p.sinceGoal = 0.6f;
    EXPECT_EQ(R::goalReaction(p), R::GoalReaction::SAD);
    // Put back to 0.3 s so that the angle of 100 degrees is the sole reason for the plain
    // reaction.
    p.sinceGoal = 0.3f;
    p.postAngle = 100;
    EXPECT_EQ(R::goalReaction(p), R::GoalReaction::SAD);

    // The calls after this one each worsen a single argument, so each limit is seen alone: between
    // 2 and 2.6, between 0.5 and 1, and between 0.11 and 0.4.
    EXPECT_TRUE(R::pickUpBall(2, 0.5f, 0.11f));
    EXPECT_FALSE(R::pickUpBall(2, 1, 0.11f));
    EXPECT_FALSE(R::pickUpBall(2.6f, 0.5f, 0.11f));
    EXPECT_FALSE(R::pickUpBall(2, 0.5f, 0.4f));

    auto has = [](const std::vector<int>& c, int n) { return std::find(c.begin(), c.end(), n) != c.end(); };
    const std::vector<int> all = R::sadCandidates(false, false, false);
    // Comparing vectors checks order as well as content, so reordering the candidates breaks this
    // even if the same numbers remain.
    EXPECT_EQ(all, (std::vector<int>{1, 2, 5, 6, 3, 4, 7, 8}));
    const std::vector<int> postAhead = R::sadCandidates(true, false, false);
    EXPECT_FALSE(has(postAhead, 3) || has(postAhead, 8));
    const std::vector<int> post2Behind = R::sadCandidates(false, false, true);
    EXPECT_FALSE(has(post2Behind, 7));
    EXPECT_TRUE(has(post2Behind, 4));
}

}  // namespace
