// The kick scene's developer keys: gone outside developer mode; in it, F1 and F2 end the kick won or
// lost through the referee, and the up arrow plays a new kick.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KickFlowTest.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "kick/ReloadSceneWhenSpace.h"

namespace {

class DeveloperKeys : public KickFlowTest {
protected:
    // Keys from a script whose frame 1 is the next frame.
    void script(const std::string& text) {
        std::string error;
        auto input = engine::ScriptedInput::parse(text, error);
        ASSERT_TRUE(input) << error;
        world->addSystem(
            std::make_unique<engine::InputSystem>(std::make_unique<engine::ScriptedInput>(*input)));
    }
};

TEST_F(DeveloperKeys, OutsideDeveloperModeTheyRemoveThemselves) {
    kick(freeKick(), KickGameMode::LEAGUE);
    world->step();
    EXPECT_EQ(find<ReloadSceneWhenSpace>(), nullptr);
}

TEST_F(DeveloperKeys, F2EndsTheKickLostAndTheUpArrowPlaysANewKick) {
    world->setDeveloperMode(true);
    script("3 keydown F2\n4 keyup F2\n12 key UpArrow\n");
    kick(freeKick(), KickGameMode::TEST_LEAGUE);  // frames 1 and 2
    ASSERT_NE(find<ReloadSceneWhenSpace>(), nullptr);
    world->runFrames(2);
    EXPECT_TRUE(session().isEnd);
    EXPECT_TRUE(session().isLose());
    EXPECT_NE(world->find("HandeEndOfTestLeagueKick"), nullptr);
    loads.clear();
    world->runFrames(10);
    EXPECT_TRUE(loaded(SceneNames::KICK_SCENE));
    world->runFrames(2);
    EXPECT_FALSE(session().isEnd);
}

}  // namespace
