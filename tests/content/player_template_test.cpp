/*
 * Builds field players and a static wall model from their templates and checks that they work once
 * the world runs. Most tests follow one path: build the player, step the world so that he starts
 * up and settles, give him a target, a ball or a switch, step again and read his components.
 * ProbeAI is the link for running and ball contact: it drives the player's own movement component
 * and records what the ball trigger reports. The tests that capture the log also require building
 * and stepping to leave it empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/BallTemplate.h"
#include "content/BodyRig.h"
#include "content/PlayerTemplates.h"
#include "core/PlayerBodyFixture.h"
#include "engine/math/Quaternion.h"

using engine::Transform;
using engine::Vector3;

namespace {

// Runs to a point every frame and keeps the first touch of the ball it hears.
class ProbeAI : public BaseAI {
public:
    // Empty means he is given no movement at all, as in the ball tests.
    std::optional<Vector3> runTo;
    // Latches on the first arrival, after which moveUpdate is no longer called and he is left to
    // come to rest.
    bool arrived = false;
    std::optional<TouchPoint> touch;

    void init() override {
        // One ball may be reported more than once as it passes through, so later reports must not
        // replace the first. The handler captures this, so the AI has to live as long as the
        // trigger can call it.
        addHitBallHandler([this](BallTrigger&, TouchPoint p) {
            if (!touch) touch = p;
        });
    }
    void update() override {
        if (runTo && !arrived) arrived = moveComp->moveUpdate(*runTo);
    }
};

class PlayerTemplate : public PlayerBodyTest {
protected:
    BasePlayer* fieldPlayer(Vector3 at = {0, 0, 0}) {
        engine::GameObject* go = buildFieldPlayer(world);
        go->transform()->setPosition(at);
        return go->getComponent<BasePlayer>();
    }
    static Transform* find(BasePlayer* p, const char* path) { return p->transform()->find(path); }
    // The collider hangs below the foot, so the path is the foot's, a slash and LEG_COLLIDER. A
    // path that isn't found gives null instead of a crash in the caller.
    static engine::Collider* leg(BasePlayer* p, const char* foot) {
        Transform* t = find(p, (std::string(foot) + "/" + BodyPaths::LEG_COLLIDER).c_str());
        return t ? t->gameObject()->getComponent<engine::Collider>() : nullptr;
    }
    static ProbeAI* probe(BasePlayer* p) {
        ProbeAI* ai = p->setAI<ProbeAI>();
        ai->init();
        return ai;
    }
};

TEST_F(PlayerTemplate, EveryComponentFindsItsPartsAndHeStandsOnTheGround) {
    // Created before the player so that messages from his construction and start-up are caught
    // too.
    LogLines log;
    BasePlayer* p = fieldPlayer();
    steps(60);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    engine::GameObject* go = p->gameObject();
    Transform* head = find(p, BodyPaths::HEAD);
    ASSERT_TRUE(head);
    EXPECT_EQ(p->headTrans.get(), head);
    EXPECT_EQ(p->playerTrans.get(), find(p, BodyPaths::MODEL));
    EXPECT_EQ(p->armatureTrans.get(), find(p, BodyPaths::ARMATURE));
    EXPECT_EQ(p->trigger.get(), find(p, BodyPaths::BALL_TRIGGER)->gameObject()->getComponent<BallTrigger>());
    EXPECT_EQ(p->ani.get(), go->getComponent<AniControler>());
    ASSERT_TRUE(p->ani->animator());
    EXPECT_EQ(p->ani->animator()->gameObject(), find(p, BodyPaths::MODEL)->gameObject());
    // The replay's pose covers the whole skeleton, the displaced armature first.
    ASSERT_GT(p->ani->animator()->boneCount(), 1);
    EXPECT_EQ(p->ani->getBonesPos().size(), static_cast<std::size_t>(p->ani->animator()->boneCount()));
    EXPECT_EQ(p->ani->bones.front().get(), p->armatureTrans.get());
    EXPECT_TRUE(p->rig && p->rootCollider);
    ASSERT_EQ(p->playerLegs.size(), 2u);
    EXPECT_EQ(p->playerLegs[0].get(), leg(p, BodyPaths::FOOT_L));
    EXPECT_EQ(p->playerLegs[1].get(), leg(p, BodyPaths::FOOT_R));
    EXPECT_TRUE(p->playerLegs[1] && p->upBodyCollider && p->downBodyCollider);

    auto* act = go->getComponent<PlayerAct>();
    EXPECT_EQ(act->player.get(), p);
    EXPECT_EQ(act->bodyTrans.get(), p->transform());
    EXPECT_EQ(act->headTrans.get(), head);
    EXPECT_FALSE(act->disabled());

    // The jump mark is measured above the head and its holder thrown away.
    EXPECT_GT(p->jumpUpDetal.y, head->position().y);
    // The lookup goes by path from the root, so finding nothing shows that the holder has left his
    // hierarchy by now.
    EXPECT_FALSE(find(p, BodyPaths::MARKERS));

    // After 60 steps he should have settled: within 3 cm of the ground and almost without speed.
    EXPECT_TRUE(p->grounded);
    EXPECT_NEAR(p->transform()->position().y, 0, 0.03f);
    EXPECT_NEAR(p->rig->velocity().magnitude(), 0, 0.05f);
}

TEST_F(PlayerTemplate, AniControlerPlaysTheRigsStates) {
    LogLines log;
    BasePlayer* p = fieldPlayer();
    steps(2);
    // Idle comes twice so that returning to a state played before is tested as well as entering a
    // new one.
    for (const char* state : {"Idle", "Run", "Idle"}) {
        // Reset for each state, so a callback from the previous round can't satisfy this one.
        bool started = false;
        p->ani->play(state, nullptr, [&] { started = true; });
        steps(10);
        EXPECT_EQ(p->ani->animator()->currentStateName(), state);
        EXPECT_EQ(p->ani->lastStateName(), state);
        EXPECT_TRUE(started) << state;
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(PlayerTemplate, RunsToAPointAndFacesIt) {
    // The point is 5 m from the origin, and its direction is (0.6, 0, -0.8).
    const Vector3 target{3, 0, -4};  // behind him and to the side: he turns while running
    BasePlayer* p = fieldPlayer();
    steps(10);
    ProbeAI* ai = probe(p);
    ai->runTo = target;
    ASSERT_GT(stepUntil([&] { return ai->arrived; }, 300), 0);
    // Arrival ends the calls to moveUpdate. These steps give him time to lose his speed before it
    // is measured.
    steps(10);

    Vector3 at = p->transform()->position();
    // Height is dropped on both sides, so only the distance along the ground counts.
    EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, target), 0.3f);
    Vector3 forward = p->transform()->forward();
    // He started at the origin, so the target's own direction is the way he ran. A dot product
    // above 0.97 allows about 14 degrees of error.
    EXPECT_GT(Vector3::Dot(forward, target.normalized()), 0.97f);
    EXPECT_LT(p->rig->velocity().magnitude(), 0.3f);
    EXPECT_TRUE(p->grounded);
}

// A ball rolling on the grass, or flying level at a band's height, is graded in that band by the rig's
// markers.
TEST_F(PlayerTemplate, BallAtEachHeightGivesItsBand) {
    struct Case {
        float height;
        TouchPoint band;
    };
    const Case cases[] = {{BallTemplate::radius, TouchPoint::LOW},
                          {0.8f, TouchPoint::MIDDLE},
                          {1.35f, TouchPoint::HIGH},
                          {1.8f, TouchPoint::TOP}};
    std::vector<ProbeAI*> probes;
    probes.reserve(4);
    // The players stand at x = 0, 3, 6 and 9, far enough apart for each to meet only the ball sent
    // down his own line.
    for (int i = 0; i < 4; ++i)
        probes.push_back(probe(fieldPlayer({3.0f * static_cast<float>(i), 0, 0})));
    steps(30);
    for (int i = 0; i < 4; ++i) {
        engine::Rigidbody* ball = makeBall({3.0f * static_cast<float>(i), cases[i].height, 3});
        // Without gravity the other three keep their starting height all the way, so the height in
        // the table is the one graded. From z = 3 at 6 m/s a ball needs about half a second to
        // reach him.
        ball->setUseGravity(i == 0);  // the low one rolls
        ball->setVelocity({0, 0, -6});
    }
    // All four must have been touched before the loop below dereferences the optionals; a timeout
    // ends the test here.
    ASSERT_GT(stepUntil(
                  [&] {
                      for (ProbeAI* ai : probes)
                          if (!ai->touch) return false;
                      return true;
                  },
                  120),
              0);
    // Compared as integers so that a failure prints the band values.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(*probes[i]->touch), static_cast<int>(cases[i].band)) << cases[i].height;
}

// Bands measured on the rig: each marker's height splits two bands, so a ball just above it grades higher.
TEST_F(PlayerTemplate, BandEdgesAreTheRigsMarkers) {
    BasePlayer* p = fieldPlayer();
    steps(30);
    struct Edge {
        const char* marker;
        TouchPoint below;
        TouchPoint above;
    };
    const Edge edges[] = {{BodyPaths::MIDDLE_POINT, TouchPoint::LOW, TouchPoint::MIDDLE},
                          {BodyPaths::HIGH_POINT, TouchPoint::MIDDLE, TouchPoint::HIGH},
                          {BodyPaths::TOP_POINT, TouchPoint::HIGH, TouchPoint::TOP}};
    for (const Edge& e : edges) {
        // The marker is looked up here, after start-up, so it has to be one that stays on the rig.
        Vector3 at = find(p, e.marker)->position();
        // A ball exactly at the marker still belongs to the lower band; one centimetre more moves
        // it up. At MIDDLE_POINT that means LOW, then MIDDLE.
        EXPECT_EQ(static_cast<int>(p->trigger->getTouchPoint(at)), static_cast<int>(e.below)) << e.marker;
        EXPECT_EQ(static_cast<int>(p->trigger->getTouchPoint(at + Vector3{0, 0.01f, 0})),
                  static_cast<int>(e.above))
            << e.marker;
    }
}

TEST_F(PlayerTemplate, BodyPartsSwitchTheColliderSets) {
    BasePlayer* p = fieldPlayer();
    steps(5);
    struct Set {
        std::optional<bool> bodyParts;  // none: as the template starts
        bool parts;
        bool kinematic;
    };
    // The untouched state comes first, then on, then off again, so the last row shows that
    // switching back restores the starting set.
    const Set sets[] = {{std::nullopt, false, false}, {true, true, true}, {false, false, false}};
    for (const Set& s : sets) {
        if (s.bodyParts) p->useBodyParts(*s.bodyParts);
        steps(1);
        for (const char* foot : {BodyPaths::FOOT_L, BodyPaths::FOOT_R})
            EXPECT_EQ(leg(p, foot)->gameObject()->activeSelf(), s.parts) << foot;
        EXPECT_EQ(p->upBodyCollider->enabled(), s.parts);
        EXPECT_EQ(p->downBodyCollider->enabled(), s.parts);
        // The root capsule is the inverse of the part colliders: exactly one of the two sets is
        // enabled at a time.
        EXPECT_EQ(p->rootCollider->enabled(), !s.parts);
        EXPECT_EQ(p->rig->isKinematic(), s.kinematic);
    }
}

// The wider capsule keeps team-mates apart; an opponent keeps the rig's.
TEST_F(PlayerTemplate, OnlyATeamMatesCapsuleIsWidened) {
    for (bool friendly : {true, false}) {
        // The first player stays in the world, so the second is placed 3 m away to keep their
        // capsules from pushing each other.
        BasePlayer* p = fieldPlayer({friendly ? 0.0f : 3.0f, 0, 0});
        p->setIsFriend(friendly);
        steps(3);
        EXPECT_FLOAT_EQ(p->rootCollider->radius(), friendly ? 0.5f : 0.25f) << friendly;
    }
}

TEST_F(PlayerTemplate, StaticModelStandsAsAWallPlayer) {
    LogLines log;
    engine::GameObject* model = buildStaticPlayerModel(world);
    steps(30);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(model->tag(), "wall");
    // He has the collider and tag of an obstacle but no player component, so code that looks for
    // an APlayer on him finds none.
    EXPECT_FALSE(model->getComponent<APlayer>());
    EXPECT_TRUE(model->getComponent<engine::Collider>());
    EXPECT_NEAR(model->transform()->position().y, 0, 0.03f);
}

}  // namespace
