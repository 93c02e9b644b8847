// The built-in replay of the first start, as committed: a whole replay file with the events the first-run
// camera cuts on, played in the kick scene to its end with the ball where the recording has it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameScenesTest.h"
#include "ai/field/SlideTrail.h"
#include "content/KickShot.h"
#include "content/Scenes.h"
#include "core/GameConfig.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayManager.h"
#include "core/Keeper.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/SceneNames.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "kick/InitBullEyeCommand.h"
#include "kick/cam/MontageCam.h"
#include "levelgen/LevelDataGenerator.h"
#include "looks/SetClothes.h"
#include "looks/SetNumber.h"
#include "looks/SetSkin.h"
#include "replay/K4RReplayCookie.h"
#include "ui/replay/ReplayUI.h"
#include "ui/replay/TutoReplayControler.h"

namespace {

// Empty when the asset cannot be loaded. A result may still come without data, so callers check
// both the optional and its data pointer. The string is built from iterators, which keeps zero
// bytes in the packed file.
std::optional<FullReplayData> builtIn() {
    std::optional<std::vector<std::uint8_t>> bytes =
        engine::Assets::loadBytes(TutoReplayControler::BUILT_IN_REPLAY);
    if (!bytes) return std::nullopt;
    return K4RReplayCookie::fromFileBytes(std::string(bytes->begin(), bytes->end()), "built-in replay");
}

using BuiltInReplay = GameScenesTest;

TEST_F(BuiltInReplay, IsAWholeReplayWithTheFirstRunCamerasEvents) {
    std::optional<FullReplayData> replay = builtIn();
    ASSERT_TRUE(replay && replay->data);
    EXPECT_GE(replay->data->frameCount(), 30);
    EXPECT_TRUE(TutoReplayControler::hasFirstRunEvents(*replay->data));
    EXPECT_GT(replay->data->goalFrame, 0);
}

// Loads the replay as the first run does and steps the world while comparing the scene's ball with
// the recorded one, until the last frame has been shown or three times the recording's length has
// passed.
TEST_F(BuiltInReplay, PlaysToItsEndInTheKickSceneWithTheRecordedBall) {
    std::optional<FullReplayData> replay = builtIn();
    ASSERT_TRUE(replay && replay->data);
    const std::shared_ptr<K4RReplayData> data = replay->data;
    // These statics have to be in place before the load, because the scene that comes up below is
    // a replay of whatever they hold at that time.
    KickSession::isReplay = true;
    KickSession::mode = KickGameMode::FIRST_KICK;
    K4RReplayManager::recording = data;
    K4RReplayManager::replayName = "0";
    world.loadScene(SceneNames::KICK_SCENE);
    // Playback is already under way after these frames, so the loop below takes the player's
    // position from the manager and does not assume it starts at 0.
    world.runFrames(2);
    ASSERT_TRUE(K4RReplayManager::instance());
    EXPECT_TRUE(world.findObjectOfType<ReplayUI>());
    EXPECT_TRUE(world.findObjectOfType<MontageCam>()) << "the first run's scripted camera films";
    const int n = data->frameCount();
    // Counts frames that go beyond the furthest one seen so far. Showing 0, 1, 3 and then 0 again
    // gives a count of 3 with the furthest at 3, so a replay that loops cannot inflate it.
    int shown = 0;
    int last = -1;
    // Each frame shows the recorded frame the player was at before it, then moves on.
    for (int frame = 0; frame < 3 * n && last < n - 1; ++frame) {
        // Fetched anew on each pass, so a manager that goes away during the replay fails the
        // assertion instead of leaving a stale pointer.
        const K4RReplayManager* manager = K4RReplayManager::instance();
        ASSERT_TRUE(manager && manager->ballForReplay);
        const int showing = manager->currentFrame();
        ASSERT_GE(showing, 0);
        ASSERT_LT(showing, n);
        world.step();
        const auto& ball = data->frames[static_cast<std::size_t>(showing)]->ballData;
        ASSERT_TRUE(ball);
        EXPECT_EQ(manager->ballForReplay->position(), ball->pos) << "frame " << showing;
        shown += showing > last;
        last = std::max(last, showing);
    }
    EXPECT_EQ(last, n - 1) << "the replay reaches its end";
    // Some recorded frames may be passed over, but a jump from the start to the end would not do.
    EXPECT_GT(shown, n / 2);
}

// A kick's looks go into its recording and dress the replay's rebuilt bodies.
TEST_F(BuiltInReplay, AReplaysBodiesWearTheRecordedLooks) {
    world.loadScene(kKickShotScene);
    world.runFrames(120);
    const KickSession* session = KickSession::instance();
    ASSERT_TRUE(session && !session->teamMates.empty());
    // The looks are copied out as plain numbers because the mates themselves do not outlast the
    // scene load further down.
    std::vector<int> skins;
    std::vector<int> numbers;
    for (const auto& mate : session->teamMates) {
        skins.push_back(mate->getComponentInChildren<SetSkin>(true)->currentSkin);
        numbers.push_back(mate->getComponentInChildren<SetNumber>(true)->currentNumber);
    }
    // This shared pointer keeps the kick's recording for the comparisons after the next load. The
    // static still points to it too, so the replay needs no further set-up than the flag.
    const std::shared_ptr<K4RReplayData> recorded = K4RReplayManager::recording;
    ASSERT_GT(recorded->frameCount(), 0);
    EXPECT_EQ(recorded->skinsFriend, skins);
    EXPECT_EQ(recorded->numbersFriend, numbers);

    KickSession::isReplay = true;
    world.loadScene(SceneNames::KICK_SCENE);
    world.runFrames(2);
    const K4RReplayManager* manager = K4RReplayManager::instance();
    ASSERT_TRUE(manager);
    // Stops the test before the indexed loop if a body was not rebuilt. Rebuilt mates stand in the
    // order of the recorded lists.
    ASSERT_EQ(manager->friendsForReplay.size(), skins.size());
    for (std::size_t i = 0; i < skins.size(); ++i) {
        engine::GameObject* body = manager->friendsForReplay[i]->gameObject();
        EXPECT_EQ(body->getComponentInChildren<SetSkin>(true)->currentSkin, skins[i]) << i;
        EXPECT_EQ(body->getComponentInChildren<SetNumber>(true)->currentNumber, numbers[i]) << i;
        // The kit is one value for the whole side, unlike skin and number, which are looked up by
        // index.
        EXPECT_EQ(body->getComponentInChildren<SetClothes>(true)->currentKit, recorded->kit1) << i;
    }
}

// What the kick scene lends a replay: the recorded bull's-eye stands again, a recorded knee slide lays its
// two trails under the replayed scorer's boots, and the rebuilt keeper's own behaviour stays off.
TEST_F(BuiltInReplay, AReplayPutsBackTheBullsEyeAndTheSlideTrailsAndHoldsItsKeeper) {
    std::optional<FullReplayData> replay = builtIn();
    ASSERT_TRUE(replay && replay->data);
    // A copy of the recording whose target and event list can be changed. The frames themselves
    // are shared with the original and stay untouched.
    auto data = std::make_shared<K4RReplayData>(*replay->data);
    ASSERT_TRUE(data->haveKeepr);
    // One to the side of the goal's position and 1.2 up, so the target cannot be taken for the
    // zero position of a recording without one.
    data->bullEyePos = GameConfig::doorPos + engine::Vector3{1.0f, 1.2f, 0.0f};
    // The slide is on recorded frame 3 and belongs to mate 0. The ten world frames below carry
    // playback past it.
    data->events.push_back(std::make_shared<const K4RReplayEventData>(K4RReplayEventData::slideTrail(3, 0)));
    KickSession::isReplay = true;
    KickSession::mode = KickGameMode::FIRST_KICK;
    K4RReplayManager::recording = data;
    world.loadScene(SceneNames::KICK_SCENE);
    world.runFrames(10);

    const ObjectsInScene* objects = ObjectsInScene::instance();
    ASSERT_TRUE(objects && objects->bullEye);
    // The target stands this far before the recorded point along z, so the expected position is
    // the recorded one less that offset.
    const engine::Vector3 inFront{0.0f, 0.0f, -InitBullEyeCommand::IN_FRONT};
    EXPECT_EQ(objects->bullEye->transform()->position(), data->bullEyePos + inFront);
    const K4RReplayManager* manager = K4RReplayManager::instance();
    ASSERT_TRUE(manager && manager->keeperForReplay && !manager->friendsForReplay.empty());
    const auto* keeper = manager->keeperForReplay->gameObject()->getComponent<Keeper>();
    ASSERT_TRUE(keeper);
    EXPECT_FALSE(keeper->enabled());
    std::vector<const engine::GameObject*> boots;
    // Trails that follow nothing are passed over; what counts is the boots being followed.
    for (const SlideTrail* trail : world.findObjectsOfType<SlideTrail>())
        if (trail->target) boots.push_back(trail->target.get());
    ASSERT_EQ(boots.size(), 2u);
    // Both boots have the same name, so comparing the objects is what shows that the trails are
    // not both on one foot.
    EXPECT_NE(boots[0], boots[1]);
    for (const engine::GameObject* boot : boots) {
        EXPECT_EQ(boot->name(), "ShoesBottom");
        EXPECT_TRUE(boot->transform()->isChildOf(manager->friendsForReplay[0].get()));
    }
}

}  // namespace
