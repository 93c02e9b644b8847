// The kick recorder: when it takes frames, what a recording holds, and the stamps of its events.
#include <gtest/gtest.h>

#include "RecorderScene.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "core/KickSound.h"
#include "levelgen/LevelDataGenerator.h"

namespace {

// The bodies are added before the recorder, so they are in the session's lists by its first step.
class Recorder : public RecorderScene {
protected:
    void SetUp() override {
        RecorderScene::SetUp();
        addBodies();
        addRecorder();
    }
};

TEST_F(Recorder, StartsAfterItsDelayAndSkipsItsFirstStep) {
    world.step();
    EXPECT_FALSE(recorder->isRecording());
    startRecording();
    // Allows the start to come two to four frames after the delay: with the delay as D, the time
    // must lie between D + 2/60 and D + 4/60.
    EXPECT_NEAR(engine::Time::time() - 2.0 / 60, K4RReplayRecorder::RECORD_DELAY + 1.0 / 60, 1.0 / 60);
    EXPECT_EQ(frames(), 0) << "the late step that starts the recording takes no frame";
    world.step();
    EXPECT_EQ(frames(), 1);
    world.runFrames(10);
    EXPECT_EQ(frames(), 11);
    // A sixtieth of a second is 16.67 milliseconds, stored as a whole number without its fraction.
    EXPECT_EQ(K4RReplayManager::recording->frames.back()->frameInteval, 16);
}

// Checks how long filming goes on once a kick is decided: 2 seconds give 120 more frames in the
// first two cases, and the first kick's 6 seconds give 360.
TEST_F(Recorder, FilmsOnForItsTimeAfterTheOutcome) {
    struct Case {
        KickGameMode mode;
        bool win;
        float seconds;
    };
    for (Case c : {Case{KickGameMode::LEAGUE, true, 2}, Case{KickGameMode::TUTO, false, 2},
                   Case{KickGameMode::FIRST_KICK, true, 6}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        KickSession::mode = c.mode;
        recorder->reStart();
        world.runFrames(5);
        session->setIsWin(false);
        session->setIsLose(false);
        world.runFrames(20);
        // Frames filmed before the outcome are taken off, so the check depends on the time after
        // it alone. The 600 steps below outlast the longest case.
        const int before = frames();
        if (c.win)
            session->setIsWin(true);
        else
            session->setIsLose(true);
        world.runFrames(60 * 10);
        EXPECT_EQ(frames() - before, static_cast<int>(c.seconds * 60))
            << "frames while under the time after it";
        session->setIsWin(false);
        session->setIsLose(false);
        // The session is shared by the cases, so its outcome times go back to zero. Left as they
        // are, they would count towards the next case.
        session->winTime = session->loseTime = 0;
    }
}

// Both limits drop what comes later and keep what came first. The events are stamped 0 to 149, so
// the last of the hundred kept has stamp 99.
TEST_F(Recorder, StopsAt901FramesAndKeeps100Events) {
    startRecording();
    for (int i = 0; i < 150; ++i)
        recorder->addEvent(K4RReplayEventData(K4RReplayEventData::SOUND, i, "kickBallSound", 1));
    // More steps than the frame limit, so the count stops because of the limit and not because the
    // test ends.
    world.runFrames(1000);
    EXPECT_EQ(frames(), 901);
    EXPECT_EQ(K4RReplayManager::recording->events.size(), 100u);
    EXPECT_EQ(K4RReplayManager::recording->events.back()->frame, 99);
}

// Each case changes one condition on a recorder that is otherwise free to film, then checks that
// thirty steps add no frame.
TEST_F(Recorder, TakesNoFrameWhileTheKickIsNotToBeFilmed) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"dart kick", [] { KickSession::mode = KickGameMode::DART_KICK; }},
        {"coin kick", [] { KickSession::mode = KickGameMode::COIN_KICK; }},
        {"ball not in play", [this] { session->setPlaying(false); }},
        {"rewind playing", [this] { session->isPlayingBack = true; }},
        {"free kick waiting", [this] { session->isWatingFreeKickControl = true; }},
        {"held by the rewind", [this] { recorder->recordStop = true; }},
    };
    startRecording();
    for (const Case& c : cases) {
        // The mode is put back here and the other conditions at the end of the loop, so one case
        // cannot hide the effect of the next.
        KickSession::mode = KickGameMode::LEAGUE;
        recorder->reStart();
        world.runFrames(5);
        c.set();
        const int before = frames();
        world.runFrames(30);
        EXPECT_EQ(frames(), before) << c.what;
        session->setPlaying(true);
        session->isPlayingBack = false;
        session->isWatingFreeKickControl = false;
        recorder->recordStop = false;
    }
}

TEST_F(Recorder, ARestartReplacesTheRecordingWithoutASkippedStep) {
    startRecording();
    world.runFrames(30);
    session->setIsLose(true);
    world.runFrames(200);
    // Holding the old recording shows that the restart makes a new object. It also allows a check
    // that nothing is added to the old one afterwards.
    const std::shared_ptr<K4RReplayData> old = K4RReplayManager::recording;
    const int oldFrames = old->frameCount();
    // Set so that the restart can be seen to lift it.
    recorder->recordStop = true;
    recorder->reStart();
    EXPECT_FALSE(recorder->recordStop);
    session->setIsLose(false);
    world.step();
    EXPECT_EQ(K4RReplayManager::recording, old) << "the new recording starts after the delay";
    ASSERT_TRUE(runUntil([&] { return K4RReplayManager::recording != old; }, 10));
    // The very first start gives 0 frames at this point, because its first step is skipped. A
    // restart has no such step.
    EXPECT_EQ(K4RReplayManager::recording->frameCount(), 1) << "the step that restarts it takes its frame";
    EXPECT_EQ(old->frameCount(), oldFrames) << "the old recording is left as it was";
    session->setIsWin(true);
    world.runFrames(3);
    // The loss was noted in the old recording. A new one has to accept an outcome again, or this
    // win would be dropped as a second one.
    EXPECT_EQ(K4RReplayManager::recording->events.size(), 1u) << "the new attempt has its own outcome";
}

TEST_F(Recorder, TheRecordHoldsTheKicksSetUpAndLooks) {
    KickSession::mode = KickGameMode::TUTO;
    // Level data has to exist before the recording starts, as its camera type and ground are
    // copied from there.
    KickSession::setLevel(100);
    // In order: skin, hair style, hair colour, beard, shoes and number, with the last value left
    // empty. Most values differ within a body, so a field filed under the wrong list shows up.
    looks[session->teamMates[0].get()] = {2, 3, 1, 4, 5, 7, {}};
    looks[session->teamMates[1].get()] = {1, 0, 2, 0, 6, 10, {}};
    looks[session->enemeys[0].get()] = {3, 8, 0, 2, 1, 5, {}};
    looks[keeper] = {4, 5, 2, 1, {}, {}, {}};
    // Mirrors the keeper's model before filming, which should come out as a scale of -1 in his
    // frame data.
    keeper->transform()->child(0)->setLocalScale({-1, 1, 1});
    startRecording();
    world.step();
    const K4RReplayData& d = *K4RReplayManager::recording;
    EXPECT_TRUE(d.haveKeepr);
    EXPECT_EQ(d.kit1, 16);
    EXPECT_EQ(d.kit2, 24);
    EXPECT_EQ(d.slot, 0);
    ASSERT_TRUE(LevelDataGenerator::data());
    EXPECT_EQ(d.camType, LevelDataGenerator::data()->camType);
    EXPECT_EQ(d.groundID, LevelDataGenerator::data()->groundID);
    EXPECT_EQ(d.camPos, camera->transform()->position());
    // The screen size set by the fixture gives about 1.78.
    EXPECT_EQ(d.whRatio, 1600.0f / 900.0f);
    // Entries follow the order of the session's team-mates, so index 0 is the same player in each
    // of these lists.
    EXPECT_EQ(d.skinsFriend, (std::vector<int>{2, 1}));
    EXPECT_EQ(d.hairsFriend, (std::vector<int>{3, 0}));
    EXPECT_EQ(d.hairsColorFriend, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.beardFriend, (std::vector<int>{4, 0}));
    EXPECT_EQ(d.shoesColorFriend, (std::vector<int>{5, 6}));
    EXPECT_EQ(d.numbersFriend, (std::vector<int>{7, 10}));
    EXPECT_EQ(d.numbersEnemey, std::vector<int>{5});
    EXPECT_EQ(d.hairsEnemey, std::vector<int>{8});
    EXPECT_EQ(d.keeperSkin, 4);
    EXPECT_EQ(d.keeperHairStyle, 5);
    EXPECT_EQ(d.keeperHairColor, 2);
    EXPECT_EQ(d.keeperBeardStyle, 1);
    // This kick has no bull's-eye, and a zero position is how the recording says so.
    EXPECT_EQ(d.bullEyePos, (engine::Vector3{0, 0, 0}));

    const K4RReaplayFrameData& f = *d.frames[0];
    ASSERT_TRUE(f.keeperData && f.ballData);
    EXPECT_EQ(f.keeperData->scaleX, -1);
    EXPECT_EQ(f.keeperData->bonesPosArr->size(), static_cast<std::size_t>(K4RReplayObjectData::BONE_NUM));
    EXPECT_EQ(f.ballData->pos, ball->transform()->position());
    // The ball and the wall player are stored as a single pose. Keeper and field players carry a
    // full set of bones.
    EXPECT_FALSE(f.ballData->bonesPosArr);
    ASSERT_EQ(f.friendsData.size(), 2u);
    EXPECT_EQ(f.friendsData[1].pos, session->teamMates[1]->transform()->position());
    EXPECT_EQ(f.friendsData[0].bonesRotArr->size(), static_cast<std::size_t>(K4RReplayObjectData::BONE_NUM));
    EXPECT_EQ(f.enemeysData.size(), 1u);
    ASSERT_EQ(f.wallsData.size(), 1u);
    EXPECT_FALSE(f.wallsData[0].bonesPosArr);
    EXPECT_EQ(f.wallsData[0].scaleX, 1);
}

// Frames live in memory of their recording's own: a body gone from the scene keeps its last pose there,
// and a frame still held elsewhere (a save's snapshot) reads whole after the recording and the recorder
// are gone.
TEST_F(Recorder, AGoneBodyKeepsItsLastPoseInFramesThatOutliveTheirRecorder) {
    startRecording();
    world.runFrames(3);
    // The third frame, the last one taken while the opponent still exists.
    const K4RReplayData::FramePtr last = K4RReplayManager::recording->frames.back();
    world.destroyImmediate(session->enemeys[0].get());
    world.runFrames(2);
    // Copies the pointers and not the frames. Once the recorder and its recording are dropped
    // below, these pointers are what keeps the frames' memory alive.
    const std::vector<K4RReplayData::FramePtr> held = K4RReplayManager::recording->frames;
    world.destroyImmediate(recorder->gameObject());
    K4RReplayManager::recording = std::make_shared<K4RReplayData>();

    ASSERT_EQ(held.size(), 5u);
    const K4RReplayObjectData& was = last->enemeysData.at(0);
    // Indexes 3 and 4 were filmed after the opponent was destroyed. His entry must still be there,
    // with position, rotation and bones as in the third frame.
    for (std::size_t i = 3; i < held.size(); ++i) {
        const K4RReplayObjectData& kept = held[i]->enemeysData.at(0);
        EXPECT_EQ(kept.pos, was.pos);
        EXPECT_EQ(kept.rotation, was.rotation);
        ASSERT_TRUE(kept.bonesPosArr && kept.bonesRotArr);
        EXPECT_EQ(*kept.bonesPosArr, *was.bonesPosArr);
        EXPECT_EQ(*kept.bonesRotArr, *was.bonesRotArr);
    }
    // A frame from before the removal is read as well, to cover bones of bodies that were never
    // removed.
    EXPECT_EQ(held[0]->friendsData.at(1).bonesRotArr->size(),
              static_cast<std::size_t>(K4RReplayObjectData::BONE_NUM));
}

TEST_F(Recorder, ACareerMatchRecordsItsKitsAndSlot) {
    KickSession::mode = KickGameMode::LEAGUE;
    K4RGlobalStatusVO career;
    // Slot and kits are given values that differ from those of a kick outside a career, which are
    // slot 0 and kits 16 and 24. All of it is in place before the recording starts and copies it.
    career.saveSlotID = 2;
    K4RGlobalCookie::setCurrentLeagueData(career);
    K4RAgainstVO fixture;
    fixture.team1 = 1;
    fixture.team2 = 2;
    K4RLeagueMatch& match = K4RLeagueMatch::create(fixture, {}, 0);
    match.myKit = 7;
    match.enemeyKit = 11;
    // The keeper's body stays in the scene, but the recorder goes by this reference, so the
    // recording has no keeper.
    objects->keeper = nullptr;
    startRecording();
    world.step();
    const K4RReplayData& d = *K4RReplayManager::recording;
    EXPECT_EQ(d.kit1, 7);
    EXPECT_EQ(d.kit2, 11);
    EXPECT_EQ(d.slot, 2);
    EXPECT_FALSE(d.haveKeepr);
    EXPECT_FALSE(d.frames[0]->keeperData);
}

// Sounds and ball effects are stamped with the last frame taken, which is the frame count less
// one. A win goes further back, to the count less five.
TEST_F(Recorder, EventsCarryTheFrameTheyBelongTo) {
    startRecording();
    KickSound::playSound(SoundManager::kickBallSound, 0.8f);  // before the first frame
    world.runFrames(3);
    KickSound::playSound(SoundManager::groundHitBallSound, 0.4f);
    // The flag is picked up in the next step before that step's frame is added: three frames so
    // far, so stamp 2. The kick flag set after it finds four frames and gets 3.
    session->getBallEffect = true;
    world.step();
    session->kickBallEffect = true;
    world.runFrames(2);
    // The recorder clears both flags once it has noted them; otherwise each later step would add
    // the event again.
    EXPECT_FALSE(session->getBallEffect || session->kickBallEffect);
    // The holder is named before the win so that the scorer can be recorded, as his index among
    // the team-mates.
    session->setHoldingBallTeamMate(session->teamMates[1].get());
    session->setIsWin(true);
    world.runFrames(2);
    session->setIsLose(true);  // a later outcome adds nothing
    world.runFrames(2);
    std::vector<std::pair<int, int>> stamps;
    for (const auto& e : K4RReplayManager::recording->events)
        stamps.emplace_back(e->type, e->frame);
    // The sound played before any frame gets 0 - 1 = -1. Six frames exist when the win is noted,
    // so it gets 6 - 5 = 1 and is earlier than events listed before it.
    EXPECT_EQ(stamps, (std::vector<std::pair<int, int>>{{3, -1}, {3, 2}, {4, 2}, {5, 3}, {1, 1}}));
    EXPECT_EQ(K4RReplayManager::recording->goalMan, 1);
}

// A sound's event is kept with the recording's frames; it outlives them and the recorder, as a save's
// snapshot holding only the events would.
TEST_F(Recorder, ASoundEventOutlivesItsFramesAndRecorder) {
    startRecording();
    world.runFrames(2);
    KickSound::playSound(SoundManager::groundHitBallSound, 0.4f);
    // Holds the events alone and none of the frames, so the sound's name has to stay readable
    // through the event's own pointer.
    const std::vector<K4RReplayData::EventPtr> held = K4RReplayManager::recording->events;
    world.destroyImmediate(recorder->gameObject());
    K4RReplayManager::recording = std::make_shared<K4RReplayData>();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->sound, SoundManager::groundHitBallSound);
    EXPECT_EQ(held[0]->soundVol, 0.4f);
    // A plain copy must carry the name along as well.
    const K4RReplayEventData copy = *held[0];
    EXPECT_EQ(copy.sound, SoundManager::groundHitBallSound);
}

TEST_F(Recorder, ALateGoalStampsItsWinFiveFramesBack) {
    startRecording();
    world.runFrames(40);
    session->setIsWin(true);
    world.step();
    // Forty frames exist when the win is noted, which gives 35 and not 39, the last frame taken.
    EXPECT_EQ(K4RReplayManager::recording->events.back()->frame, 40 - 5);
    EXPECT_EQ(K4RReplayManager::recording->goalMan, -1) << "no team-mate held the ball";
}

}  // namespace
