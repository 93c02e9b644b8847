// The coin burst of a hit target, on real Bullet: each coin kicked and spun at the start, fallen coins
// switched off at the sweep, and the burst dropped when a replay starts again; the goal effect made once.
#include <gtest/gtest.h>

#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "ui/match/KickEffects.h"

namespace {

// Builds small physics worlds in which a coin burst or a goal effect runs for counted frames, then
// checks what is left of it. The constructor fixes the random seed and adds the physics system
// before a test creates objects, so that kicks repeat from run to run and the rigid bodies have
// something to move them. Tests then step the world and read component state or look objects up by
// name.
class KickEffects : public ::testing::Test {
protected:
    KickEffects() {
        engine::Random::InitState(11);
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
    }
    CoinBlastEffect* burst(int n) {
        engine::GameObject* root = world.createObject("CoinBlast");
        root->transform()->setPosition({0, 0.5f, 0});
        for (int i = 0; i < n; ++i) {
            engine::GameObject* coin = world.createObject("coin");
            coin->transform()->setParent(root->transform(), false);
            coin->addComponent<engine::SphereCollider>();
            coin->addComponent<engine::Rigidbody>();
        }
        return root->addComponent<CoinBlastEffect>();
    }
    engine::World world;
};

TEST_F(KickEffects, EachCoinIsKickedAndFallenCoinsGoAtTheSweep) {
    CoinBlastEffect* effect = burst(3);
    world.runFrames(2);
    // An empty list would let both loops below pass without checking a coin, so the count is
    // asserted first.
    ASSERT_EQ(effect->coins.size(), 3u);
    for (auto& coin : effect->coins)
        EXPECT_GT(coin->velocity().magnitude(), 0.1f);
    world.runFrames(120);  // nothing below: they fall past -1
    for (auto& coin : effect->coins)
        EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(KickEffects, AReplayStartingAgainDropsTheBurst) {
    KickSession::mode = KickGameMode::REPLAY;
    auto* replay = world.createObject("K4RReplayManager")->addComponent<K4RReplayManager>();
    replay->setCurrentFrame(30);
    CoinBlastEffect* effect = burst(2);
    world.runFrames(2);
    ASSERT_NE(world.find("CoinBlast"), nullptr) << "the replay plays on";
    // Going from frame 30 back to 2 stands for the replay starting again, and one world frame must
    // be enough to remove the burst.
    replay->setCurrentFrame(2);
    world.runFrames(1);
    EXPECT_EQ(world.find("CoinBlast"), nullptr);
    (void)effect;
}

TEST_F(KickEffects, TheGoalEffectIsMadeOnceInTheFirstWonFrame) {
    // The effect is found by this string, so it must equal effectPath below.
    world.registerTemplate("prefabs/TestGoalEffect",
                           [](engine::World& w) { return w.createObject("GoalEffect"); });
    auto* session = world.createObject("KickSession")->addComponent<KickSession>();
    auto* show = world.createObject("Show")->addComponent<ShowEffectWhenGoal>();
    show->effectPath = "prefabs/TestGoalEffect";
    world.runFrames(3);
    EXPECT_EQ(world.find("GoalEffect"), nullptr);
    session->setIsWin(true);
    world.runFrames(3);
    EXPECT_NE(world.find("GoalEffect"), nullptr);
    // With the component switched off, later won frames have nothing left to make a second effect.
    EXPECT_FALSE(show->enabled());
}

}  // namespace
