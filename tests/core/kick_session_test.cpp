/*
 * Takes a KickSession through marking, reset, revive, replacement and replay, and pins down which
 * state survives each. The fixture adds a session to a fresh World, and the tests run frames
 * either to move engine time on or to let a destroyed object go before they look again. Outcome
 * times are compared with the clock as read just before the mark. Some of the state is static,
 * such as isReplay and the permission to force a level, so it is reached without a session. The
 * last test needs no world and questions a plain KickLevelData.
 */
#include <gtest/gtest.h>

#include "core/KickLevelData.h"
#include "core/KickSession.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::Ref;
using engine::World;

namespace {

class KickSessionTest : public ::testing::Test {
protected:
    void SetUp() override { session = world.createObject("KickSession")->addComponent<KickSession>(); }

    World world;
    // Borrowed from the world and not usable once its object is destroyed; the tests that replace
    // or remove the session go on through instance() or a Ref.
    KickSession* session = nullptr;
};

TEST_F(KickSessionTest, FirstMarkingOfAnOutcomeKeepsItsTime) {
    world.runFrames(3);
    float lostAt = engine::Time::time();
    session->setIsLose(true);
    world.runFrames(3);
    // Marking an already lost kick again, three frames later, must not move loseTime, so the stamp
    // belongs to the first mark alone.
    session->setIsLose(true);
    EXPECT_FLOAT_EQ(session->loseTime, lostAt);

    float wonAt = engine::Time::time();
    // A win is accepted on a kick already marked lost: the two outcomes have separate flags and
    // times and do not exclude each other.
    session->setIsWin(true);
    EXPECT_FLOAT_EQ(session->winTime, wonAt);
    EXPECT_TRUE(session->isLose() && session->isWin());

    // Taking the mark back leaves the old time standing. It is revive() that puts loseTime back to
    // 0.
    session->setIsLose(false);
    EXPECT_FALSE(session->isLose());
    EXPECT_FLOAT_EQ(session->loseTime, lostAt);
}

TEST_F(KickSessionTest, ResetClearsTheShotButNotTheKick) {
    // The fields of the shot are first moved off their cleared values, so that one left out of
    // reset() shows up below.
    session->hitDoor = session->hitWall = session->hitPlayer = session->hitKeeper = true;
    session->dontCatchBall = session->choosedTouchPoint = session->touchedBigBall = true;
    session->powerAndDirSelected = session->usingHead = session->hitBullEyeForArcade = true;
    session->powerPercent = 0.8f;
    session->kickOutTime = 2;
    session->firstFreeKicDir = {1, 0, 1};
    session->waitToShootPlayer = world.createObject("header")->transform();
    session->usedSadAnis = {1, 2};
    session->usedFriendNumbers[9] = true;
    // From here on the values belong to the kick as a whole, and reset() has to leave them as they
    // are.
    session->setIsWin(true);
    session->shootedNum = 2;
    session->shootTime = 1.5f;
    session->lastAction = ShootType::DRIBBLE;

    session->reset();

    EXPECT_FALSE(session->hitSomthing());
    EXPECT_FALSE(session->dontCatchBall || session->choosedTouchPoint || session->touchedBigBall);
    EXPECT_FALSE(session->powerAndDirSelected || session->usingHead || session->hitBullEyeForArcade);
    // reset() ends with playing off, whereas revive() ends with it on.
    EXPECT_FALSE(session->playing());
    EXPECT_EQ(session->powerPercent, 0);
    EXPECT_EQ(session->kickOutTime, 0);
    EXPECT_EQ(session->firstFreeKicDir, engine::Vector3::zero);
    EXPECT_FALSE(session->waitToShootPlayer);
    EXPECT_TRUE(session->usedSadAnis.empty());
    EXPECT_TRUE(session->usedFriendNumbers.empty());

    EXPECT_TRUE(session->isWin());
    EXPECT_EQ(session->shootedNum, 2);
    EXPECT_EQ(session->shootTime, 1.5f);
    EXPECT_EQ(session->lastAction, ShootType::DRIBBLE);
}

TEST_F(KickSessionTest, ReviveResetsTheKickThenAnnouncesIt) {
    world.runFrames(2);
    session->setIsLose(true);
    session->isEnd = true;
    session->holded = true;
    session->passNum = 4;
    session->shootedNum = 1;
    session->playerControlTime = 1;
    session->hitPostNum = 2;
    session->reviveTime = 1;
    session->hitDoor = true;
    session->lastAction = ShootType::FREE_KICK;
    session->teamMates.emplace_back(world.createObject("kicker"));
    session->setPlaying(false);

    int raised = 0;
    // The checks run inside the handler to prove the order: by the time listeners are called the
    // state is already cleared and play is on again. Counting the calls guards against a handler
    // that is not reached, whose checks would then be skipped in silence.
    session->onReviveHandler.add([&] {
        ++raised;
        EXPECT_TRUE(session->playing());
        EXPECT_FALSE(session->isLose() || session->isEnd || session->holded || session->hitDoor);
        EXPECT_EQ(session->loseTime, 0);
        // The counters were set to 4, 1, 1 and 2, so any one of them left over makes the sum
        // non-zero.
        EXPECT_EQ(session->passNum + session->shootedNum + session->playerControlTime + session->hitPostNum,
                  0);
        EXPECT_EQ(session->lastAction, ShootType::NONE);
    });
    session->revive();

    EXPECT_EQ(raised, 1);
    // What outlives a revive: the count stays at the 1 written above, neither cleared nor raised
    // by revive() itself, and the team-mates stay listed.
    EXPECT_EQ(session->reviveTime, 1);
    EXPECT_EQ(session->teamMates.size(), 1u);
    // Marking the revived kick lost stamps a fresh time.
    world.step();
    // This counts as a first mark only because revive() cleared the lose flag; with the flag still
    // up, loseTime would stay at 0.
    session->setIsLose(true);
    EXPECT_FLOAT_EQ(session->loseTime, engine::Time::time());
}

TEST_F(KickSessionTest, TooManyPassFromTheFourth) {
    // Three passes are still allowed, so the limit lies between 3 and 4.
    session->passNum = 3;
    EXPECT_FALSE(session->tooManyPass());
    session->passNum = 4;
    EXPECT_TRUE(session->tooManyPass());
}

TEST_F(KickSessionTest, LifeIsClampedAndAnnounced) {
    int raised = 0;
    session->setLife(1);  // no handler yet: nothing to call
    session->onLifeChangeHander.add([&] { ++raised; });
    // Pairs of the life written and the life kept: 5 is cut to 3, -2 is raised to 0, and 2 passes
    // unchanged.
    const std::pair<int, int> cases[] = {{5, 3}, {-2, 0}, {2, 2}};
    for (auto [written, stored] : cases) {
        session->setLife(written);
        EXPECT_EQ(session->life(), stored) << written;
    }
    // One call for each of the three writes in the loop; the earlier setLife(1) came before the
    // handler was added.
    EXPECT_EQ(raised, 3);
    KickSession::resetLife();
    EXPECT_EQ(session->life(), KickSession::maxLife);
}

TEST_F(KickSessionTest, ANewSessionReplacesTheOldOneAndClearsOnlyItsOwnInstance) {
    EXPECT_EQ(KickSession::instance(), session);
    // A Ref can still be asked after the step whether the object is gone, which the raw session
    // pointer cannot.
    Ref<GameObject> oldObject = session->gameObject();
    KickSession* second = world.createObject("KickSession")->addComponent<KickSession>();
    // The newer session takes over as soon as it is added, before the step that removes the older
    // object.
    EXPECT_EQ(KickSession::instance(), second);
    world.step();
    EXPECT_FALSE(oldObject);
    // The old session's end must not clear instance(), which by now points to the second one.
    EXPECT_EQ(KickSession::instance(), second);
    engine::destroy(second->gameObject());
    world.step();
    EXPECT_EQ(KickSession::instance(), nullptr);
}

TEST_F(KickSessionTest, AReplayHasNoSession) {
    // The fixture's own session has to go first, or instance() would still return it below.
    engine::destroy(session->gameObject());
    world.step();
    // Set before the component is added, since instance() is checked straight afterwards with no
    // frame between.
    KickSession::isReplay = true;
    Ref<GameObject> replayObject = world.createObject("KickSession");
    replayObject->addComponent<KickSession>();
    EXPECT_EQ(KickSession::instance(), nullptr);
    world.step();
    EXPECT_FALSE(replayObject);
}

TEST_F(KickSessionTest, ForcedLevelAppliesOnlyWhileAllowed) {
    world.createObject("dev")->addComponent<KickSession>(101);
    EXPECT_EQ(KickSession::level(), 101);
    KickSession::canUseForceLevel = false;
    // With forcing switched off the 102 is ignored, and the level taken from the session before it
    // stays in force.
    world.createObject("dev")->addComponent<KickSession>(102);
    EXPECT_EQ(KickSession::level(), 101);
}

TEST(KickLevelDataTest, CameraAndKickKindPredicates) {
    KickLevelData d;
    // The kind of kick and the camera are separate questions: by default the kick is a corner but
    // the camera is not a corner camera.
    EXPECT_TRUE(d.isCornor() && d.isBallStatic() && !d.isCornorCam());
    const CamType cornerCams[] = {CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR, CamType::LEFT_SIDE_CORNOR,
                                  CamType::RIGHT_SIDE_CORNOR};
    for (CamType c : cornerCams) {
        d.camType = c;
        EXPECT_TRUE(d.isCornorCam() && !d.isSideCam()) << static_cast<int>(c);
    }
    // The two side-pass cameras count as neither kind, although their names contain the word side.
    const CamType others[] = {CamType::FORWARD, CamType::LEFT_SIDE_PASS, CamType::RIGHT_SIDE_PASS};
    for (CamType c : others) {
        d.camType = c;
        EXPECT_FALSE(d.isCornorCam() || d.isSideCam()) << static_cast<int>(c);
    }
    d.camType = CamType::RIGHT_SIDE;
    EXPECT_TRUE(d.isSideCam());

    d.kickType = KickType::FREEKICKCOP;
    // The joint predicate accepts the cop variant, while isFreeKick() keeps to the plain kind.
    EXPECT_TRUE(d.isFreeKickOrCopFreeKick() && d.isFreeKickCop() && !d.isFreeKick());
    d.kickType = KickType::SIDEPASS;
    EXPECT_TRUE(d.isFreeKickPass() && !d.isPass());
    d.shootType = ShootType::DRIBBLE;
    EXPECT_FALSE(d.isBallStatic());
}

}  // namespace
