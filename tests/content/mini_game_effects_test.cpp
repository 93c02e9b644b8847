// The kick scene's two small effects as the game builds them: a hit coin of the coin set bursts into loose
// coins that fly apart over the pitch and are switched off once they lie still, and a won kick shows the goal
// effect once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "career/K4RSideModeRuns.h"
#include "content/TargetTemplates.h"
#include "core/Layers.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kick/DoorBullEye.h"
#include "kick/KickFlowTest.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "services/GraphicQuality.h"
#include "support/KickSceneFixture.h"
#include "support/TestSupport.h"
#include "ui/match/KickEffects.h"

namespace {

// A settings store of its own, for the graphics grade.
class CoinBurst : public KickSceneTest {
protected:
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());
        KickSceneTest::SetUp();
        engine::Random::InitState(2027);  // the burst's kicks
        K4RKickCoinMatch::create();
    }
    // The coin set hung in the goal, and the burst of its top-left coin once hit.
    CoinBlastEffect* hitCoin() {
        engine::GameObject* set = world.instantiate(kDoorCoinsTemplate);
        world.runFrames(2);
        auto* coin = set->transform()->child(0)->gameObject()->getComponent<DoorBullEyeForArcade>();
        coinAt = coin->transform()->position();
        coin->onHitted();
        world.runFrames(2);  // made, started, then kicked in the next physics step
        return world.findObjectOfType<CoinBlastEffect>();
    }
    engine::Vector3 coinAt;
    platform::test::TempDir dir;
};

TEST_F(CoinBurst, AHitCoinBurstsIntoLooseCoinsThatFlyApartAndGoOnceTheyLieStill) {
    CoinBlastEffect* burst = hitCoin();
    ASSERT_NE(burst, nullptr) << "the coin's hit effect is the burst";
    EXPECT_LT((burst->transform()->position() - coinAt).magnitude(), 1e-3f);
    ASSERT_EQ(burst->coins.size(), static_cast<std::size_t>(CoinBlastLook::COINS));
    const int ground = Layers::getLayerMask(Layers::GROUND);
    const int ballLayer = Layers::getLayerMask(Layers::BALL);
    for (auto& coin : burst->coins) {
        EXPECT_GT(coin->velocity().magnitude(), 0.5f);
        const int layer = coin->gameObject()->layer();
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(layer, ground)) << "they land on the pitch";
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(layer, ballLayer))
            << "they never deflect the ball";
    }
    // Near the effect's end (5 s), just after a sweep: every coin has come down on the pitch, and every one
    // lying still is switched off, most of them by now.
    world.runFrames(60 * 4 + 20);
    while ((burst->frame - 1) % CoinBlastEffect::SWEEP_EVERY != 0)
        world.runFrames(1);
    int off = 0;
    for (auto& coin : burst->coins) {
        ASSERT_TRUE(coin);
        const bool active = coin->gameObject()->activeSelf();
        off += !active;
        EXPECT_FALSE(active && coin->isSleeping()) << "a coin at rest is left on";
        EXPECT_GT(coin->transform()->position().y, -0.1f) << "on the pitch, not through it";
    }
    EXPECT_GE(off, CoinBlastLook::COINS / 2);
}

TEST_F(CoinBurst, TheLowestGradeBurstsIntoFewerCoins) {
    platform::SettingsStore::shared().setInt(GraphicQuality::PREFERENCE, GraphicQuality::LOW);
    CoinBlastEffect* burst = hitCoin();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->coins.size(), static_cast<std::size_t>(CoinBlastLook::COINS_LOW));
}

class GoalEffect : public KickFlowTest {};

TEST_F(GoalEffect, AWonKickShowsTheGoalEffectOnceInTheGoalMouth) {
    kick(freeKick());
    world->runFrames(5);
    EXPECT_EQ(world->find("GoalEffect"), nullptr);
    session().setIsWin(true);
    world->runFrames(5);
    std::vector<engine::GameObject*> shown;
    for (engine::Transform* t : world->rootTransforms())
        if (t->gameObject()->name() == "GoalEffect") shown.push_back(t->gameObject());
    ASSERT_EQ(shown.size(), 1u);
    const engine::Vector3 at = shown[0]->transform()->position();
    EXPECT_NEAR(at.z, GameConfig::doorPos.z, 1);
    EXPECT_LT(std::abs(at.x), GameConfig::doorWidth / 2);
    EXPECT_LT(at.y, GameConfig::doorHeight);
}

}  // namespace
