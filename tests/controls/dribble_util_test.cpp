// The dribble predicates on small worlds: a carrier, the ball at his feet and one to four other bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/field/FriendPlayerAI.h"
#include "ai/keeper/KeeperAI.h"
#include "content/PlayerTemplates.h"
#include "controls/ControlsFixture.h"
#include "controls/DribbleDirFinder.h"
#include "controls/DribbleUtil.h"
#include "core/BasePlayer.h"
#include "core/EnemeyCollideBallDetector.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// A dribble state that has made a given number of touches.
class TouchCount : public BaseAI, public DribbleAIKind {
public:
    // A state with 0 touches differs from no state at all; the one-on-one cases use both.
    int touches = 0;
    int dribbledNum() const override { return touches; }
};

// Yaw turns about the vertical axis from +z towards +x, so at({0, 0, 20}, 90, 2) is (2, 0, 20).
// The height of from is kept.
Vector3 at(Vector3 from, float yaw, float dis) {
    return from + Quaternion::Euler(0, yaw, 0) * Vector3::forward * dis;
}

// The table tests reuse one world: they build a case's bodies, ask, then destroy them and empty
// the session's lists. Flags and counts on the session, the camera and the status outlive a case,
// so what a test varies has to be set again.
class DribbleUtilTest : public ControlsTest {
protected:
    // The carrier with the ball 0.3 m ahead of his feet.
    APlayer* carrier(Vector3 pos, float yaw = 0, Side side = Side::FRIEND) {
        APlayer* p = addPlayer(side, pos, yaw);
        placeBall({0, 0, 0});
        const Vector3 b = at(pos, yaw, 0.3f);
        placeBall({b.x, BallTemplate::radius, b.z});
        // A kinematic ball neither falls nor gets pushed, so the step in ask() leaves it where the
        // case put it.
        body->setKinematic(true);
        return p;
    }
    // Yaw 180 makes him face -z, towards the carriers. With mainState false he gets no KeeperAI,
    // which makes the case of a keeper in another state.
    APlayer* keeper(Vector3 pos, bool mainState = true) {
        APlayer* k = addPlayer(Side::KEEPER, pos, 180);
        if (mainState) k->setAI<KeeperAI>();
        return k;
    }
    void kickKind(KickType kind) {
        KickLevelData data;
        data.kickType = kind;
        cam->setLevelData(data);
    }
    // After a frame, so that every body is in the physics world for the casts.
    template <class Predicate>
    bool ask(Predicate predicate, const APlayer* p) {
        // The step follows the test's changes to places, states and flags. Tests that give a body
        // speed step first and call the predicate directly, or the body would have left its place
        // in the table.
        world.step();
        return predicate(*p);
    }
};

TEST_F(DribbleUtilTest, HeMayDribbleOnTheGroundOutsideTheSmallBoxAndNotBeforeTheShotOfAOneOnOnePass) {
    struct Case {
        const char* name;
        Vector3 pos;
        KickType kind;
        int shots;
        bool grounded;
        bool expected;
    };
    // Rows two and three each change one thing in the first, and row four adds a shot to row
    // three, so a wrong answer points at one rule. The last row's ball lies at z 36.3, 3.7 m from
    // the goal line at z 40.
    const Case cases[] = {
        {"open play", {0, 0, 20}, KickType::NORMAL, 0, true, true},
        {"in the air", {0, 0, 20}, KickType::NORMAL, 0, false, false},
        {"one-on-one pass, before the shot", {0, 0, 20}, KickType::ONEONONEPASS, 0, true, false},
        {"one-on-one pass, after it", {0, 0, 20}, KickType::ONEONONEPASS, 1, true, true},
        {"ball in the small box", {0, 0, 36}, KickType::NORMAL, 1, true, false},
    };
    for (const Case& c : cases) {
        APlayer* p = carrier(c.pos);
        kickKind(c.kind);
        session->shootedNum = c.shots;
        p->grounded = c.grounded;
        EXPECT_EQ(ask(DribbleUtil::canDribble, p), c.expected) << c.name;
        engine::destroy(p->gameObject());
        session->teamMates.clear();
    }
}

TEST_F(DribbleUtilTest, AOneOnOneLastsUntilTheShotOrADribbleCloseToKeeperOrLine) {
    struct Case {
        const char* name;
        Vector3 pos;
        int touches;  // -1: no dribble state
        int shots;
        bool expected;
    };
    // The keeper stands at z 38. From (9, 26) he is 15 m away, so that row is about the 14 m to
    // the line; from (0, 25) he is 13 m away. With 0 touches even 8 m from him is accepted, since
    // the distances matter only once the ball has been touched.
    const Case cases[] = {
        {"before the first touch", {0, 0, 20}, -1, 0, true},
        {"dribbling, far out", {0, 0, 20}, 2, 0, true},
        {"dribbling, 13 m from the keeper", {0, 0, 25}, 1, 0, false},
        {"dribbling, 14 m from the line", {9, 0, 26}, 1, 0, false},
        {"not yet touched, near the keeper", {0, 0, 30}, 0, 0, true},
        {"after the shot", {0, 0, 20}, -1, 1, false},
    };
    kickKind(KickType::ONEONONE);
    keeper({0, 0, 38});
    for (const Case& c : cases) {
        APlayer* p = carrier(c.pos);
        if (c.touches >= 0) p->setAI<TouchCount>()->touches = c.touches;
        session->shootedNum = c.shots;
        EXPECT_EQ(ask(DribbleUtil::is1v1, p), c.expected) << c.name;
        EXPECT_EQ(DribbleUtil::needDribble(*p), c.expected) << c.name;  // nothing blocks a shot here
        engine::destroy(p->gameObject());
        session->teamMates.clear();
    }
    // Not for an opponent, not on another kind of kick, not without a keeper.
    APlayer* p = carrier({0, 0, 20});
    // The last row left the count at 1, which alone would make the answers below false. Side and
    // kind of kick are also put back after their checks, so that one condition at a time is
    // broken.
    session->shootedNum = 0;
    p->setIsFriend(false);
    EXPECT_FALSE(ask(DribbleUtil::is1v1, p));
    p->setIsFriend(true);
    kickKind(KickType::NORMAL);
    EXPECT_FALSE(ask(DribbleUtil::is1v1, p));
    kickKind(KickType::ONEONONE);
    engine::destroy(objects->keeper.get());
    EXPECT_FALSE(ask(DribbleUtil::is1v1, p));
}

TEST_F(DribbleUtilTest, AFreeTeamMateMeansTheShotIsNeverBlockedBeforeTheFirstShot) {
    APlayer* p = carrier({0, 0, 25});
    APlayer* mate = addPlayer(Side::FRIEND, {-6, 0, 27});
    // A wall across every line of shot.
    for (float x : {-1.2f, 0.0f, 1.2f})
        addPlayer(Side::ENEMEY, {x, 0, 27});
    // The wall stays up to the end, so a false answer can come only from the free team-mate. The
    // checks that follow take away one condition of his freedom at a time.
    mate->setAI<FriendPlayerAI>();
    EXPECT_FALSE(ask(DribbleUtil::isShootBlocked, p));
    // Not after the first shot, nor when his state is another, nor with an opponent on the carrier.
    session->shootedNum = 1;
    EXPECT_TRUE(ask(DribbleUtil::isShootBlocked, p));
    session->shootedNum = 0;
    mate->setAI<TouchCount>();
    EXPECT_TRUE(ask(DribbleUtil::isShootBlocked, p));
    mate->setAI<FriendPlayerAI>();
    // This marker is 0.98 m from the carrier and about 114 degrees off the goal direction, beyond
    // the 0.7 m that applies there. He does not block the shot himself; he stops the team-mate
    // from counting, which leaves the wall to block it.
    APlayer* marker = addPlayer(Side::ENEMEY, {0.9f, 0, 24.6f});
    EXPECT_TRUE(ask(DribbleUtil::isShootBlocked, p));
    // Nor when an opponent stands in the lane to him.
    marker->transform()->setPosition({-2.5f, 0, 25.8f});
    // The marker is now 2.6 m from the carrier but within centimetres of the line from him to the
    // team-mate.
    EXPECT_TRUE(ask(DribbleUtil::isShootBlocked, p));
}

TEST_F(DribbleUtilTest, OnACornerCameraOnlyAnOpponentOnTheGoalSideBesideHimCounts) {
    cam->cornor = true;
    struct Case {
        bool leftCam;
        Vector3 opponent;
        bool expected;
    };
    // The second and third rows use the same opponent, 1.5 m to the side and 0.5 m up the pitch,
    // so the camera's side alone flips the answer.
    const Case cases[] = {
        {true, {11.5f, 0, 30.5f}, true},  // goal side of a left camera: greater x
        {true, {8.5f, 0, 30.5f}, false},  // the other side
        {false, {8.5f, 0, 30.5f}, true}, {true, {11.5f, 0, 31.2f}, false},  // 1.2 m further up
        {true, {10, 0, 33}, false},  // in every line of shot, but lines are not looked at
    };
    for (const Case& c : cases) {
        APlayer* p = carrier({10, 0, 30}, -60);
        APlayer* o = addPlayer(Side::ENEMEY, c.opponent);
        cam->isLeftCam = c.leftCam;
        EXPECT_EQ(ask(DribbleUtil::isShootBlocked, p), c.expected) << c.opponent.x << " " << c.opponent.z;
        engine::destroy(p->gameObject());
        engine::destroy(o->gameObject());
        session->teamMates.clear();
        session->enemeys.clear();
    }
}

TEST_F(DribbleUtilTest, CloseOpponentsBlockTheShotByTheirAngleToGoal) {
    struct Case {
        float angle;  // from the goal direction at the carrier
        float dis;
        bool expected;
    };
    // Angle and distance are taken at the carrier, but two of the limits at the ball 0.3 m ahead
    // of him. At 60 degrees and 1.1 m the opponent is just under 1 m from the ball; at 10 degrees
    // and 2.1 m he is about 1.8 m from it. At 30 degrees and 2.1 m he is also within 1.9 m, but
    // too far off the goal direction for that limit.
    const Case cases[] = {
        {109.5f, 0.8f, true},                     // the 0.85 m limit up to 110 degrees
        {110.5f, 0.8f, false},                    // 0.7 m beyond
        {110.5f, 0.65f, true}, {60, 1.1f, true},  // within 90 degrees and 1 m of the ball
        {10, 2.1f, true},                         // almost straight ahead and within 1.9 m of the ball
        {30, 2.1f, false},
    };
    for (const Case& c : cases) {
        APlayer* p = carrier({0, 0, 20});
        APlayer* o = addPlayer(Side::ENEMEY, at({0, 0, 20}, c.angle, c.dis));
        kickKind(KickType::NORMAL);
        EXPECT_EQ(ask(DribbleUtil::isShootBlocked, p), c.expected) << c.angle << " " << c.dis;
        engine::destroy(p->gameObject());
        engine::destroy(o->gameObject());
        session->teamMates.clear();
        session->enemeys.clear();
    }
}

TEST_F(DribbleUtilTest, TwoOfTheThreeLinesOfShotMustBeBlocked) {
    // 6 m out, where the lines to the posts and the centre lie 32 degrees apart.
    struct Case {
        std::vector<Vector3> opponents;
        bool expected;
    };
    const Vector3 P{0, 0, 33.7f};
    const Vector3 at34{0, 0, 34};
    // atan(3.75 / 6) is about 32 degrees, positive towards +x, so toPost aims at the post at x
    // 3.75 and -toPost at the one at x -3.75.
    const float toPost = Vector3::SignedAngle(Vector3::forward, Vector3{3.75f, 0, 6}, Vector3::up);
    // The carrier's ball lies at z 34. Opponents 2.1 m from it are outside the 1.9 m and 1 m
    // limits for close ones, so the answers rest on the lines alone.
    const Case cases[] = {
        {{at(at34, 0, 2.1f)}, false},                         // the centre line alone
        {{at(at34, 0, 2.1f), at(at34, toPost, 2.1f)}, true},  // centre and right post
        {{at(at34, -toPost, 2.1f), at(at34, toPost, 2.1f)}, true},
        {{at(at34, 0, 2.1f)}, false},
    };
    for (const Case& c : cases) {
        APlayer* p = carrier(P);
        for (Vector3 o : c.opponents)
            addPlayer(Side::ENEMEY, o);
        EXPECT_EQ(ask(DribbleUtil::isShootBlocked, p), c.expected) << c.opponents.size();
        engine::destroy(p->gameObject());
        // The session's list holds the only handles kept to the opponents, so they are destroyed
        // through it before it is cleared.
        for (auto& o : session->enemeys)
            engine::destroy(o.get());
        session->teamMates.clear();
        session->enemeys.clear();
    }
    // On a pass level lines do not count.
    APlayer* p = carrier(P);
    addPlayer(Side::ENEMEY, at(at34, -toPost, 2.1f));
    addPlayer(Side::ENEMEY, at(at34, toPost, 2.1f));
    // The same pair blocked the shot in the third case, so the kind of kick alone turns the
    // answer.
    kickKind(KickType::PASS);
    EXPECT_FALSE(ask(DribbleUtil::isShootBlocked, p));
}

TEST_F(DribbleUtilTest, AOneOnOnePassReceiverSprintsOnWhileTheWayIsOpen) {
    struct Case {
        const char* name;
        float yaw;
        Vector3 pos;
        bool mostForward;
        std::vector<Vector3> opponents;
        bool expected;
    };
    // The defender ahead is 4.5 m off at about 27 degrees to his facing and stops him; the one
    // beside is nearer, 4.1 m, but at about 76 degrees. At z 28 the keeper is still 10 m away, so
    // that row is about the line.
    const Case cases[] = {
        {"open", 0, {0, 0, 15}, false, {}, true},
        {"facing wide", 35, {0, 0, 15}, false, {}, false},
        {"7 m from the keeper", 0, {0, 0, 31}, false, {}, false},
        {"12 m from the line", 0, {0, 0, 28}, false, {}, false},
        {"a defender ahead", 0, {0, 0, 15}, false, {{2, 0, 19}}, false},
        {"a defender ahead, but he is furthest up", 0, {0, 0, 15}, true, {{2, 0, 19}}, true},
        {"a defender beside", 0, {0, 0, 15}, false, {{4, 0, 16}}, true},
    };
    keeper({0, 0, 38});
    for (const Case& c : cases) {
        APlayer* p = carrier(c.pos, c.yaw);
        for (Vector3 o : c.opponents)
            addPlayer(Side::ENEMEY, o);
        // Written for every case, since the carrier of the case before has been destroyed.
        status->mostForwardPlayer = c.mostForward ? p->gameObject() : nullptr;
        EXPECT_EQ(ask(DribbleUtil::needKeepSprintIn1v1Pass, p), c.expected) << c.name;
        engine::destroy(p->gameObject());
        for (auto& o : session->enemeys)
            engine::destroy(o.get());
        session->teamMates.clear();
        session->enemeys.clear();
    }
}

TEST_F(DribbleUtilTest, HeDribblesRoundAKeeperWhoComesOutToTheBall) {
    struct Case {
        const char* name;
        Vector3 keeperOffset;  // from the ball
        bool mainState;
        bool expected;
    };
    // Beside the ball it is the side of it that matters, not the distance: 0.6 m away and level
    // counts, while 0.58 m away and 0.3 m behind does not. The last row repeats the first without
    // the KeeperAI.
    const Case cases[] = {
        {"straight ahead, close", {0.3f, 0, 1.5f}, true, true},
        {"ahead but 2.5 m", {0, 0, 2.5f}, true, false},
        {"beside, level", {0.6f, 0, 0}, true, true},
        {"beside, a step behind", {0.5f, 0, -0.3f}, true, false},
        {"in another state", {0.3f, 0, 1.5f}, false, false},
    };
    for (const Case& c : cases) {
        APlayer* p = carrier({0, 0, 25});
        const Vector3 b = body->position();
        APlayer* k = keeper({b.x + c.keeperOffset.x, 0, b.z + c.keeperOffset.z}, c.mainState);
        EXPECT_EQ(ask(DribbleUtil::needDribbleKeeper, p), c.expected) << c.name;
        engine::destroy(p->gameObject());
        engine::destroy(k->gameObject());
        session->teamMates.clear();
        session->enemeysAndKeeper.clear();
    }
    // Not with an opponent close ahead of him, nor facing back.
    APlayer* p = carrier({0, 0, 25});
    keeper(body->position() + Vector3{0.3f, -BallTemplate::radius, 1.5f});
    APlayer* o = addPlayer(Side::ENEMEY, {1.5f, 0, 26.5f});
    EXPECT_FALSE(ask(DribbleUtil::needDribbleKeeper, p));
    engine::destroy(o->gameObject());
    session->enemeys.clear();
    world.step();
    // The keeper stands where the first case accepted him. True here shows that the opponent, 2.1
    // m away at 45 degrees, caused the refusal above, and that the turn below causes the next.
    EXPECT_TRUE(ask(DribbleUtil::needDribbleKeeper, p));
    p->transform()->setRotation(Quaternion::Euler(0, 130, 0));
    EXPECT_FALSE(ask(DribbleUtil::needDribbleKeeper, p));
}

TEST_F(DribbleUtilTest, AnOpponentDribblesAwayFromAUserPlayerOnHim) {
    struct Case {
        Vector3 mate;
        bool expected;
    };
    // He faces -z: a team-mate 1.5 m behind him is more than 120 degrees off his facing.
    const Case cases[] = {
        {{0, 0, 21.5f}, false},
        {{0, 0, 20.9f}, true},
        {{0.5f, 0, 18}, true},
        {{3, 0, 18}, false},
    };
    for (const Case& c : cases) {
        // Behind him, 1.5 m is ignored and 0.9 m counts. In front the reach is longer: the
        // team-mate at (0.5, 18), 2.1 m away, counts and the one at (3, 18), 3.6 m away, does not.
        APlayer* p = carrier({0, 0, 20}, 180, Side::ENEMEY);
        APlayer* m = addPlayer(Side::FRIEND, c.mate);
        EXPECT_EQ(ask(DribbleUtil::enemeyNeedDribble, p), c.expected) << c.mate.z;
        engine::destroy(p->gameObject());
        engine::destroy(m->gameObject());
        session->teamMates.clear();
        session->enemeys.clear();
    }
}

TEST_F(DribbleUtilTest, ADefenderAtHisSideSendsHimStraightOn) {
    struct Case {
        const char* name;
        Vector3 pos;
        Vector3 defender;
        bool expected;
    };
    // The last row has nearly the same gap as the first, 1.5 m to the side, so the carrier's own
    // place near the goal turns the answer.
    const Case cases[] = {
        {"beside", {6, 0, 20}, {7.5f, 0, 20.3f}, true},
        {"beside, further", {6, 0, 20}, {8.5f, 0, 20}, false},
        {"ahead", {6, 0, 20}, {7, 0, 22}, false},
        {"behind", {6, 0, 20}, {6, 0, 18.5f}, false},
        {"near the goal, central", {2, 0, 28}, {3.5f, 0, 28}, false},
    };
    for (const Case& c : cases) {
        APlayer* p = carrier(c.pos);
        APlayer* o = addPlayer(Side::ENEMEY, c.defender);
        EXPECT_EQ(ask(DribbleUtil::needForwardDribble, p), c.expected) << c.name;
        engine::destroy(p->gameObject());
        engine::destroy(o->gameObject());
        session->teamMates.clear();
        session->enemeys.clear();
    }
}

TEST_F(DribbleUtilTest, HeTurnsTowardsGoalOnlyAfterTheFirstShotWithRoom) {
    struct Case {
        const char* name;
        float yaw;
        std::vector<Vector3> opponents;  // offsets from him
        bool expected;
    };
    // The offsets follow the pitch, not his facing: with yaw 180 a defender at z +1.5 is at his
    // back and one at z -1.5 in front. 4 m aside leaves him room, but 4 m up the pitch, where he
    // would turn, does not.
    const Case cases[] = {
        {"facing back, nobody near", 180, {}, true},
        {"facing back, a defender behind him towards goal", 180, {{0.3f, 0, 1.5f}}, false},
        {"facing back, a defender in front of him", 180, {{0.5f, 0, -1.5f}}, true},
        {"facing back, a defender 4 m aside", 180, {{4, 0, 0}}, true},
        {"facing back, a defender 4 m up the pitch", 180, {{1, 0, 4}}, false},
        {"facing across", 100, {{4, 0, -4}}, false},
        {"facing nearly forward", 50, {}, false},
    };
    for (const Case& c : cases) {
        for (int shots : {0, 1}) {
            APlayer* p = carrier({0, 0, 20}, c.yaw);
            for (Vector3 o : c.opponents)
                addPlayer(Side::ENEMEY, Vector3{0, 0, 20} + o);
            session->shootedNum = shots;
            // Without a shot the answer must be false whatever the row says, so only the run with
            // one shot tests the row's own value.
            EXPECT_EQ(ask(DribbleUtil::canTurnForward, p), c.expected && shots > 0) << c.name << " " << shots;
            engine::destroy(p->gameObject());
            for (auto& o : session->enemeys)
                engine::destroy(o.get());
            session->teamMates.clear();
            session->enemeys.clear();
            session->enemeysAndKeeper.clear();
        }
    }
}

TEST_F(DribbleUtilTest, KeeperAndLineDistancesGateTheOneOnOnePassDribble) {
    keeper({0, 0, 38});
    struct Case {
        Vector3 pos;
        bool expected;
    };
    // (0, 25) is 13 m from the keeper and (0, 30.5) is 7.5 m. (12, 31.5) is 13.6 m from him,
    // further than the accepted place, so there the 8.5 m to the line decides.
    for (Case c : {Case{{0, 0, 25}, true}, Case{{0, 0, 30.5f}, false}, Case{{12, 0, 31.5f}, false}}) {
        APlayer* p = carrier(c.pos);
        EXPECT_EQ(ask(DribbleUtil::canDribbleIn1v1Pass, p), c.expected) << c.pos.x << " " << c.pos.z;
        engine::destroy(p->gameObject());
        session->teamMates.clear();
    }
    engine::destroy(objects->keeper.get());
    APlayer* p = carrier({0, 0, 25});
    EXPECT_FALSE(ask(DribbleUtil::canDribbleIn1v1Pass, p));
}

TEST_F(DribbleUtilTest, OnlyADefenderRunningAtHimFromBehindOrBesideCounts) {
    struct Case {
        const char* name;
        Vector3 defender;
        float yaw;
        Vector3 velocity;
        bool expected;
    };
    // The first two rows differ in velocity alone, so facing the carrier is not enough. The third
    // has the same speed, but along z and so not towards him.
    const Case cases[] = {
        {"running at him from the side", {2, 0, 20}, -90, {-3, 0, 0}, true},
        {"standing beside him", {2, 0, 20}, -90, {0, 0, 0}, false},
        {"running past him", {2, 0, 20}, 0, {0, 0, 3}, false},
        {"running at him from ahead", {0, 0, 22}, 180, {0, 0, -3}, false},
        {"too far", {2.7f, 0, 20}, -90, {-3, 0, 0}, false},
    };
    for (const Case& c : cases) {
        APlayer* p = carrier({0, 0, 20});
        APlayer* o = addPlayer(Side::ENEMEY, c.defender, c.yaw);
        world.step();
        // A kinematic body does not move by a velocity, so this is switched off before the speed
        // is set. It all comes after the step, and the predicate is called at once, while he still
        // stands where the table puts him.
        o->rig->setIsKinematic(false);
        o->rig->setUseGravity(false);
        o->rig->setVelocity(c.velocity);
        EXPECT_EQ(DribbleUtil::canDribbleWhenDefenderClose(*p), c.expected) << c.name;
        engine::destroy(p->gameObject());
        engine::destroy(o->gameObject());
        session->teamMates.clear();
        session->enemeys.clear();
        world.step();
    }
}

TEST_F(DribbleUtilTest, ATakerRunningOntoAnOpenPitchDribblesOn) {
    struct Case {
        const char* name;
        float speed;
        float ballHeight;
        std::vector<Vector3> opponents;
        bool expected;
    };
    // A ball at 1.4 m gives true twice where the same row with a ball on the ground gives false:
    // at 1.5 m/s, and with a defender 6.5 m ahead.
    const Case cases[] = {
        {"open, running", 3, BallTemplate::radius, {}, true},
        {"open, jogging", 1.5f, BallTemplate::radius, {}, false},
        {"open, jogging to a high ball", 1.5f, 1.4f, {}, true},
        {"a defender 6.5 m ahead", 3, BallTemplate::radius, {{0.5f, 0, 26.5f}}, false},
        {"a defender 6.5 m ahead of a high ball", 3, 1.4f, {{0.5f, 0, 26.5f}}, true},
        {"a defender 6 m aside", 3, BallTemplate::radius, {{6, 0, 21}}, true},
    };
    for (const Case& c : cases) {
        APlayer* p = carrier({0, 0, 20});
        placeBall({0, c.ballHeight, 20.3f});
        for (Vector3 o : c.opponents)
            addPlayer(Side::ENEMEY, o);
        world.step();
        p->rig->setIsKinematic(false);
        p->rig->setUseGravity(false);
        p->rig->setVelocity({0, 0, c.speed});
        EXPECT_EQ(DribbleUtil::needDribbleWhenAcceptBall(*p), c.expected) << c.name;
        engine::destroy(p->gameObject());
        for (auto& o : session->enemeys)
            engine::destroy(o.get());
        session->teamMates.clear();
        session->enemeys.clear();
        session->enemeysAndKeeper.clear();
        world.step();
    }
    // Six metres on must stay in view and, on a forward camera, 5 m short of the line.
    APlayer* p = carrier({0, 0, 30});
    world.step();
    p->rig->setIsKinematic(false);
    p->rig->setUseGravity(false);
    p->rig->setVelocity({0, 0, 3});
    // Six metres on from z 30 is z 36, past z 35, the last place 5 m short of the line.
    EXPECT_FALSE(DribbleUtil::needDribbleWhenAcceptBall(*p));
    cam->cornor = true;
    EXPECT_TRUE(DribbleUtil::needDribbleWhenAcceptBall(*p));
    cam->setBounds(-24, 24, 37);
    // The third bound is the near edge of the view: z 36 now lies short of 37 and so out of sight.
    EXPECT_FALSE(DribbleUtil::needDribbleWhenAcceptBall(*p));
}

TEST_F(DribbleUtilTest, TheDribbleDirectionIsTheFindersFirstAndOutOfCamUsesTheView) {
    APlayer* p = carrier({5, 0, 18}, 30);
    addPlayer(Side::ENEMEY, {6, 0, 21});
    world.step();
    DribbleDirFinder finder;
    // The expected direction is worked out here with the arguments getDribbleDir has to match, 5
    // and 90 among them. The comparison is exact, so other values there need the same change here.
    const Vector3 best =
        finder.find(*p->transform(), GameConfig::doorPos, session->enemeysAndKeeper, 5, 90, {0, 0, 1})
            .front();
    EXPECT_EQ(DribbleUtil::getDribbleDir(*p, {0, 0, 1}), best);
    // From x 5, 4 m along +x ends at x 9, inside the bound of 10, and 6 m at x 11, outside it.
    cam->setBounds(-10, 10, 0);
    EXPECT_FALSE(DribbleUtil::isOutOfCam(*p->gameObject(), {1, 0, 0}, 4));
    EXPECT_TRUE(DribbleUtil::isOutOfCam(*p->gameObject(), {1, 0, 0}, 6));
}

TEST_F(DribbleUtilTest, AnOpponentsBodyRelaysEachBallContactToItsStates) {
    engine::GameObject* go = buildFieldPlayer(world);
    go->transform()->setPosition({0, 0, 25});
    auto* p = go->getComponent<BasePlayer>();
    p->setIsFriend(true);
    EXPECT_FALSE(go->getComponent<EnemeyCollideBallDetector>());
    p->setIsFriend(false);
    p->setIsFriend(false);
    ASSERT_EQ(go->getComponents<EnemeyCollideBallDetector>().size(), 1u);
    auto* relay = go->getComponent<EnemeyCollideBallDetector>();
    int first = 0, second = 0, third = 0;
    // Captured by reference in the first handler, which is added before the second exists. The
    // real token is stored below, before the ball is sent off.
    EnemeyCollideBallDetector::Callbacks::Token secondToken = 0;
    // Both changes are made while the handlers are being called. The second still runs for this
    // contact and the third does not, so the call keeps to the handlers as they stood when it
    // began.
    relay->onHitBallHandler.add([&] {
        ++first;
        // Removing the next one takes effect from the next contact point on.
        relay->onHitBallHandler.remove(secondToken);
        relay->onHitBallHandler.add([&] { ++third; });
    });
    secondToken = relay->onHitBallHandler.add([&] { ++second; });
    world.step();
    body->setKinematic(false);
    // Two metres at 12 m/s take about ten frames, well within the 60 allowed, and the ball drops
    // less than 0.15 m on the way.
    placeBall({0, 1, 23}, {0, 0, 12});
    ASSERT_TRUE(runUntil([&] { return first > 0; }, 60));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);
}

}  // namespace
