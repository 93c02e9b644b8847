#include <gtest/gtest.h>

#include <optional>

#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "content/TargetTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "kick/Dartboard.h"
#include "kick/DealWithDiffrentMode.h"
#include "kick/DoorBullEye.h"
#include "kick/InitBullEyeCommand.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "support/KickSceneFixture.h"
#include "support/TestSupport.h"

using engine::Vector3;

namespace {

// The kick scene with its targets' templates, a dart and a coin run, and a settings store of its own.
class TargetsTest : public KickSceneTest {
protected:
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());
        KickSceneTest::SetUp();
        K4RKickDartMatch::create();
        K4RKickCoinMatch::create();
    }

    Dartboard* board(const char* path, Vector3 at) {
        engine::GameObject* go = world.instantiate(path);
        go->transform()->setPosition(at);
        world.runFrames(2);  // it listens from its second frame
        return go->getComponent<Dartboard>();
    }
    // The player has taken his shot: the kick's rules run from here.
    void playerShot(Vector3 from, Vector3 velocity) {
        world.runFrames(6);
        shoot(from, velocity);
    }

    platform::test::TempDir dir;
};

TEST(DartRings, PointsByDistanceFromTheCentre) {
    struct Case {
        float distance;
        int points;
    };
    for (const Case& c : {Case{0, 3}, {0.3f, 3}, {0.35f, 3}, {0.5f, 2}, {0.76f, 2}, {0.8f, 1}, {1.1f, 1}})
        EXPECT_EQ(Dartboard::pointsAt(c.distance, DartRings::THREE, DartRings::TWO), c.points) << c.distance;
}

// A ball on the upright board's face 0.3 m from its centre: 3 points, the chance given back, the kick won.
TEST_F(TargetsTest, ABullsEyeOnTheUprightBoardScoresThreeAndGivesTheChanceBack) {
    Dartboard* b = board(kDart1Template, {0, 0, 30});
    K4RKickDartMatch::instance()->usedChances = 4;
    int changes = 0;
    K4RKickDartMatch::instance()->onChangedHandler.add([&] { ++changes; });
    playerShot({0.3f, DartRings::UPRIGHT_CENTRE_HEIGHT, 28.8f}, {0, 0, 18});  // close: it hardly drops
    ASSERT_TRUE(runUntil([&] { return session->isWin() || session->isLose(); }, 120));
    EXPECT_TRUE(session->isWin());
    EXPECT_EQ(K4RKickDartMatch::instance()->points, 3);
    EXPECT_EQ(K4RKickDartMatch::instance()->usedChances, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(b->canHitBall);
    EXPECT_EQ(sounds->count(SoundManager::hitBullEye), 1);
    EXPECT_TRUE(b->p3Effect->activeSelf());
}

TEST_F(TargetsTest, OuterRingsOfTheUprightBoardScoreTwoAndOne) {
    for (auto [x, points] : {std::pair{0.5f, 2}, std::pair{0.9f, 1}}) {
        SCOPED_TRACE(x);
        session = world.createObject("next")->addComponent<KickSession>();
        K4RKickDartMatch::create();
        Dartboard* b = board(kDart1Template, {0, 0, 30});
        playerShot({x, DartRings::UPRIGHT_CENTRE_HEIGHT, 28.8f}, {0, 0, 18});
        ASSERT_TRUE(runUntil([&] { return session->isWin(); }, 120));
        EXPECT_EQ(K4RKickDartMatch::instance()->points, points);
        EXPECT_EQ(K4RKickDartMatch::instance()->usedChances, 0);
        world.destroy(b->gameObject());
    }
    EXPECT_EQ(sounds->count(SoundManager::tutoGoalSound), 2);
}

// A ball that goes by the board and on past it loses the kick; before the board is touched, nothing else
// does.
TEST_F(TargetsTest, ABallPassingTheUprightBoardLosesTheKick) {
    Dartboard* b = board(kDart1Template, {0, 0, 30});
    playerShot({3.5f, BallTemplate::radius, 12}, {0, 0, 0});
    world.runFrames(90);  // 1.5 s without a touch of the board: no loss
    EXPECT_FALSE(session->isLose());
    EXPECT_EQ(b->_hitTime, 0.0f);
    shoot({3.5f, 1.25f, 22}, {0, 0, 20}, {}, false);
    ASSERT_TRUE(runUntil([&] { return session->isLose(); }, 120));
    EXPECT_GE(ball->transform()->position().z, 30.5f);
    EXPECT_FALSE(session->isWin());
}

engine::Collision contactWith(engine::Collider* own, engine::Collider* ballCollider) {
    engine::Collision c;
    c.collider = ballCollider;
    c.contacts.push_back({{0, 1.25f, 29.97f}, Vector3::back, own, ballCollider, 0});
    return c;
}

// The frame first, then the face more than 0.05 s later: nothing scores, and the kick is lost 1 s on.
TEST_F(TargetsTest, TheFrameThenTheFaceTooLateScoresNothingAndLosesAfterASecond) {
    Dartboard* b = board(kDart1Template, {0, 0, 30});
    playerShot({0, 1, 10}, {0, 0, 0.1f});
    auto* ballCollider = ball->getComponent<engine::Collider>();
    auto* frame = b->transform()->find("board/frame")->gameObject()->getComponent<engine::Collider>();
    auto* face = b->transform()->find("board/face")->gameObject()->getComponent<engine::Collider>();
    b->onBoardCollision(contactWith(frame, ballCollider));
    EXPECT_GT(b->_hitTime, 0.0f);
    world.runFrames(6);  // 0.1 s
    b->onBoardCollision(contactWith(face, ballCollider));
    EXPECT_FALSE(b->_hittedBall);
    EXPECT_EQ(K4RKickDartMatch::instance()->points, 0);
    EXPECT_FALSE(session->isLose());
    world.runFrames(60);
    EXPECT_TRUE(session->isLose());
}

// A flat board loses the kick once the ball lands on the grass 0.35 s or more after the shot.
TEST_F(TargetsTest, TheFlatBoardLosesWhenTheBallLandsOnTheGrass) {
    board(kDart3Template, {0, 0, 30});
    playerShot({0, 5, 10}, {0, 0, 0});
    collision->lastHitGroundTime = session->shootTime + 0.2f;
    world.runFrames(2);
    EXPECT_FALSE(session->isLose());
    collision->lastHitGroundTime = session->shootTime + 0.4f;
    world.runFrames(2);
    EXPECT_TRUE(session->isLose());
}

TEST(BullEyeSpots, ThreeASideAtTheirHeightsAwayFromTheKeeperAndOnTopForAFreeKick) {
    for (bool left : {true, false}) {
        std::vector<Vector3> s = InitBullEyeCommand::spots(left);
        ASSERT_EQ(s.size(), 3u);
        const float heights[] = {0.55f, 1.394f, 2.238f};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(s[i].x, left ? -3.1f : 3.1f, 1e-4f);
            EXPECT_NEAR(s[i].y, heights[i], 1e-3f);
            EXPECT_FLOAT_EQ(s[i].z, 40.0f);
        }
    }
    for (float z : {12.0f, 18.5f, 25.0f, 31.0f}) {
        Vector3 ballPos{2, 0.11f, z};
        EXPECT_LT(InitBullEyeCommand::chooseSpot(ballPos, 0.4f, false).x, 0) << "keeper right: left side";
        EXPECT_GT(InitBullEyeCommand::chooseSpot(ballPos, -0.4f, false).x, 0) << "keeper left: right side";
        EXPECT_NEAR(InitBullEyeCommand::chooseSpot(ballPos, 0.4f, true).y, 2.238f, 1e-3f);
        EXPECT_NEAR(InitBullEyeCommand::chooseSpot(ballPos, std::nullopt, true).y, 2.238f, 1e-3f);
        // Without a keeper the side is drawn from the ball's place: the same place, the same spot.
        EXPECT_EQ(InitBullEyeCommand::chooseSpot(ballPos, std::nullopt, false),
                  InitBullEyeCommand::chooseSpot(ballPos, std::nullopt, false));
    }
}

// A goal through the bull's-eye counts it once; a ball coming back out through it does not.
TEST_F(TargetsTest, AGoalThroughTheBullsEyeCountsItAndABallComingOutDoesNot) {
    K4RLeagueMatch::create({}, {}, 0);
    objects->bullEyeTemplate = kBullEyeTemplate;
    InitBullEyeCommand::createBullEye({3.1f, 1.39f, 40});
    ASSERT_TRUE(objects->bullEye);
    EXPECT_NEAR(objects->bullEye->transform()->position().z, 39.85f, 1e-4f);
    engine::Ref<engine::GameObject> eye = objects->bullEye;
    world.runFrames(2);
    playerShot({-3.1f, 1.39f, 39.85f}, {0, 0, -10});  // out through a bull's-eye on the other side
    InitBullEyeCommand::createBullEye({-3.1f, 1.39f, 40});
    engine::Ref<engine::GameObject> outEye = objects->bullEye;
    world.runFrames(3);
    session->setIsWin(true);
    world.runFrames(20);
    EXPECT_TRUE(outEye);
    EXPECT_EQ(K4RLeagueMatch::instance()->coinKickNum, 0);

    shoot({3.1f, 1.39f, 38}, {0, 0, 12});
    ASSERT_TRUE(runUntil([&] { return !eye; }, 60));
    EXPECT_EQ(K4RLeagueMatch::instance()->coinKickNum, 1);
    EXPECT_EQ(sounds->count(SoundManager::hitBullEye), 1);
}

std::vector<engine::GameObject*> coinsOf(engine::GameObject* set) {
    std::vector<engine::GameObject*> out;
    out.reserve(static_cast<std::size_t>(set->transform()->childCount()));
    for (int i = 0; i < set->transform()->childCount(); ++i)
        out.push_back(set->transform()->child(i)->gameObject());
    return out;
}

// Coins hit earlier in the run stay hidden; once all are, one comes back. A hit is the run's.
TEST_F(TargetsTest, TheCoinSetHidesTheCoinsHitAndShowsOneWhenAllAre) {
    K4RKickCoinMatch& run = *K4RKickCoinMatch::instance();
    run.hittedList = {0, 2};
    engine::GameObject* set = world.instantiate(kDoorCoinsTemplate);
    world.runFrames(1);
    EXPECT_EQ(set->transform()->position(), door->transform()->position());
    std::vector<engine::GameObject*> coins = coinsOf(set);
    ASSERT_EQ(coins.size(), 6u);
    for (std::size_t i = 0; i < coins.size(); ++i)
        EXPECT_EQ(coins[i]->activeSelf(), i != 0 && i != 2) << i;

    auto* coin = coins[4]->getComponent<DoorBullEyeForArcade>();
    EXPECT_EQ(coin->dex, 4);
    coin->onHitted();
    EXPECT_EQ(run.hittedList, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(run.points, 1);
    EXPECT_TRUE(session->hitBullEyeForArcade);

    run.hittedList = {0, 1, 2, 3, 4, 5};
    engine::GameObject* again = world.instantiate(kDoorCoinsTemplate);
    world.runFrames(1);
    int shown = 0;
    for (engine::GameObject* c : coinsOf(again))
        shown += c->activeSelf();
    EXPECT_EQ(shown, 1);
}

// The dart kick hides the goal's scoring and puts a board up once the kick is built; the coin kick hangs
// its coins.
TEST_F(TargetsTest, TheModesPutTheirTargetsUp) {
    KickSession::mode = KickGameMode::DART_KICK;
    world.createObject("DealWithDiffrentMode")->addComponent<DealWithDiffrentMode>();
    world.runFrames(2);
    EXPECT_FALSE(door->transform()->find("goal")->gameObject()->activeSelf());
    EXPECT_FALSE(world.findObjectOfType<Dartboard>());  // waits for the kick's set-up
    KickSceneInit::instance()->inited = true;
    world.runFrames(2);
    EXPECT_TRUE(world.findObjectOfType<Dartboard>());
    EXPECT_TRUE(world.find("DartKickUI"));

    KickSession::mode = KickGameMode::COIN_KICK;
    world.createObject("DealWithDiffrentMode")->addComponent<DealWithDiffrentMode>();
    world.runFrames(2);
    EXPECT_TRUE(world.findObjectOfType<DoorCoins>());
    EXPECT_TRUE(world.find("CoinKickUI"));
}

}  // namespace
