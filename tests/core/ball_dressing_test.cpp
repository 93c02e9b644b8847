/*
 * Checks what accompanies the ball: its flat shadow, its trail, the bulging goal net with the
 * hidden ball that pushes it, and the relay that passes touches on to callbacks. The shadow and
 * trail follow the ball, session events and the replay's current frame, so those tests change one
 * of these and look at the result, stepping the world where needed. The net tests call `onHitNet`,
 * which decides whether a hit counts, or `simEffect`, which launches the hidden ball, without
 * waiting for a real collision.
 */
#include <gtest/gtest.h>

#include "content/BallTemplate.h"
#include "core/BallFakeShadow.h"
#include "core/BallTrail.h"
#include "core/HitTrigger.h"
#include "core/Layers.h"
#include "core/NetCloth.h"
#include "core/NetCollider.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "services/GraphicQuality.h"
#include "services/QualityComponents.h"
#include "support/KickSceneFixture.h"
#include "support/TestSupport.h"

using engine::Vector3;

namespace {

using BallDressing = KickSceneTest;

// The renderer sits on the separate `tail` object, so its state has to be checked apart from the
// ball's own mesh.
engine::TrailRenderer* trailOf(Ball& ball) {
    return ball.tail->getComponent<engine::TrailRenderer>();
}

// With real-time shadows the ball casts its own; at the lowest grade a flat one follows it.
TEST_F(BallDressing, ShadowLiesUnderTheBallShrinkingAsItRisesAndHidesWhileThePlayerAims) {
    EXPECT_TRUE(ball->getComponent<engine::MeshRenderer>()->castShadows);
    platform::test::TempDir dir;
    // The folder is moved before the shared store is reset, so the store used next works in the
    // temporary folder. The grade must be stored before the step in which the component acts on
    // it; afterwards both are reset so that the low grade does not carry over to other tests.
    platform::DataFolder::setRoot(dir.path());
    platform::SettingsStore::resetShared();
    platform::SettingsStore::shared().setInt(GraphicQuality::PREFERENCE, GraphicQuality::LOW);
    ball->gameObject()->addComponent<QualityForFakeBallShadow>()->shadowTemplate = kBallShadowTemplate;
    world.step();
    platform::SettingsStore::resetShared();
    platform::DataFolder::resetRoot();
    auto* shadow = world.findObjectOfType<BallFakeShadow>();
    ASSERT_NE(shadow, nullptr);
    struct Case {
        float height;
        float scale;
    };
    body->setKinematic(true);  // held where it is put
    // The scales fit 0.95 less 0.04 per metre of height: 5 m gives 0.75 and 10 m gives 0.55. At 30
    // m it is still 0.55, so the shadow stops shrinking there.
    for (Case c : {Case{BallTemplate::radius, 0.943f}, Case{5, 0.75f}, Case{10, 0.55f}, Case{30, 0.55f}}) {
        body->setPosition({2, c.height, 30});
        world.step();
        // The shadow takes x and z from the ball but keeps its own height of 0.016, just above the
        // ground.
        EXPECT_EQ(shadow->transform()->position(), (Vector3{2, 0.016f, 30})) << c.height;
        EXPECT_NEAR(shadow->transform()->localScale().x, c.scale, 1e-4f) << c.height;
    }
    session->onTouchBigBallStart.invoke();
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    session->onTouchBigBallEnd.invoke();
    EXPECT_TRUE(shadow->gameObject()->activeSelf());

    // A `Ref` reads as empty once its object is destroyed, where a raw pointer would dangle. The
    // shadow must go by itself after the ball, within two frames.
    engine::Ref<engine::GameObject> shadowObject = shadow->gameObject();
    engine::destroy(ball->gameObject());
    world.runFrames(2);
    EXPECT_FALSE(shadowObject);
}

TEST_F(BallDressing, TrailShowsFromTheShotAndHidesWithTheBall) {
    // Outside a replay the trail's replay rule removes itself.
    EXPECT_EQ(ball->tail->getComponent<BallTrail>(), nullptr);
    EXPECT_FALSE(trailOf(*ball)->enabled());
    shoot({0, BallTemplate::radius, 20}, {0, 3, 15});
    EXPECT_TRUE(trailOf(*ball)->enabled());
    ball->setVisible(false);
    EXPECT_FALSE(ball->getComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(trailOf(*ball)->enabled());
    ball->setVisible(true);
    EXPECT_TRUE(ball->getComponent<engine::MeshRenderer>()->enabled());
    // Switches off the trail alone; the ball stays visible.
    ball->setEnableTail(false);
    EXPECT_FALSE(trailOf(*ball)->enabled());
}

TEST_F(BallDressing, InAReplayTheTrailWaitsForTheFourthFrameOfPlayback) {
    // Must be set before the trail is added, because outside a replay the component removes
    // itself.
    KickSession::isReplay = true;
    ReplayLog* replay = record();
    engine::GameObject* tail = world.createObject("tail");
    auto* renderer = tail->addComponent<engine::TrailRenderer>();
    renderer->time = 0.4f;
    auto* trail = tail->addComponent<BallTrail>();
    trail->trail = renderer;
    // Frames count from 0, so the fourth is frame 3. Until then the trail's time is held at 0 as
    // well as its emission off, and `orgTime` keeps the 0.4 that is restored later.
    for (int frame = 0; frame < 5; ++frame) {
        replay->setCurrentFrame(frame);
        world.step();
        bool on = frame >= 3;
        EXPECT_EQ(renderer->emitting, on) << frame;
        EXPECT_FLOAT_EQ(renderer->time, on ? 0.4f : 0.0f) << frame;
    }
    EXPECT_FLOAT_EQ(trail->orgTime, 0.4f);
}

TEST_F(BallDressing, GoalNetBulgesOnlyForBallsThatMeetThePartFromInsideTheGoal) {
    struct Case {
        const char* what;
        int dex;
        Vector3 pos, vel;
        bool bulges;
    };
    // The back net needs a ball behind the line at z 40 and enough speed: 10 m/s bulges it, 0.4
    // does not. A side net goes by which side of it the ball is on, x 3.6 against 3.9, and bulges
    // even at z 39.5. The roof is the other way round: a ball landing on it counts, one rising
    // from inside does not.
    const Case cases[] = {
        {"back net", NetCollider::NET_TYPE_FRONT, {0, 1, 41.8f}, {0, 0, 10}, true},
        {"back net, ball too slow", NetCollider::NET_TYPE_FRONT, {0, 1, 41.8f}, {0, 0, 0.4f}, false},
        {"back net, ball before the line", NetCollider::NET_TYPE_FRONT, {0, 1, 39.8f}, {0, 0, 10}, false},
        {"left side from inside", NetCollider::NET_TYPE_SIDE_LEFT, {-3.6f, 1, 41}, {-5, 0, 5}, true},
        {"left side from outside", NetCollider::NET_TYPE_SIDE_LEFT, {-3.9f, 1, 41}, {5, 0, 5}, false},
        {"right side from inside", NetCollider::NET_TYPE_SIDE_RIGHT, {3.6f, 1, 39.5f}, {5, 0, 5}, true},
        {"right side from outside", NetCollider::NET_TYPE_SIDE_RIGHT, {3.9f, 1, 41}, {-5, 0, 5}, false},
        {"roof, landing on it", NetCollider::NET_TYPE_TOP, {0, 2.85f, 41}, {0, -5, 2}, true},
        {"roof, hit from inside", NetCollider::NET_TYPE_TOP, {0, 2.5f, 41}, {0, 5, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the hit of the previous row, which would otherwise still read as `hitted`.
        session->revive();
        body->setPosition(c.pos);
        body->setVelocity(c.vel);
        // No step runs before `onHitNet`, so the ball's own record of its velocity is filled in by
        // hand next to the body's.
        ball->ballVel = c.vel;
        net->onHitNet(c.dex);
        EXPECT_EQ(net->hitted(), c.bulges);
        EXPECT_EQ(net->cloths[static_cast<std::size_t>(c.dex)]->enabled(), c.bulges);
    }
}

TEST_F(BallDressing, HiddenBallTakesTheHitsDirectionAndShrinksAwayFasterForSlowBalls) {
    engine::Transform* sim = net->simBall->transform();
    // A low ball is lifted into the net; every ball goes in at least 3 m/s.
    net->simEffect({0, 0, 1}, NetCollider::NET_TYPE_FRONT, {0, BallTemplate::radius, 41.8f});
    EXPECT_TRUE(net->simBall->activeSelf());
    // Lifted from one radius above the ground to 0.3; the launch then adds 3 m/s upward to the 8
    // m/s into the net.
    EXPECT_EQ(sim->position(), (Vector3{0, 0.3f, 41.8f}));
    Vector3 v = net->simBallRig->velocity();
    EXPECT_NEAR(v.y, 3, 1e-4f);
    EXPECT_NEAR(v.z, 8, 1e-4f);
    // A second hit while the net still bulges comes in at half size.
    net->simEffect({0, 0, 1}, NetCollider::NET_TYPE_FRONT, {0, 1, 41.8f});
    EXPECT_LT(sim->localScale().x, 0.5f);
    // A slow ball's push shrinks to nothing well before the second is up.
    EXPECT_TRUE(runUntil([&] { return !net->simBall->activeSelf(); }, 40));
    // Back at its resting place with the hit cleared, so the next hit counts as a first one again.
    EXPECT_EQ(sim->position(), net->orgPos);
    EXPECT_FALSE(net->hitted());

    // The roof takes the ball's own direction.
    net->simEffect({0, -6, 0}, NetCollider::NET_TYPE_TOP, {0, 2.8f, 41});
    v = net->simBallRig->velocity();
    // Straight down at 8 m/s, without the upward part that the back net's launch has.
    EXPECT_NEAR(v.y, -8, 1e-4f);
    EXPECT_NEAR(v.z, 0, 1e-4f);
}

TEST_F(BallDressing, HitTriggerRelaysItsTouches) {
    engine::GameObject* target = world.createObject("target");
    target->transform()->setPosition({0, 1, 30});
    target->addComponent<engine::BoxCollider>()->setSize({2, 2, 0.2f});
    auto* relay = target->addComponent<HitTrigger>();
    int touches = 0;
    // The collision handed on is seen from the target, so its collider belongs to the ball.
    relay->onCollisionEnterHander = [&](const engine::Collision& c) {
        ++touches;
        EXPECT_EQ(c.collider->gameObject(), ball->gameObject());
    };
    world.step();
    shoot({0, 1, 27}, {0, 0, 15});
    world.runFrames(20);
    EXPECT_EQ(touches, 1);

    engine::GameObject* gate = world.createObject("gate");
    gate->transform()->setPosition({10, 1, 30});
    gate->setLayer(Layers::getLayerMask(Layers::BOUNDARY));
    auto* box = gate->addComponent<engine::BoxCollider>();
    // As a trigger the gate lets the ball pass through; one pass must report a single entry.
    box->setIsTrigger(true);
    int entries = 0;
    gate->addComponent<HitTrigger>()->onEnterTriggerHander = [&](engine::Collider&) { ++entries; };
    world.step();
    shoot({10, 1, 27}, {0, 0, 15});
    world.runFrames(20);
    EXPECT_EQ(entries, 1);
}

}  // namespace
