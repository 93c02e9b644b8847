// What each recorded event does when its frame is shown: sounds and volumes as the audio device hears
// them, the shot's flash, a team-mate's slide trail and the net; data from a file checked first.
#include <gtest/gtest.h>

#include "RecorderScene.h"
#include "career/TempDataFolder.h"
#include "content/SoundTemplate.h"
#include "core/NetCloth.h"
#include "engine/audio/AudioSystem.h"
#include "replay/HandleReplayEventCommand.h"
#include "services/SoundFixture.h"

namespace {

using Played = std::vector<std::pair<std::string, float>>;

// Runs a recorder in a scene whose sounds end in a recording audio device, so the tests compare
// what was really started, after the sound manager has had its say on clip and volume.
class ReplayEvents : public RecorderScene {
protected:
    void SetUp() override {
        dataFolder_ = std::make_unique<platform::test::TempDir>();
        // The root is moved before the base set-up, so anything the scene reads or stores there
        // uses the temporary folder.
        platform::DataFolder::setRoot(dataFolder_->path());
        RecorderScene::SetUp();
        world.destroy(sounds->gameObject());
        world.step();  // the scene's logging sound manager goes first: the first one stays the one
        auto owned = std::make_unique<RecordingAudioDevice>();
        // The audio system takes ownership in the next line, so this plain pointer is only good
        // while the world lives.
        device = owned.get();
        world.addSystem(std::make_unique<engine::AudioSystem>(std::move(owned)));
        world.instantiate(kSoundManagerTemplate);
        world.registerTemplate(HandleReplayEventCommand::SHOOT_EFFECT,
                               [](engine::World& w) { return w.createObject("ShootEffect"); });
        world.step();
        addRecorder();
    }

    // The clips and volumes one event starts, a frame apart from the next so that no pacing joins them.
    Played play(const K4RReplayEventData& e) {
        device->events.clear();
        recorder->handleEvent(e);
        world.runFrames(8);
        Played out;
        // Other audio events are dropped, and the order of starts is kept, so a case with two
        // clips also checks which comes first.
        for (const auto& info : device->events)
            if (info.event == engine::AudioEvent::Play) out.emplace_back(info.clip, info.volume);
        return out;
    }

    std::unique_ptr<platform::test::TempDir> dataFolder_;
    RecordingAudioDevice* device = nullptr;
};

TEST_F(ReplayEvents, EachCodePlaysItsSoundAtItsVolume) {
    struct Case {
        KickGameMode mode;
        K4RReplayEventData event;
        Played expected;
    };
    using E = K4RReplayEventData;
    // Code 1 depends on the mode, with another cheer and a goal sound outside the replay. Code 3
    // takes clip and volume from the event, but plays nothing for a clip such as cheerSound or
    // when none is named. Code 7 stays silent even with a clip given.
    const Case cases[] = {
        {KickGameMode::REPLAY, E(1, 0), {{"cheerSound2", 0.7f}}},
        {KickGameMode::FIRST_KICK, E(1, 0), {{"cheerSound", 0.7f}, {"goalSound", 0.5f}}},
        {KickGameMode::REPLAY, E(2, 0), {{"disappointSound", 0.55f}}},
        {KickGameMode::REPLAY, E(3, 0, "netHitBallSound", 0.25f), {{"netHitBallSound", 0.25f}}},
        {KickGameMode::REPLAY, E(3, 0, "keeperHitBallSound", 0.4f), {{"keeperHitBallSound", 0.4f}}},
        {KickGameMode::REPLAY, E(3, 0, "cheerSound", 1), {}},
        {KickGameMode::REPLAY, E(3, 0), {}},
        {KickGameMode::REPLAY, E(4, 0), {}},
        {KickGameMode::REPLAY, E(5, 0), {{"kickBallSound", 1}}},
        {KickGameMode::REPLAY, E(6, 0), {{"hitBullEye", 1}}},
        {KickGameMode::REPLAY, E(7, 0, "kickBallSound", 1), {}},
        {KickGameMode::REPLAY, E(8, 0), {}},
    };
    for (const Case& c : cases) {
        KickSession::mode = c.mode;
        EXPECT_EQ(play(c.event), c.expected) << "code " << c.event.type << " " << c.event.sound.value_or("");
    }
}

TEST_F(ReplayEvents, TheShotFlashesAtTheReplayedBallForAWhile) {
    recorder->ballForReplay = ball->transform();
    ball->transform()->setPosition({1, 0.2f, 18});
    recorder->handleEvent(K4RReplayEventData(K4RReplayEventData::KICK_EFFECT, 0));
    engine::GameObject* effect = world.find("ShootEffect");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->position(), (engine::Vector3{1, 0.2f, 18}));
    // Becomes false when the effect is destroyed, so it can still be asked after the plain pointer
    // has gone stale.
    engine::Ref<engine::GameObject> flash = effect;
    // At 60 frames a second 1.2 s is 72 frames, so the flash is still there after 70 and gone
    // after 75.
    world.runFrames(70);
    EXPECT_TRUE(flash);
    world.runFrames(5);
    EXPECT_FALSE(flash) << "gone 1.2 s later";
}

TEST_F(ReplayEvents, ASlideTrailGoesUnderBothShoesOfAReplayedTeamMateOnly) {
    std::vector<engine::GameObject*> shoes;
    // Stands in for the real trail and notes each shoe it is asked for, so the test can count
    // them.
    recorder->links.slideTrail = [&](engine::GameObject& shoe) { shoes.push_back(&shoe); };
    engine::GameObject* mate = buildFieldPlayer(world);
    recorder->friendsForReplay = {mate->transform()};
    // With one team-mate only index 0 is valid: -1 lies below the list, 1 is just past its end and
    // 1000 far outside.
    for (int player : {-1, 1, 1000})
        recorder->handleEvent(K4RReplayEventData(K4RReplayEventData::SLIDE, 0, player));
    EXPECT_TRUE(shoes.empty()) << "a team-mate the replay does not have";
    recorder->handleEvent(K4RReplayEventData(K4RReplayEventData::SLIDE, 0, 0));
    ASSERT_EQ(shoes.size(), 2u);
    EXPECT_EQ(shoes[0]->name(), "ShoesBottom");
    // Guards against one shoe being found twice, which the count alone would not show.
    EXPECT_NE(shoes[0], shoes[1]);
}

TEST_F(ReplayEvents, TheNetBulgesOnlyInAPartItHas) {
    auto bulging = [&] {
        int n = 0;
        // An entry may be null, so it is checked before it is asked whether it is enabled; each
        // enabled cloth adds one.
        for (const auto& cloth : net->cloths)
            n += cloth && cloth->enabled();
        return n;
    };
    // The points are the same as in the valid hit below, so only the part number can be why
    // nothing bulges.
    for (int dex : {-1, 4, 99})
        recorder->handleEvent(
            K4RReplayEventData(K4RReplayEventData::NET_HIT, 0, dex, {0, 1, 20}, {0, 1, 40.2f}));
    EXPECT_EQ(bulging(), 0);
    recorder->handleEvent(K4RReplayEventData(K4RReplayEventData::NET_HIT, 0, 1, {0, 1, 20}, {0, 1, 40.2f}));
    EXPECT_EQ(bulging(), 1);
}

}  // namespace
