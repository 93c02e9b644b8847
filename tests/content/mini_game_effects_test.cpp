// The kick scene's small effects as the game builds them: a hit coin of the coin set bursts into loose
// coins that fly apart over the pitch and are switched off once they lie still, a won kick shows the goal
// effect once, and the strike's burst (and the goal's) moves as tweens moved it each time it is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "career/K4RSideModeRuns.h"
#include "content/EffectTemplates.h"
#include "content/ShootEffect.h"
#include "content/TargetTemplates.h"
#include "content/Templates.h"
#include "controls/Shoot.h"
#include "core/Layers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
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

// The burst as it was made for every strike: a tween for each piece's swell and each sprite's fade, started
// with the burst.
class TweenedBurst : public engine::Component {
public:
    float duration = 0;
    float growth = 0;
    void start() override {
        for (engine::Transform* piece : transform()->children())
            engine::Tween::scale(piece, piece->localScale() * growth, duration)
                ->setEase(engine::Ease::OutQuad);
        for (engine::Transform* piece : transform()->children())
            engine::Tween::fade(piece->gameObject()->getComponent<engine::SpriteRenderer>(), 0, duration);
    }
};

enum class Moment { BetweenFrames, InAnUpdate, InAFixedUpdate };

// Shows the kept burst and makes a tweened one at the same moment of the frame, as a strike does.
class Strike : public engine::Component {
public:
    Moment moment = Moment::BetweenFrames;
    std::function<void()> show;
    void update() override { fire(Moment::InAnUpdate); }
    void fixedUpdate() override { fire(Moment::InAFixedUpdate); }
    void fire(Moment at) {
        if (show && at == moment) std::exchange(show, nullptr)();
    }
};

TEST(StrikeBurst, EachShowingOfTheKeptBurstMovesAsTweensMovedANewOneAndHidesItWhenTheyEnd) {
    const struct {
        const char* effect;
        Moment moment;
    } cases[] = {{Shoot::SHOOT_EFFECT, Moment::BetweenFrames},
                 {Shoot::SHOOT_EFFECT, Moment::InAnUpdate},
                 {Shoot::SHOOT_EFFECT, Moment::InAFixedUpdate},
                 {kGoalEffectTemplate, Moment::InAnUpdate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effect << " shown at moment " << static_cast<int>(c.moment));
        engine::World world;
        world.makeCurrent();
        registerTemplates(world);
        auto* strike = world.createObject("strike")->addComponent<Strike>();
        engine::GameObject* kept = world.instantiate(c.effect);
        kept->setActive(false);
        world.runFrames(3);
        for (int showing = 0; showing < 2; ++showing) {
            SCOPED_TRACE(testing::Message() << "showing " << showing + 1);
            engine::GameObject* tweened = world.instantiate(c.effect);
            auto* own = tweened->getComponent<ShootEffect>();
            own->setEnabled(false);
            strike->moment = c.moment;
            strike->show = [&] {
                kept->setActive(true);
                auto* tweens = tweened->addComponent<TweenedBurst>();
                tweens->duration = own->duration;
                tweens->growth = own->growth;
            };
            if (c.moment == Moment::BetweenFrames) strike->fire(Moment::BetweenFrames);
            bool tweening = false;
            for (int frame = 0; frame < 70; ++frame) {
                world.step();
                const std::size_t moving = engine::Tweens::of(world).activeCount();
                tweening = tweening || moving > 0;
                if (tweening) {
                    ASSERT_EQ(kept->activeSelf(), moving > 0)
                        << "hidden in the frame the tweens end, " << frame;
                }
                const auto& pieces = kept->transform()->children();
                const auto& others = tweened->transform()->children();
                ASSERT_EQ(pieces.size(), others.size());
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    ASSERT_EQ(pieces[i]->localScale(), others[i]->localScale()) << "frame " << frame;
                    ASSERT_EQ(pieces[i]->gameObject()->getComponent<engine::SpriteRenderer>()->color.a,
                              others[i]->gameObject()->getComponent<engine::SpriteRenderer>()->color.a)
                        << "frame " << frame;
                }
            }
            EXPECT_TRUE(tweening);
            EXPECT_FALSE(kept->activeSelf());
            engine::destroy(tweened);
        }
    }
}

}  // namespace
