/*
 * Drives the ball's contact handlers directly and checks what they leave behind: velocity, spin,
 * sounds, session flags and replay events. A case builds a tagged object with `surface`, `contact`
 * wraps its collider in a collision, and `touch` sets the ball's state and enters the contact;
 * stays and exits are handed over by the tests themselves. Many rules depend on the clock, on
 * `shootTime` or on the previous contact, so the tests run frames between cases when a rule should
 * apply afresh, and run none when it should be held back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/BallTemplate.h"
#include "content/BodyRig.h"
#include "core/APlayer.h"
#include "core/KeeperHand.h"
#include "core/Layers.h"
#include "core/NetCollider.h"
#include "core/UTags.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "support/KickSceneFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Contacts are made on the ball's front, one radius ahead of its centre; the cases keep the ball clear of
// the real goal's nets, so only the hand-made contacts touch it.
constexpr float kR = BallTemplate::radius;

// Compares axis by axis, so a failure names the component that is off. The default tolerance
// leaves room for float rounding in the products the tables write out as decimals.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The ball's contact handlers fed with hand-made contacts against real tagged colliders, so each
// surface's rule is seen on its own, without the solver's bounce.
class BallDamping : public KickSceneTest {
public:
    // The default place, z 60, is far beyond the z 41.8 at which the cases put the ball at most,
    // so the box takes no part in the simulation. The handler learns of it through `contact`
    // alone. A new object is made on each call and stays in the world until the test ends.
    GameObject* surface(const char* tag, Vector3 at = {0, 0, 60}) {
        GameObject* go = world.createObject(std::string("surface ") + tag);
        go->setTag(tag);
        go->transform()->setPosition(at);
        go->addComponent<engine::BoxCollider>();
        return go;
    }
    // `other` must carry a collider, since the handler finds the surface through `c.collider`. The
    // normal is up whatever the surface, so no expectation here can rest on the direction of a
    // wall or net.
    engine::Collision contact(GameObject& other, Vector3 point, Vector3 relativeVelocity) {
        engine::Collision c;
        c.collider = other.getComponent<engine::Collider>();
        c.relativeVelocity = relativeVelocity;
        c.contacts.push_back({point, Vector3::up, ball->getComponent<engine::Collider>(), c.collider});
        return c;
    }

protected:
    // Puts the ball at pos with v and w, then lets it touch `other`.
    void touch(GameObject& other, Vector3 pos, Vector3 v, Vector3 w, Vector3 point) {
        // Sets the whole state straight before the handler runs, with no step in between, so
        // gravity and drag have no chance to change the numbers that a case expects.
        body->setPosition(pos);
        body->setVelocity(v);
        body->setAngularVelocity(w);
        collision->onCollisionEnter(contact(other, point, {0, 0, 10}));  // hit strength 0.5
    }
};

// Checks one contact per row. The expected velocity is written out per axis because several
// surfaces treat the axes differently, while `spinKept` is one factor for all three components of
// the spin.
TEST_F(BallDamping, EverySurfaceDampsInItsOwnWay) {
    const Vector3 w{1, 2, 3};
    struct Case {
        const char* what;
        std::function<GameObject*(BallDamping&)> make;
        Vector3 pos, v, expectedV;
        float spinKept;
    };
    // Returns a maker instead of an object, so the surface is created when its row runs and not
    // while the table is being built. The inner lambda copies `tag`, because the parameter is gone
    // by the time the row calls it.
    auto tagged = [](const char* tag) { return [tag](BallDamping& t) { return t.surface(tag); }; };
    // The contact is made with the untagged leg, so the player's rule can apply only if the
    // handler finds the tag on the parent.
    auto player = [](BallDamping& t) {
        GameObject* root = t.surface(UTags::PLAYER);
        GameObject* leg = t.surface("Untagged");
        leg->transform()->setParent(root->transform());
        return leg;
    };
    // Tilt is a roll about z, and 60 degrees counts as diving. A diving keeper takes less pace:
    // his body keeps 0.5 of it instead of 0.4, his hand 0.95 instead of 0.85.
    auto keeper = [](bool hand, float tilt) {
        return [hand, tilt](BallDamping& t) {
            GameObject* go = t.surface(UTags::KEEPER);
            go->transform()->setEulerAngles({0, 0, tilt});
            if (hand) go->addComponent<KeeperHand>();
            return go;
        };
    };
    // The part's type is set before the contact, because it selects the rule: back, roof and side
    // nets each damp differently.
    auto netPart = [](int type) {
        return [type](BallDamping& t) {
            GameObject* go = t.surface(UTags::NET);
            go->addComponent<NetCollider>()->type = type;
            return go;
        };
    };
    // The goal line is at z 40, so this is 1.8 m behind it. The row with the ball at 39.9 shows
    // that the back net leaves a ball in front of the line alone.
    const Vector3 inGoal{0, 1, 41.8f};
    // The slow back net row gives the plain factors: x 2 * 0.28 = 0.56, y 1 * 0.8, z -0.5 * 0.36 =
    // -0.18. At z -3 the same factor gives -1.08, which is capped at -0.25, and x shrinks by the
    // same ratio: 0.56 * 0.25 / 1.08 = 0.56 / 4.32. The side nets keep 0.8 of x and z from
    // outside, but 0.64 of x and 0.72 of z from inside.
    const Case cases[] = {
        {"board", tagged(UTags::BILLBOARD), {0, 1, 30}, {2, 4, 6}, {1, 2, 3}, 0.5f},
        {"frame, rising ball", tagged(UTags::DOOR), {0, 2.2f, 39.9f}, {4, 4, 8}, {3, 3, 6}, 0.95f},
        {"frame, falling ball keeps its fall",
         tagged(UTags::DOOR),
         {0, 2.2f, 39.9f},
         {4, -4, 8},
         {3, -4, 6},
         0.95f},
        {"player's body", player, {0, 1, 30}, {0, 5, 10}, {0, 4, 8}, 0.3f},
        {"keeper's body, upright", keeper(false, 0), {0, 1, 39}, {0, 5, 10}, {0, 2, 4}, 0.7f},
        {"keeper's body, diving", keeper(false, 60), {0, 1, 39}, {0, 5, 10}, {0, 2.5f, 5}, 0.7f},
        {"keeper's hand, upright", keeper(true, 0), {0, 1, 39}, {0, 5, 10}, {0, 4.25f, 8.5f}, 0.9f},
        {"keeper's hand, diving", keeper(true, 60), {0, 1, 39}, {0, 5, 10}, {0, 4.75f, 9.5f}, 0.9f},
        // Back toward the pitch at no more than 0.25 m/s, the sideways part cut to match.
        {"back net",
         netPart(NetCollider::NET_TYPE_FRONT),
         inGoal,
         {2, 1, -3},
         {0.56f / 4.32f, 0.8f, -0.25f},
         0.9f},
        {"back net, slow",
         netPart(NetCollider::NET_TYPE_FRONT),
         inGoal,
         {2, 1, -0.5f},
         {0.56f, 0.8f, -0.18f},
         0.9f},
        {"net in front of the line",
         netPart(NetCollider::NET_TYPE_FRONT),
         {0, 1, 39.9f},
         {2, 1, -3},
         {2, 1, -3},
         1},
        {"roof, falling from above",
         netPart(NetCollider::NET_TYPE_TOP),
         {0, 3.1f, 41},
         {1, -2, 3},
         {0.8f, -0.8f, 2.4f},
         0.9f},
        {"roof, rising from inside",
         netPart(NetCollider::NET_TYPE_TOP),
         {0, 2.3f, 41},
         {1, 2, 3},
         {0.8f, 1.6f, 2.4f},
         0.9f},
        {"left side net from inside",
         netPart(NetCollider::NET_TYPE_SIDE_LEFT),
         {-3.5f, 1, 41},
         {-2, 0, 4},
         {-1.28f, 0, 2.88f},
         0.9f},
        {"left side net from outside",
         netPart(NetCollider::NET_TYPE_SIDE_LEFT),
         {-4.1f, 1, 41},
         {-2, 0, 4},
         {-1.6f, 0, 3.2f},
         0.9f},
        {"right side net from inside",
         netPart(NetCollider::NET_TYPE_SIDE_RIGHT),
         {3.5f, 1, 41},
         {2, 0, 4},
         {1.28f, 0, 2.88f},
         0.9f},
        {"wall", tagged(UTags::WALL), {0, 1, 30}, {0, 5, 10}, {0, 5, 10}, 1},
    };
    // One second ago lies outside the 0.35 s after a shot in which a player's touch leaves the
    // ball alone; otherwise the row for the player's body would show no damping.
    session->shootTime = engine::Time::time() - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.runFrames(2);  // no two net contacts within 0.03 s
        GameObject* other = c.make(*this);
        touch(*other, c.pos, c.v, w, c.pos + Vector3{0, 0, kR});
        expectNear(body->velocity(), c.expectedV);
        expectNear(body->angularVelocity(), w * c.spinKept);
    }
    // Nothing revives the session between rows, so these add up over the table. The count of 2
    // comes from the two frame rows.
    EXPECT_TRUE(session->hitWall);
    EXPECT_TRUE(session->hitKeeper);
    EXPECT_EQ(session->hitPostNum, 2);
}

// The steps share one session and build on each other: `isEnd` stays set for the net and board
// contacts, and `isReplay` comes last because no contact after it would have an effect.
TEST_F(BallDamping, SoonAfterTheShotOrOnceTheKickIsOverSomeRulesStandAside) {
    world.runFrames(30);
    // A deflection within 0.35 s of the shot keeps pace, spin and silence.
    GameObject* root = surface(UTags::PLAYER);
    session->shootTime = engine::Time::time() - 0.2f;
    touch(*root, {0, 1, 30}, {0, 5, 10}, {1, 2, 3}, {0, 1, 30 + kR});
    expectNear(body->velocity(), {0, 5, 10});
    EXPECT_EQ(sounds->count(SoundManager::bodyHitBallSound), 0);
    // 0.5 s is past the 0.35 s limit, so the same touch is now heard. The hit strength of 0.5
    // gives volume 0.25 on a body, and 0.4 on the keeper below.
    session->shootTime = engine::Time::time() - 0.5f;
    touch(*root, {0, 1, 30}, {0, 5, 10}, {1, 2, 3}, {0, 1, 30 + kR});
    ASSERT_EQ(sounds->count(SoundManager::bodyHitBallSound), 1);
    EXPECT_FLOAT_EQ(sounds->played.back().second, 0.25f);

    // After the referee has ended the kick the keeper no longer slows the ball, but is still heard.
    session->isEnd = true;
    GameObject* keeper = surface(UTags::KEEPER);
    touch(*keeper, {0, 1, 39}, {0, 5, 10}, {1, 2, 3}, {0, 1, 39 + kR});
    expectNear(body->velocity(), {0, 5, 10});
    ASSERT_EQ(sounds->count(SoundManager::keeperHitBallSound), 1);
    EXPECT_FLOAT_EQ(sounds->played.back().second, 0.4f);
    // The time of the keeper's touch is still stamped after the end of the kick, though the
    // damping is off.
    EXPECT_FLOAT_EQ(collision->hitKeeperTime, engine::Time::time());
    // Heard at most once per 0.35 s, whoever played it last.
    touch(*keeper, {0, 1, 39}, {0, 5, 10}, {1, 2, 3}, {0, 1, 39 + kR});
    EXPECT_EQ(sounds->count(SoundManager::keeperHitBallSound), 1);

    // A second net contact within 0.03 s changes nothing.
    GameObject* netPart = surface(UTags::NET);
    netPart->addComponent<NetCollider>();
    touch(*netPart, {0, 1, 41.8f}, {2, 1, -3}, {1, 2, 3}, {0, 1, 41.8f + kR});
    // Restores the incoming velocity without advancing the clock, so the second contact falls
    // within the 0.03 s and damping applied twice would show as a changed velocity.
    body->setVelocity({2, 1, -3});
    collision->onCollisionEnter(contact(*netPart, {0, 1, 41.8f + kR}, {0, 0, 10}));
    expectNear(body->velocity(), {2, 1, -3});
    EXPECT_EQ(sounds->count(SoundManager::netHitBallSound), 1);

    // A replay plays the recorded ball back: its contacts change nothing.
    KickSession::isReplay = true;
    GameObject* board = surface(UTags::BILLBOARD);
    touch(*board, {0, 1, 30}, {2, 4, 6}, {1, 2, 3}, {0, 1, 30 + kR});
    // The board row of the table turns this same velocity into {1, 2, 3}.
    expectNear(body->velocity(), {2, 4, 6});
}

// The third row separates two rules: 0.1 s after the shot a touch does not slow the ball, yet an
// opponent's touch is still recorded.
TEST_F(BallDamping, AnOpponentsTouchIsRecordedATeamMatesIsNot) {
    struct Case {
        const char* what;
        bool friendly;
        float sinceShot;
        bool recorded;
    };
    const Case cases[] = {
        {"team-mate", true, 1, false},
        {"opponent", false, 1, true},
        {"opponent right after the shot", false, 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row recorded, so that a result can come only from the touch of
        // this row.
        session->hitPlayer = false;
        session->lastHitBallPlayer.reset();
        session->shootTime = engine::Time::time() - c.sinceShot;
        GameObject* root = surface(UTags::PLAYER);
        root->addComponent<APlayer>()->setIsFriend(c.friendly);
        GameObject* shin = surface("Untagged");
        shin->transform()->setParent(root->transform());
        touch(*shin, {0, 1, 30}, {0, 5, 10}, {1, 2, 3}, {0, 1, 30 + kR});
        EXPECT_EQ(session->hitPlayer, c.recorded);
        // The touch lands on the shin, but the player recorded is the root object that carries
        // `APlayer`.
        EXPECT_EQ(session->lastHitBallPlayer.get(), c.recorded ? root : nullptr);
    }
}

// The keeper's template: his gloves keep most of the ball's pace, his body takes most of it.
TEST_F(BallDamping, TheKeepersHandsAreTheHandsOfTheContactRule) {
    GameObject* keeper = buildKeeperBody(world);
    keeper->transform()->setPosition({0, 0, 39});
    // `touch` sets the velocity again for each glove, so both start from 10 m/s. A hand keeps at
    // least 0.85 of that, hence 8.5; the chest keeps at most 0.5, hence 5.
    for (const char* hand : {BodyPaths::HAND_L, BodyPaths::HAND_R}) {
        SCOPED_TRACE(hand);
        engine::Transform* glove =
            keeper->transform()->find(std::string(hand) + "/" + BodyPaths::HAND_COLLIDER);
        ASSERT_TRUE(glove);
        touch(*glove->gameObject(), {0, 1, 38.5f}, {0, 0, 10}, {1, 2, 3}, glove->position());
        EXPECT_GE(body->velocity().z, 8.5f - 1e-4f);
    }
    engine::Transform* chest = keeper->transform()->find(BodyPaths::UP_BODY_COLLIDER);
    ASSERT_TRUE(chest);
    touch(*chest->gameObject(), {0, 1, 38.5f}, {0, 0, 10}, {1, 2, 3}, chest->position());
    EXPECT_LE(body->velocity().z, 5.0f + 1e-4f);
}

TEST_F(BallDamping, FrameRingsOnlyWhenTheBallIsNearTheLine) {
    GameObject* frame = surface(UTags::DOOR);
    ReplayLog* replay = record();
    // Depths behind the line at z 40, one on each side of the 0.65 m up to which the frame rings.
    for (float behind : {0.4f, 0.7f}) {
        SCOPED_TRACE(behind);
        sounds->played.clear();
        body->setPosition({0, 1.5f, 40 + behind});
        body->setVelocity({0, 0, 10});
        world.step();  // the frame step samples the velocity before the contact
        // The step has carried the ball on at 10 m/s, so it is put back to the depth under test.
        body->setPosition({0, 1.5f, 40 + behind});
        collision->onCollisionEnter(contact(*frame, {0, 1.5f, 40 + behind + kR}, {0, 0, -20}));
        // The velocity turns after the handler has returned, and the sound is looked for after two
        // more frames: the ring depends on how far the frame turned the ball, which is known only
        // once the bounce is done.
        body->setVelocity({10, 0, 0});  // turned square by the frame
        world.runFrames(2);
        EXPECT_EQ(sounds->count(SoundManager::barHitBallSound), behind < 0.65f ? 1 : 0);
    }
    ASSERT_EQ(replay->count(K4RReplayEventData::SOUND), 1);
    // A hit at full strength turned square: heard at 1, recorded at 0.6.
    EXPECT_NEAR(replay->events().back()->soundVol, 0.6f, 1e-3f);
    // Both contacts count as post hits, including the silent one at 0.7 m.
    EXPECT_EQ(session->hitPostNum, 2);
}

TEST_F(BallDamping, RollingSlidingOnTheRoofAndLeavingTheKeeper) {
    GameObject* grass = surface("Untagged");
    // Grass is recognised by its layer; the tag stays "Untagged".
    grass->setLayer(Layers::getLayerMask(Layers::GROUND));
    // Off the real grass, so only these contacts count.
    body->setPosition({0, 6, 20});
    world.runFrames(3);
    struct Roll {
        Vector3 v;
        Vector3 expectedV;
        Vector3 expectedW;
    };
    const Vector3 w{4, 2, 6};
    // Rolling slows x and z and leaves the vertical speed alone, as the 1 in the first row shows.
    // Of the spin, just y is cut, 2 * 0.98 = 1.96, until the ball stops; then all of it is halved
    // as well, so y ends at 1.96 / 2 = 0.98.
    const Roll rolls[] = {
        {{20, 1, 0}, {19.98f, 1, 0}, {4, 1.96f, 6}},        // fast: almost free
        {{3, 0, 0}, {3 * 0.980570f, 0, 0}, {4, 1.96f, 6}},  // slow: 2 % a step
        {{0.1f, 0, 0.1f}, {0, 0, 0}, {2, 0.98f, 3}},        // stops, spin halved
    };
    for (const Roll& r : rolls) {
        world.runFrames(2);  // once per 0.03 s at most
        body->setVelocity(r.v);
        body->setAngularVelocity(w);
        collision->onCollisionStay(contact(*grass, body->position(), Vector3::zero));
        expectNear(body->velocity(), r.expectedV);
        expectNear(body->angularVelocity(), r.expectedW);
        collision->onCollisionStay(contact(*grass, body->position(), Vector3::zero));
        expectNear(body->velocity(), r.expectedV);  // not twice in one step
    }
    EXPECT_TRUE(ball->grounded);
    EXPECT_FLOAT_EQ(collision->lastHitGroundTime, engine::Time::time());
    engine::Collision leave;
    leave.collider = grass->getComponent<engine::Collider>();
    collision->onCollisionExit(leave);
    EXPECT_FALSE(ball->grounded);

    // No time has passed since the last grass contact, so the roof's rule is not held back by it.
    // One stay halves the fall, -1 to -0.5, and cuts the spin about y by 5 %, 2 to 1.9.
    GameObject* roof = surface(UTags::NET);
    roof->addComponent<NetCollider>()->type = NetCollider::NET_TYPE_TOP;
    body->setVelocity({2, -1, 0});
    body->setAngularVelocity(w);
    collision->onCollisionStay(contact(*roof, body->position(), Vector3::zero));
    expectNear(body->velocity(), {1.85f, -0.5f, 0});
    expectNear(body->angularVelocity(), {4, 1.9f, 6});

    // Never faster off the keeper than onto him, nor above 10 m/s once over 6 m/s.
    GameObject* keeper = surface(UTags::KEEPER);
    struct Leave {
        Vector3 in, out, expected;
    };
    // Off at 12 after coming in at 8 is cut to 8; off at 15 after 20 is cut to 10. The last row
    // leaves at 5, below the 6 m/s from which the limits apply, and keeps its speed although it
    // came in at 2.
    const Leave leaves[] = {
        {{0, 0, 8}, {0, 0, -12}, {0, 0, -8}},
        {{0, 0, 20}, {0, 0, -15}, {0, 0, -10}},
        {{0, 0, 2}, {0, 0, -5}, {0, 0, -5}},
    };
    engine::Collision off;
    off.collider = keeper->getComponent<engine::Collider>();
    for (const Leave& l : leaves) {
        world.runFrames(25);
        touch(*keeper, body->position(), l.in, w, body->position());
        // Stands in for the solver's bounce between entering and leaving; the exit handler then
        // limits this velocity by the one `touch` came in with.
        body->setVelocity(l.out);
        collision->onCollisionExit(off);
        expectNear(body->velocity(), l.expected);
    }
}

}  // namespace
