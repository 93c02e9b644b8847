// Playing a recording back: the rebuilt scene, one recorded frame per rendered frame, the end of a pass
// and the checks on what a recording from a file may hold.
#include <gtest/gtest.h>

#include "RecorderScene.h"
#include "ReplayFixtures.h"
#include "core/PlayerAct.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using replay_test::recording;

// Starts from the kick scene without live players, so the players found in these tests were
// rebuilt from the recording.
class Playback : public RecorderScene {
protected:
    void SetUp() override {
        RecorderScene::SetUp();
        KickSession::isReplay = true;
        // A bare object stands in for the effect, so a replayed event that asks for this template
        // finds one.
        world.registerTemplate(HandleReplayEventCommand::SHOOT_EFFECT,
                               [](engine::World& w) { return w.createObject("ShootEffect"); });
    }
    // A recorder to play that recording back from the next frame on.
    void play(std::shared_ptr<K4RReplayData> data) {
        // The recording is set before the recorder exists, and the link after it is added but
        // before the next step, which is when the recorder rebuilds the scene and opens the
        // screen.
        K4RReplayManager::recording = std::move(data);
        addRecorder();
        recorder->links.openReplayScreen = [this] { ++screens; };
    }
    engine::Vector3 ballAt() const { return ball->transform()->position(); }
    // For frames that have a ball; it reads the recording that is current at the time of the call.
    engine::Vector3 recordedBall(int frame) const {
        return K4RReplayManager::recording->frames[static_cast<std::size_t>(frame)]->ballData->pos;
    }
    int screens = 0;
};

TEST_F(Playback, RebuildsTheRecordedSceneFromItsFirstFrame) {
    auto data = recording(5);
    play(data);
    world.step();
    EXPECT_EQ(screens, 1);
    ASSERT_TRUE(recorder->keeperForReplay);
    ASSERT_EQ(recorder->friendsForReplay.size(), 1u);
    ASSERT_EQ(recorder->enemeysForReplay.size(), 1u);
    ASSERT_EQ(recorder->wallsForReplay.size(), 1u);
    // The ball is not rebuilt. Playback moves the scene's own ball, with its behaviour switched
    // off so that it does not act on its own.
    EXPECT_EQ(recorder->ballForReplay.get(), ball->transform());
    EXPECT_FALSE(ball->enabled());
    EXPECT_TRUE(ball->tail->activeSelf());
    EXPECT_TRUE(recorder->keeperForReplay->gameObject()->getComponent<APlayer>()->isKeeper);

    world.step();
    // Whatever could move a body by itself has to be gone or off: physics, its own behaviour and
    // its animator. Otherwise it would work against the recorded poses.
    for (engine::GameObject* rebuilt :
         {recorder->friendsForReplay[0]->gameObject(), recorder->enemeysForReplay[0]->gameObject()}) {
        EXPECT_FALSE(rebuilt->getComponent<engine::Rigidbody>()) << "no physics in a replay";
        for (engine::Collider* c : rebuilt->getComponentsInChildren<engine::Collider>(true))
            EXPECT_FALSE(c->enabled());
        EXPECT_FALSE(rebuilt->getComponent<BasePlayer>()->enabled());
        EXPECT_FALSE(rebuilt->getComponent<PlayerAct>()->aniControlBySpeed());
        EXPECT_FALSE(rebuilt->getComponentInChildren<AniControler>()->animator()->enabled());
    }
    EXPECT_TRUE(recorder->friendsForReplay[0]->gameObject()->getComponent<BasePlayer>()->isFriend());
    EXPECT_FALSE(recorder->enemeysForReplay[0]->gameObject()->getComponent<BasePlayer>()->isFriend());

    // Each body dressed from its entry of the look lists, the keeper from his own fields.
    ASSERT_EQ(dressed.size(), 3u);
    // The order is keeper, opponents, team-mates. The wall player is rebuilt but not dressed,
    // which is why four bodies give three entries. The expected values are those that recording()
    // puts into the look lists.
    EXPECT_EQ(dressed[0].first, recorder->keeperForReplay->gameObject());
    EXPECT_EQ(dressed[0].second.hairStyle, 2);
    EXPECT_EQ(dressed[1].first, recorder->enemeysForReplay[0]->gameObject());
    EXPECT_EQ(dressed[1].second.number, 5);
    EXPECT_EQ(dressed[1].second.beardStyle, 6);
    EXPECT_EQ(dressed[1].second.kit, 24);
    EXPECT_EQ(dressed[2].first, recorder->friendsForReplay[0]->gameObject());
    EXPECT_EQ(dressed[2].second.hairStyle, 3);
    EXPECT_EQ(dressed[2].second.shoes, 5);
    EXPECT_EQ(dressed[2].second.kit, 16);
}

TEST_F(Playback, TheFirstKickDressesItsOwnNumbersAndHair) {
    KickSession::mode = KickGameMode::FIRST_KICK;
    auto data = recording(3);
    // The frame is const and shared, so a copy is changed and put in its place. It ends up with
    // three opponents while the look lists still have one entry each.
    auto f = std::make_shared<K4RReaplayFrameData>(*data->frames[0]);
    f->enemeysData.push_back(f->enemeysData[0]);
    f->enemeysData.push_back(f->enemeysData[0]);
    data->frames[0] = f;
    // An empty list, as opposed to one that is too short: here even the first opponent must come
    // out without a beard value.
    data->beardEnemey.clear();
    play(data);
    world.step();
    std::vector<int> numbers;
    for (const auto& [dressedBody, l] : dressed) {
        if (dressedBody == recorder->friendsForReplay[0]->gameObject()) {
            // The recorded hair style is 3, so a 1 shows that this mode overrides the recording.
            EXPECT_EQ(l.hairStyle, 1);
        }
        for (std::size_t i = 0; i < recorder->enemeysForReplay.size(); ++i) {
            if (dressedBody != recorder->enemeysForReplay[i]->gameObject()) continue;
            // The recorded number 5 is not used for the first opponent, and the two without an
            // entry still get a number.
            numbers.push_back(*l.number);
            EXPECT_EQ(l.skin.has_value(), i == 0)
                << "look lists shorter than the bodies leave the template's";
            EXPECT_FALSE(l.beardStyle) << "a recording without beards leaves the template's";
        }
    }
    EXPECT_EQ(numbers, (std::vector<int>{4, 6, 8}));
}

// Fourteen steps over six frames make two whole passes and two frames of a third. With nobody
// listening for the end, frame 0 follows frame 5 without a pause or a repeat.
TEST_F(Playback, ShowsEachRecordedFrameOnceAndLoopsWithoutAListener) {
    play(recording(6));
    std::vector<int> shown;
    for (int i = 0; i < 14; ++i) {
        world.step();
        shown.push_back(recorder->renderFrame);
        ASSERT_EQ(ballAt(), recordedBall(recorder->renderFrame));
        const auto& mate =
            K4RReplayManager::recording->frames[static_cast<std::size_t>(recorder->renderFrame)]
                ->friendsData[0];
        ASSERT_EQ(recorder->friendsForReplay[0]->position(), mate.pos);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1}));
    // The recorded mirroring goes to the keeper's first child, the same place the recorder reads
    // it from.
    EXPECT_EQ(recorder->keeperForReplay->child(0)->localScale().x, -1);
}

TEST_F(Playback, HandsTheEndOfAPassToItsListenerAndRaisesTheFirstFrameTwice) {
    play(recording(4));
    int firsts = 0;
    int ends = 0;
    // The listeners are added before the first step, so they also hear what is raised while the
    // scene is rebuilt.
    recorder->onFirstFrame.add([&] { ++firsts; });
    recorder->onReachLastReplayFrame.add([&] { ++ends; });
    world.runFrames(4);
    EXPECT_EQ(firsts, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(recorder->currentFrame(), 3);
    world.runFrames(2);
    // The end came once in the fourth step, and each of the two further steps raises it again: 1 +
    // 2 = 3. A listener therefore has to cope with repeated calls.
    EXPECT_EQ(ends, 3) << "it stays on the last frame until its listener restarts it";
    // Takes effect at once, without a world step, and raises the first frame a third time.
    recorder->resetReplay();
    EXPECT_EQ(recorder->renderFrame, 0);
    EXPECT_EQ(firsts, 3);
}

TEST_F(Playback, SettingTheFrameShowsItAndPlaysItsEvents) {
    auto data = recording(12);
    play(data);
    world.step();
    // Paused so that the steps below cannot move the frame on. Sounds from the frames already
    // played are then cleared, leaving those of the calls under test.
    recorder->paused = true;
    world.step();
    sounds->played.clear();
    recorder->setCurrentFrame(4);
    EXPECT_EQ(ballAt(), recordedBall(4));
    EXPECT_EQ(recorder->renderFrame, 4);
    // Frame 4 holds a ground touch and, later in the list, the win.
    using Played = std::vector<std::pair<std::string, float>>;
    // With twelve frames the win is on 12 - 8 = 4, next to the sound fixed on frame 4. Events of
    // one frame play in list order.
    EXPECT_EQ(sounds->played, (Played{{"groundHitBallSound", 0.35f}, {"cheerSound2", 0.7f}}));
    recorder->setCurrentFrame(4);
    EXPECT_EQ(sounds->played.size(), 4u) << "a frame shown again plays its events again";
    world.runFrames(3);
    EXPECT_EQ(recorder->renderFrame, 4) << "paused";
}

// Without frames there is nothing to index, so stepping, asking for frame 0 and asking for a
// negative frame must all leave the scene as it is. The replay screen still opens once.
TEST_F(Playback, AnEmptyRecordingRebuildsAndShowsNothing) {
    play(std::make_shared<K4RReplayData>());
    world.runFrames(4);
    recorder->setCurrentFrame(0);
    recorder->setCurrentFrame(-1);
    EXPECT_TRUE(recorder->friendsForReplay.empty());
    EXPECT_FALSE(recorder->keeperForReplay);
    EXPECT_EQ(screens, 1);
}

// Frame 2 loses its mate, wall player and keeper but keeps its ball. The bodies exist already,
// since they are built from frame 0.
TEST_F(Playback, AFrameWithFewerBodiesLeavesTheOthersWhereTheyStand) {
    auto data = recording(4);
    auto f = std::make_shared<K4RReaplayFrameData>(*data->frames[2]);
    f->friendsData.clear();
    f->wallsData.clear();
    f->keeperData.reset();
    data->frames[2] = f;
    play(data);
    world.runFrames(2);
    EXPECT_EQ(recorder->renderFrame, 1);
    // Positions are taken while frame 1 is shown. The mate would have moved 0.3 along z in a full
    // frame 2, so an unchanged position shows that he was left alone, while the ball does move on.
    const engine::Vector3 mate = recorder->friendsForReplay[0]->position();
    const engine::Vector3 keeperAt = recorder->keeperForReplay->position();
    world.step();
    EXPECT_EQ(recorder->renderFrame, 2);
    EXPECT_EQ(recorder->friendsForReplay[0]->position(), mate);
    EXPECT_EQ(recorder->keeperForReplay->position(), keeperAt);
    EXPECT_EQ(ballAt(), recordedBall(2));
}

}  // namespace
