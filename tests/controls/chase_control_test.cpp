// The chase control: where a team-mate or an opponent runs to win a loose or flying ball.
#include <gtest/gtest.h>

#include "controls/ChaseBallControler.h"
#include "controls/ControlsFixture.h"
#include "core/MovePredict.h"
#include "core/PlayerMove.h"

using engine::Vector3;

namespace {

// Checks where ChaseBallControler sends a runner, by comparing chooseTarget() with points worked
// out from the ball's own position and velocity. chaser() adds a player who can run, ballInPlay()
// launches the ball and steps one frame so that the predictor has its records, and control() ties
// the two together. The ball moves during that frame, so the tests read its state from the body
// afterwards instead of reusing the launch values. Distances on the ground leave out height, as a
// run does.
float flatDistance(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, 0, a.z - b.z}.magnitude();
}

class ChaseTest : public ControlsTest {
protected:
    APlayer* chaser(Side side, Vector3 at, float yaw = 0, float tall = 1.8f) {
        APlayer* p = addPlayer(side, at, yaw, tall);
        p->gameObject()->addComponent<PlayerMove>();
        return p;
    }
    // The default speed of 5 is written out again as a plain number in the tests for following a
    // ball and for the defender's margin, so change them together.
    ChaseBallControler control(APlayer* p, RoleEnum role, float speed = 5) {
        ChaseBallControler c;
        c.init(*p, *ball, speed, role);
        return c;
    }
    // The ball in play after a frame, the predictor's records made from it.
    void ballInPlay(Vector3 at, Vector3 velocity) {
        placeBall(at, velocity);
        world.step();
    }
    MovePredict& predict() { return *ball->predict(); }
    const BallDropPoint& record(BallDropPointType t) { return *predict().getDropPoint(t); }
};

TEST_F(ChaseTest, EveryChaserKeepsHisOwnReachAndTheKeepersPredictionStays) {
    world.step();
    // The predictor belongs to the ball and is shared by its chasers. Its value must survive both
    // their setup and the next frame, or one chaser's height would alter what others read.
    const float handBefore = predict().playerTallWithHand;
    APlayer* mate = chaser(Side::FRIEND, {2, 0, 20}, 0, 1.8f);
    APlayer* opponent = chaser(Side::ENEMEY, {-2, 0, 25}, 180, 2.05f);
    world.step();
    ChaseBallControler a = control(mate, RoleEnum::FORWARD);
    ChaseBallControler b = control(opponent, RoleEnum::DEFENDER, 4);
    EXPECT_NEAR(a.playerTall, 1.8f, 1e-4f);
    EXPECT_NEAR(b.playerTall, 2.05f, 1e-4f);
    EXPECT_EQ(a.playerRadius, 0.5f);
    EXPECT_FLOAT_EQ(a.gravity, 9.81f);
    EXPECT_EQ(a.layer, Layers::maskOf(Layers::FRIEND));
    EXPECT_EQ(b.layer, Layers::maskOf(Layers::ENEMEY));
    EXPECT_EQ(b.maxSpd, 4);
    EXPECT_EQ(predict().playerTallWithHand, handBefore);
    world.step();
    EXPECT_EQ(predict().playerTallWithHand, handBefore);
}

TEST_F(ChaseTest, AGroundBallIsMetWhereHeCanFirstReachIt) {
    // Beside the ball's line (a ball rolling into him is his already).
    APlayer* p = chaser(Side::FRIEND, {1.2f, 0, 20});
    // The ball passes z = 20 after about a second near x = 0, so 1.2 m to his side and outside his
    // reach of 0.5 m.
    ballInPlay({-1, BallTemplate::radius, 26}, {1, 0, -6});
    ChaseBallControler c = control(p, RoleEnum::MIDDLE);
    const Vector3 B = body->position();
    const Vector3 P = p->transform()->position();
    const Vector3 hv{body->velocity().x, 0, body->velocity().z};
    const ChaseBallControler::Target t = c.chooseTarget(false);
    EXPECT_EQ(t.keepDis, 0.1f);
    // On the ball's path, ahead of it, where he gets first: one search step earlier he would not.
    const float tau = Vector3::Dot(t.pos - B, hv) / hv.sqrMagnitude();
    EXPECT_TRUE(Vector3::Approximately(t.pos, B + hv * tau, 1e-3f));
    EXPECT_GT(tau, 0);
    // He arrives in time if his run, less his reach, is no longer than his speed times `tau`.
    EXPECT_LE(flatDistance(P, t.pos) - c.playerRadius, c.maxSpd * tau + 1e-4f);
    // The search step is a tenth of the time he needs to run to the ball: about 6.4 m / 5 * 0.1 =
    // 0.13 s here. Failing one step earlier proves that the target is the first point he can
    // reach.
    const float earlier = tau - flatDistance(P, B) / c.maxSpd * 0.1f;
    EXPECT_GT(flatDistance(P, B + hv * earlier) - c.playerRadius, c.maxSpd * earlier);
}

TEST_F(ChaseTest, AMateInTheBallsWayLeavesItToHim) {
    APlayer* p = chaser(Side::FRIEND, {-3, 0, 20});
    APlayer* rival = chaser(Side::ENEMEY, {0, 0, 25.5f});
    chaser(Side::FRIEND, {4, 0, 24});  // on the ball's line, 8 m on
    ballInPlay({-4, BallTemplate::radius, 24}, {3, 0, 0});
    const Vector3 B = body->position();
    const ChaseBallControler::Target mine = control(p, RoleEnum::MIDDLE).chooseTarget(false);
    EXPECT_TRUE(Vector3::Approximately(mine.pos, B, 1e-4f));
    // The keep distance tells the cases apart: 0.3 when he leaves the ball to a mate, 0.1 when he
    // goes to win it.
    EXPECT_EQ(mine.keepDis, 0.3f);
    // The opponent's rays see only his own side: for him it is a ball to win.
    EXPECT_EQ(control(rival, RoleEnum::DEFENDER).chooseTarget(false).keepDis, 0.1f);
}

TEST_F(ChaseTest, ABallHeCannotCatchIsFollowed) {
    struct Case {
        Vector3 player;
        bool far;
    };
    // Both players stand behind a ball rolling away at 14 against their 5. From 11 m the target is
    // the ball itself, from 3 m a point ahead of it.
    for (Case c : {Case{{0, 0, 12}, true}, Case{{0, 0, 20}, false}}) {
        APlayer* p = chaser(Side::FRIEND, c.player);
        ballInPlay({0, BallTemplate::radius, 23}, {0, 0, 14});
        ChaseBallControler control_ = control(p, RoleEnum::MIDDLE);
        const Vector3 B = body->position();
        const Vector3 hv{body->velocity().x, 0, body->velocity().z};
        const ChaseBallControler::Target t = control_.chooseTarget(false);
        const float d = flatDistance(c.player, B);
        // The lead time is the distance over the closing speed, which is held at 5 or more so the
        // division stays finite. For the near player that is roughly 3 / (14 - 5) = 0.33 s, or 4.7
        // m ahead of the ball.
        const Vector3 expected =
            c.far ? B : B + hv * (d / std::max((hv - p->transform()->forward() * 5.0f).magnitude(), 5.0f));
        EXPECT_TRUE(Vector3::Approximately(t.pos, expected, 1e-3f)) << c.far;
        engine::destroy(p->gameObject());
        world.step();
        // The list is emptied by hand so that the second case does not meet the destroyed player.
        session->teamMates.clear();
    }
}

TEST_F(ChaseTest, AnAirBallIsMetAtACrossingOrOnItsWayDownWithinReach) {
    APlayer* p = chaser(Side::FRIEND, {3, 0, 18});
    ballInPlay({0, 3, 10}, {0, 6, 9});
    // The ball has to be above his height of 1.8 m, or the ground cases would be tested instead.
    ASSERT_GT(body->position().y, 1.8f);
    const Vector3 B = body->position();
    const Vector3 v = body->velocity();
    for (RoleEnum role : {RoleEnum::MIDDLE, RoleEnum::FORWARD}) {
        ChaseBallControler c = control(p, role);
        const auto t = c.chooseTarget(false);
        EXPECT_EQ(t.keepDis, 0.1f);
        // Each role has its own first choice: the midfielder the first landing, the forward the
        // first drop to head height.
        const BallDropPointType own =
            role == RoleEnum::MIDDLE ? BallDropPointType::FIRST_GROUND : BallDropPointType::FIRST_HEAD;
        const bool atCrossing =
            Vector3::Approximately(t.pos, c.getSpinDropPos(record(own)), 1e-3f) ||
            Vector3::Approximately(t.pos, c.getSpinDropPos(record(BallDropPointType::SECOND_GROUND)), 1e-3f);
        // The ball has no sideways speed, so z alone gives the time, and the flat path is a
        // straight line along z.
        const float tau = (t.pos.z - B.z) / v.z;
        const bool onTheWay =
            Vector3::Approximately({t.pos.x, 0, t.pos.z}, {B.x, 0, B.z + v.z * tau}, 1e-3f) &&
            t.pos.y <= c.playerTall + 1e-4f;
        EXPECT_TRUE(atCrossing || onTheWay) << static_cast<int>(role);
    }
}

TEST_F(ChaseTest, AnAirBallFlyingToAMateIsLeftToHim) {
    APlayer* p = chaser(Side::FRIEND, {3, 0, 18});
    chaser(Side::FRIEND, {0, 0, 14});  // under the ball's flight, 4 m on
    ballInPlay({0, 2.2f, 10}, {0, -1.5f, 9});
    ASSERT_GT(body->position().y, 1.8f);
    ChaseBallControler c = control(p, RoleEnum::FORWARD);
    const Vector3 P = p->transform()->position();
    const Vector3 u = Vector3{body->position().x - P.x, 0, body->position().z - P.z}.normalized();
    // He takes only half a metre toward the ball: from (3, 18) with the ball near (0, 10), the
    // target is about (2.82, 17.53).
    EXPECT_TRUE(Vector3::Approximately(c.chooseTarget(false).pos, P + 0.5f * u, 1e-4f));
}

TEST_F(ChaseTest, ADefenderNeedsTwiceTheMarginAndNeverSearchesTheAir) {
    ballInPlay({0, 3, 10}, {0, 7, 6});
    const BallDropPoint& H = record(BallDropPointType::FIRST_HEAD);
    ASSERT_GT(H.reachTime, 0);
    // Between one and two reach margins beyond his run to the head-height crossing.
    const float gap = 5 * H.reachTime + 0.5f + 0.25f;
    APlayer* p = chaser(Side::ENEMEY, {H.pos.x + gap, 0, H.pos.z}, -90);
    world.step();
    ASSERT_GT(body->position().y, 1.8f);
    // Both controls drive the same player from the same spot, so the role alone makes the
    // difference.
    ChaseBallControler defender = control(p, RoleEnum::DEFENDER);
    ChaseBallControler forward = control(p, RoleEnum::FORWARD);
    const Vector3 head = defender.getSpinDropPos(record(BallDropPointType::FIRST_HEAD));
    const Vector3 second = defender.getSpinDropPos(record(BallDropPointType::SECOND_GROUND));
    EXPECT_TRUE(Vector3::Approximately(defender.chooseTarget(false).pos, head, 1e-3f));
    const Vector3 f = forward.chooseTarget(false).pos;
    EXPECT_FALSE(Vector3::Approximately(f, head, 1e-3f));
    // A target above 0.5 m can only be a point in the air, which the forward may search for.
    EXPECT_TRUE(Vector3::Approximately(f, second, 1e-3f) || f.y > 0.5f);
}

TEST_F(ChaseTest, HeIsNotSteeredBehindTheGoalLineAndNeverGetsANaN) {
    APlayer* behind = chaser(Side::FRIEND, {5, 0, 41});
    APlayer* still = chaser(Side::FRIEND, {0, 0, 20});
    ballInPlay({0, BallTemplate::radius, 20}, {});
    ChaseBallControler b = control(behind, RoleEnum::MIDDLE);
    // With no speed and no distance to the ball, a run time worked out as distance over speed
    // would be 0 / 0.
    ChaseBallControler s = control(still, RoleEnum::FORWARD, 0);
    const engine::Quaternion facing = behind->transform()->rotation();
    for (int i = 0; i < 10; ++i) {
        b.update(false);
        s.update(false);
        world.step();
    }
    // The ball lies in front of the goal line and he stands behind it, yet ten updates neither
    // move nor turn him.
    EXPECT_EQ(behind->getComponent<PlayerMove>()->currentSpd, 0);
    EXPECT_EQ(behind->transform()->rotation(), facing);
    // A chaser who cannot run, standing on a ball at rest: every branch stays finite.
    EXPECT_TRUE(isFinite(s.chooseTarget(false).pos));
    EXPECT_TRUE(isFinite(s.chooseTarget(true).pos));
    EXPECT_TRUE(isFinite(still->transform()->position()));
}

}  // namespace
