// A league kick from end to end in the game's own world: the match-start command loads "KickScene" for
// the current career's next fixture, the free kicker hands the shot to the player, scripted shot data
// (as the drag and the tap would leave it) launches the ball, the referee decides the kick and the league
// handler books it in the match in progress; its end screen leads to the next chance.
#include <gtest/gtest.h>

#include "career/SeasonFixture.h"
#include "content/KickShot.h"
#include "content/Scenes.h"
#include "content/ScriptedKickShot.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "core/SceneNames.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "kick/HandleEndOfLeagueKick.h"
#include "kick/InitMatchCommands.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelDataGenerator.h"
#include "ui/match/KickEndView.h"
#include "ui/match/ReviveCDView.h"

using engine::Vector3;

namespace {

class LeagueKick : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        KickSession::resetStatics();
        resetLevelGenStatics();
        LevelConfProxy::reset();
        Randomor::resetTable();
        engine::Screen::reset();
        ASSERT_TRUE(GamePhysics::setUp());
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerScenes(world);
    }
    void TearDown() override {
        GamePhysics::tearDown();
        KickSession::resetStatics();
        resetLevelGenStatics();
        SeasonFixture::TearDown();
    }

    bool runUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            world.step();
            if (condition()) return true;
        }
        return false;
    }

    engine::World world;
};

TEST_F(LeagueKick, TheRefereeDecidesAScriptedShotAndTheLeagueHandlerBooksIt) {
    startCareer(5);
    std::optional<K4RAgainstVO> fixture = sim().getNextEnableMatch(true);
    ASSERT_TRUE(fixture);
    LevelDataGenerator::force(KickShot::levelData());
    InitLeagueMatchCommand().excute(*fixture, {});
    world.runFrames(4);  // loaded, built, the free kicker waiting for the player
    ASSERT_EQ(world.activeScene(), SceneNames::KICK_SCENE);
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    ASSERT_NE(match, nullptr);
    ASSERT_EQ(match->kicks.size(), 1u);
    KickSession* session = KickSession::instance();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->lastAction, ShootType::FREE_KICK);

    // Lifted over the wall inside the near post.
    ScriptedKickShot::takeShot(ScriptedKickShot::TARGET, ScriptedKickShot::POWER, ScriptedKickShot::TOUCH);
    // He runs up from his spot 3.5 m behind the ball and strikes at the boot's contact.
    ASSERT_TRUE(runUntil([&] { return session->shootedNum > 0; }, 180)) << "the free kicker did not strike";
    ASSERT_TRUE(runUntil([&] { return session->isEnd; }, 60 * 15)) << "the referee did not end the kick";
    world.step();
    ASSERT_NE(HandleEndOfLeagueKick::instance(), nullptr);
    const bool won = session->isWin();
    EXPECT_TRUE(won) << "the shot's flight has changed: it no longer scores";
    ASSERT_EQ(match->isWinArr, std::vector<bool>{won});
    EXPECT_EQ(match->goals(), won ? 1 : 0);
    EXPECT_EQ(match->assist(), 0);  // the striker's own goal

    ASSERT_TRUE(runUntil(
        [&] { return world.findObjectOfType<KickEndView>() || world.findObjectOfType<ReviveCDView>(); },
        120));
    // A miss: the revive ring runs out.
    ASSERT_TRUE(runUntil([&] { return world.findObjectOfType<KickEndView>() != nullptr; }, 240));
    world.findObjectOfType<KickEndView>()->onContinue();
    world.runFrames(3);
    EXPECT_EQ(match->usedChances(), 1);
    EXPECT_EQ(match->kicks.size(), 2u);  // the next chance's kick, built
    ASSERT_NE(KickSession::instance(), nullptr);
    EXPECT_FALSE(KickSession::instance()->isEnd);
}

}  // namespace
