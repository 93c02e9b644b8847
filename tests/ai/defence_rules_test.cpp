// The defenders' rules on geometry snapshots: challenges of a dribbler, the walk back, the chases, the
// shot defender's blocks, evasions and first touches, and control against rebound.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ai/shot/DefenceRules.h"
#include "ai/shot/ShotDefenceRules.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Yaw is measured from straight at the goal: 0 gives +z, 90 gives +x and negative angles lie to
// the left.
Vector3 dirAt(float yaw) {
    return Quaternion::Euler(0, yaw, 0) * Vector3::forward;
}

// A defender at (0, 0, 20) facing the goal; the carrier dis metres away at bearing degrees off his
// facing, dribbling along dribbleYaw, the ball 0.3 m ahead of him.
DribbleDefenceFacts dribbler(float bearing, float dis, float dribbleYaw, float progress) {
    // The facts are plain values with no link between them, so a test that moves one point
    // afterwards must also move those that were derived from it here, such as the ball and its
    // target.
    DribbleDefenceFacts f;
    f.P = {0, 0, 20};
    f.F = Vector3::forward;
    f.R = Vector3::right;
    f.hasCarrier = f.hasDribble = true;
    f.C = f.P + dirAt(bearing) * dis;
    f.CF = dirAt(dribbleYaw);
    f.CR = Quaternion::Euler(0, dribbleYaw, 0) * Vector3::right;
    f.dribbleDir = f.CF;
    f.progress = progress;
    f.dribbledNum = 1;
    f.B = f.C + f.CF * 0.3f;
    f.B.y = 0.11f;
    f.targetBallPos = f.C + f.CF * 2.7f;
    return f;
}

// No challenge becomes an empty name, so the table can expect a refusal in the same column as an
// animation.
std::string tacleName(const DribbleDefenceFacts& f) {
    const auto c = DefenceRules::tacle(f).challenge;
    return c ? c->name : "";
}

}  // namespace

TEST(DefenceRules, TheChallengeOfADribblerByDistanceBearingAndProgress) {
    struct Case {
        const char* what;
        DribbleDefenceFacts f;
        const char* name;
    };
    // Apart from the jump flag this is the first row of the table, so the flag alone must suppress
    // the trip.
    DribbleDefenceFacts jump = dribbler(30, 1.0f, 0, 0.4f);
    jump.isJumpRun = true;
    DribbleDefenceFacts jumpSlide = dribbler(0, 1.2f, 0, 0.1f);  // the ball well ahead of him
    jumpSlide.B = jumpSlide.C + jumpSlide.CF * 1.0f;
    jumpSlide.B.y = 0.11f;
    // From (0, 0, 20) the target lies half a metre to the left and 3 m ahead, which goes with the
    // _L slide. The ball itself is at z = 20 + 1.2 + 1.0 = 22.2.
    jumpSlide.targetBallPos = jumpSlide.P + Vector3{-0.5f, 0, 3};
    jumpSlide.isJumpRun = true;
    jumpSlide.place = 0;
    // Again the first row, with only the ball's height changed, so the refusal can come from
    // nothing else.
    DribbleDefenceFacts high = dribbler(30, 1.0f, 0, 0.4f);
    high.B.y = 1.01f;
    const Case cases[] = {
        {"alongside at 1 m, early in the touch: a trip", dribbler(30, 1.0f, 0, 0.4f), "RunDragFall_L"},
        {"on his left: the other trip", dribbler(-30, 1.0f, 0, 0.4f), "RunDragFall_R"},
        {"later in the touch: the second trip", dribbler(30, 1.0f, 0, 0.5f), "RunDragFall2_L"},
        {"too late for either", dribbler(30, 1.0f, 0, 0.7f), ""},
        {"1.31 m away: none", dribbler(30, 1.31f, 0, 0.2f), ""},
        {"a ball in the air: none", high, ""},
        {"jumping: no trip", jump, ""},
        {"a jumping touch: the nearest slides at the ball 2.2 m away", jumpSlide, "SlideTacle_L"},
        {"right in front at the touch's start", dribbler(0, 0.6f, 180, 0.1f), "TaclePlayer_Back"},
        {"beside him at the touch's start", dribbler(70, 0.6f, 180, 0.1f), "TaclePlayer_Back2"},
        {"from behind across his path", dribbler(170, 1.0f, 90, 0.5f), "TacleBall_Back_L"},
        {"a stumble close alongside", dribbler(20, 0.5f, 0, 0.3f), "RunStagger3"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the description
    // tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(tacleName(c.f), c.name) << c.what;
}

TEST(DefenceRules, ATripTurnsTheDefenderPartWayToTheCarrierAndTheBackChallengesStaggerHim) {
    const DribbleDefenceFacts f = dribbler(30, 1.0f, 0, 0.4f);
    const auto trip = DefenceRules::tacle(f).challenge;
    ASSERT_TRUE(trip && trip->facing);
    const Vector3 h = (f.C - f.P).normalized();
    // The facing is a plain blend and is not normalized. With the carrier at 30 degrees h is (0.5,
    // 0, 0.866), so 0.35 of the way from (0, 0, 1) gives about (0.175, 0, 0.953), whose length is
    // about 0.97.
    EXPECT_TRUE(Vector3::Approximately(*trip->facing, f.dribbleDir + (h - f.dribbleDir) * 0.35f, 1e-5f));
    EXPECT_FALSE(trip->stagger);
    EXPECT_FALSE(trip->watchBall);
    // The same facts as the table's row for a carrier right in front, so this is the
    // TaclePlayer_Back challenge.
    const auto back = DefenceRules::tacle(dribbler(0, 0.6f, 180, 0.1f)).challenge;
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->stagger);
    EXPECT_TRUE(back->watchBall);
}

TEST(DefenceRules, TheDribbleKickStartIsChallengedOnlyInTheFirstTenthOfItsRun) {
    DribbleDefenceFacts f = dribbler(0, 0.9f, 180, 0.05f);
    // The builder sets hasDribble, but this rule has to find its challenge without a dribble in
    // progress.
    f.hasDribble = false;
    auto c = DefenceRules::tacleDribbleToShoot(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "TaclePlayer_Back2");  // he is within 1.1 m
    EXPECT_TRUE(c->stagger);
    // The limit is exclusive: 0.05 is challenged, exactly 0.1 no longer is.
    f.progress = 0.1f;
    EXPECT_FALSE(DefenceRules::tacleDribbleToShoot(f));
    // A fresh set of facts, with hasDribble true again. At 1.7 m he is beyond the 1.1 m of the
    // standing challenge, and the ball's target one metre to his left leads to the left slide.
    f = dribbler(20, 1.7f, 200, 0.05f);
    f.targetBallPos = f.P + Vector3{-1, 0, 0};
    c = DefenceRules::tacleDribbleToShoot(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "SlideTacle_L");
}

TEST(DefenceRules, ABeatenDefenderFallsAfterTheCarriersCut) {
    DribbleDefenceFacts f = dribbler(-150, 1.2f, 20, 0.05f);
    // The builder placed the carrier at yaw -150 measured from the goal direction. Turning the
    // defender to -30 leaves the carrier 120 degrees to his left, so behind him. F and R have to
    // turn together to stay perpendicular.
    f.F = dirAt(-30);
    f.R = Quaternion::Euler(0, -30, 0) * Vector3::right;
    f.speed = 3;
    // Only the touch's direction changes; CF keeps the run at yaw 20, and the rule needs the angle
    // between the two: 80 - 20 = 60 degrees.
    f.dribbleDir = dirAt(80);  // the cut, 60 degrees off his run
    f.targetBallPos = f.P + Vector3{2, 0, -0.5f};
    f.B = f.P + Vector3{0.3f, 0.11f, -1.0f};
    const auto c = DefenceRules::wasPoorGuy(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "TacleBallFall_L");
    // Speed is the only change, so the fall needs him to be running: 3 is enough and 1.9 is not.
    f.speed = 1.9f;
    EXPECT_FALSE(DefenceRules::wasPoorGuy(f));
}

TEST(DefenceRules, HeWalksBackInTheCarriersPathUntilHeMovesForwards) {
    DribbleDefenceFacts f = dribbler(0, 5.3f, 180, 0.3f);  // the carrier comes straight at him
    // The builder's positions are replaced by hand, keeping its gap of 5.3 m between the two and
    // the ball 0.3 m in front of the carrier.
    f.P = {0, 0, 30};
    f.C = {0, 0, 35.3f};
    f.B = {0, 0.11f, 35.0f};
    f.CF = Vector3::back;
    EXPECT_TRUE(DefenceRules::walkBack(f, false, 7));
    // All three points move 7 m together, so the gaps stay as they were and only the distance to
    // the line at z = 40 can change the answer.
    f.P.z = 37;  // only 3 m from the line
    f.C.z = 42;
    f.B.z = 41.7f;
    EXPECT_FALSE(DefenceRules::walkBack(f, false, 7));
    // The second argument says whether he is already walking back. The same facts refuse a start
    // but allow him to go on, which keeps him from switching in and out at the limit.
    EXPECT_TRUE(DefenceRules::walkBack(f, true, 7));  // once walking he keeps to it within 80 degrees
    f.velocity = {0, 0, 1};
    EXPECT_FALSE(DefenceRules::walkBack(f, true, 7));
    // The velocity is cleared first, otherwise the refusal below could still come from his moving
    // forwards and not from the missing carrier.
    f.velocity = {};
    f.hasCarrier = false;
    EXPECT_FALSE(DefenceRules::walkBack(f, true, 7));
}

// The blend p belongs to the caller and is updated by each call, so it must be kept from frame to
// frame.
TEST(DefenceRules, TheOneOnOneChaseRunsGoalwardsAndTheNearestBlendsTowardsTheBall) {
    DribbleDefenceFacts f;
    f.P = {0, 0, 25};
    f.B = {3, 0.11f, 12};
    f.maxSpd = 5;
    f.place = 0;
    float p = 0;
    // Ten seconds of frames at 60 per second, long enough for the blend to settle at its limit of
    // 0.7.
    for (int i = 0; i < 600; ++i)
        DefenceRules::chaseFor1v1(f, p, 1 / 60.0f);
    EXPECT_NEAR(p, 0.7f, 1e-3f);
    const DefenceRules::Move m = DefenceRules::chaseFor1v1(f, p, 1 / 60.0f);
    EXPECT_TRUE(m.stopAtOnce);
    // The ball is about 13.3 m away (3 m across, 13 m along), so both factors apply: 0.8 * 5 * 0.9
    // = 3.6.
    EXPECT_FLOAT_EQ(m.speed, 0.8f * 5 * 0.9f);  // 10 m off or more, and goal-side of the ball
    f.place = 3;                                // neither near nor outside the ball: straight to goal
    // The blend built up as the nearest man must not carry over into this case.
    p = 0;
    EXPECT_TRUE(
        Vector3::Approximately(DefenceRules::chaseFor1v1(f, p, 1 / 60.0f).target, f.P + Vector3::forward));
}

TEST(DefenceRules, TheNearestOpponentHoldsBackBrakesOrChases) {
    DribbleDefenceFacts f = dribbler(0, 3, 180, 0.2f);
    f.fromReception = true;  // the first touch out of a reception
    EXPECT_EQ(DefenceRules::chaseWhenDribble(f, false).kind, DefenceRules::Chase::Kind::HOLD_BACK);
    f = dribbler(-90, 2, 0, 0.5f);
    f.isLastDribbleNum = true;
    // The ball is at z = 20.3, so he stands at 20.8, half a metre nearer the goal than the ball.
    // Together with the last touch this makes him brake.
    f.P.z = f.B.z + 0.5f;
    EXPECT_EQ(DefenceRules::chaseWhenDribble(f, false).kind, DefenceRules::Chase::Kind::BRAKE);
    // The same geometry without the last-touch flag and with him back at z = 20, 0.3 m behind the
    // ball: now he chases.
    f = dribbler(-90, 2, 0, 0.5f);
    const DefenceRules::Chase c = DefenceRules::chaseWhenDribble(f, false);
    ASSERT_EQ(c.kind, DefenceRules::Chase::Kind::MOVE);
    EXPECT_LE(c.move.target.z, 40);
    // The target is a point one metre along his way, so it gives a direction and not the place
    // where he will meet the ball.
    EXPECT_NEAR(Vector3::Distance(c.move.target, f.P), 1, 1e-4f);
}

TEST(ShotDefenceRules, EvadeEarlyTackleLaterWithTheDifficultysWindow) {
    // He faces the shot, so his right is world left. The ball is 2.5 m in front of him and comes
    // at 14, above the 13.5 needed for a block; Q is where it will be after 0.1 s, at z = 18.9.
    ShotDefenceFacts f;
    f.P = {0, 0, 20};
    f.F = Vector3::back;
    f.R = Vector3::left;
    f.B = {0, 0.3f, 17.5f};
    f.V = f.ballVel = {0, 0, 14};
    f.Q = f.B + f.V * 0.1f;
    f.shootDir = Vector3::forward;
    f.elapsed = 0.05f;
    auto d = ShotDefenceRules::tacleBall(f, 0.28f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, ShotDefence::Kind::ANIMATION);
    EXPECT_EQ(d->animation.name, "DefenderEvade_L");
    // A ball rising at 5.1 turns the sideways evasion into a jump. It goes back to 0 below so that
    // the later steps test time and distance alone.
    f.V.y = 5.1f;
    EXPECT_EQ(ShotDefenceRules::tacleBall(f, 0.28f)->animation.name, "WallEvadeJump1");
    f.V.y = 0;
    f.elapsed = 0.2f;  // inside the window but too late to evade
    EXPECT_FALSE(ShotDefenceRules::tacleBall(f, 0.28f));
    // Past the 0.28 s window he may tackle, with the ball now 1.8 m away.
    f.elapsed = 0.3f;
    f.B = {0, 0.3f, 18.2f};
    d = ShotDefenceRules::tacleBall(f, 0.28f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, ShotDefence::Kind::TACLE_BALL);
    // The tackle aims at the ball's present position, while the first-time touch in the next test
    // aims at Q.
    EXPECT_TRUE(Vector3::Approximately(d->point, f.B));
    // ballVel still holds 14, so it is V that is held against the limit.
    f.V = {0, 0, 13};  // slower than 13.5: no block
    EXPECT_FALSE(ShotDefenceRules::tacleBall(f, 0.28f));
}

TEST(ShotDefenceRules, ThePassingBallIsTakenFirstTimeOrSlidAt) {
    ShotDefenceFacts f;
    f.P = {0, 0, 20};
    f.F = Vector3::forward;
    f.R = Vector3::right;
    // The ball crosses from his left: in 0.1 s it rolls 0.9 m, from x = -1 to -0.1, so Q is about
    // 1.2 m straight in front of him.
    f.B = {-1.0f, 0.11f, 21.2f};
    f.V = {9, 0, 0};  // across in front of him
    f.Q = f.B + f.V * 0.1f;
    f.elapsed = 0.3f;
    // The rule asks this callable before he takes the ball; an answer of true refuses the touch,
    // as the third check shows.
    auto free = [] { return false; };
    auto d = ShotDefenceRules::urgentAcceptBall(f, 0.4f, free);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, ShotDefence::Kind::URGENT_ACCEPT);
    EXPECT_TRUE(Vector3::Approximately(d->point, f.Q));
    EXPECT_FALSE(ShotDefenceRules::urgentAcceptBall(f, 0.4f, [] { return true; }));
    // Half of the 0.4 s delay is 0.2 s, so 0.19 is just too early.
    f.elapsed = 0.19f;  // before half the delay
    EXPECT_FALSE(ShotDefenceRules::urgentAcceptBall(f, 0.4f, free));
    f.elapsed = 0.3f;
    f.B = {-1.0f, 0.11f, 21.6f};  // further: he stretches into a slide
    // Q does not follow B by itself. Recomputed, it lies 1.6 m in front of him instead of 1.2 m,
    // which goes with the slide.
    f.Q = f.B + f.V * 0.1f;
    f.speed = 1.5f;
    d = ShotDefenceRules::urgentAcceptBall(f, 0.4f, free);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, ShotDefence::Kind::SLIDE_TACLE);
}

TEST(ShotDefenceRules, TheShooterIsChallengedInTheFirstTenthOfASecond) {
    ShotDefenceFacts f;
    f.P = {0, 0, 20};
    f.F = Vector3::back;
    f.R = Vector3::left;
    f.hasShooter = true;
    f.shooter = {0, 0, 18.8f};
    f.B = {0, 0.11f, 19.0f};
    f.V = {0, 0, 5};
    f.elapsed = 0.05f;
    // The rule takes two callables: whether the shot's path meets him first, and a random draw.
    // Passing them in makes the outcome repeatable, and a draw of 1 can never fall below the
    // jump's share.
    auto never = [] { return false; };
    auto noDraw = [] { return 1.0f; };
    auto c = ShotDefenceRules::taclePlayerWhenShoot(f, never, noDraw);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "TaclePlayer_Back2");
    f.elapsed = 0.11f;
    EXPECT_FALSE(ShotDefenceRules::taclePlayerWhenShoot(f, never, noDraw));
    // A fast shot whose path meets him first: evade, jumping three times in ten.
    f.elapsed = 0.05f;
    f.V = f.ballVel = {0, 0, 14};
    // The limit is exclusive: a draw of 0.29 jumps, while 0.3 below gives the sideways evasion.
    c = ShotDefenceRules::taclePlayerWhenShoot(
        f, [] { return true; }, [] { return 0.29f; });
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "WallEvadeJump1");
    c = ShotDefenceRules::taclePlayerWhenShoot(
        f, [] { return true; }, [] { return 0.3f; });
    EXPECT_EQ(c->name, "DefenderEvade_L");
}

TEST(ShotDefenceRules, HeControlsASlowBallInFrontAfterHisReaction) {
    // Each refusal below changes one fact and puts it back before the next, so it has a single
    // cause. The angle of 45 sits on its limit and is still accepted; 46 at the end is not.
    ShotDefenceRules::TouchFacts t;
    t.angle = 45;
    t.flatBallSpeed = 10;
    t.reactTime = 0.25f;  // difficulty 2
    t.sinceShot = 0.2f;
    EXPECT_FALSE(ShotDefenceRules::controlsBall(t));
    t.sinceShot = 0.3f;
    EXPECT_TRUE(ShotDefenceRules::controlsBall(t));
    t.sinceDoorOrKeeper = 0.3f;  // just off the post
    EXPECT_FALSE(ShotDefenceRules::controlsBall(t));
    t.sinceDoorOrKeeper = 1;
    // Exactly 13.5 is already too fast to control, the same figure a block needs the ball to
    // reach.
    t.flatBallSpeed = 13.5f;
    EXPECT_FALSE(ShotDefenceRules::controlsBall(t));
    t.flatBallSpeed = 10;
    t.angle = 46;
    EXPECT_FALSE(ShotDefenceRules::controlsBall(t));
}
