// The keeper's states on his body under real Bullet: the home state's order of tests, the penalty
// keeper's guesses, the free-kick keeper's wait, the backward dive through a pause, a hand-over from inside
// a hand's contact, and the sad animations the posts leave room for.
#include <functional>
#include <set>
#include <string>

#include "ai/KeeperShots.h"
#include "ai/keeper/KeeperAIForFreeKick.h"
#include "ai/keeper/KeeperAIWhenGoal.h"
#include "ai/keeper/KeeperAIWhenLose.h"
#include "ai/keeper/KeeperPenaltyAI.h"
#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperSadAI.h"
#include "ai/keeper/KeeperWatchBallAI.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"
#include "core/KeeperHand.h"
#include "engine/core/Ref.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

namespace {

class KeeperStates : public KeeperShotsTest {
protected:
    void TearDown() override {
        LevelDataGenerator::clearForced();
        K4RGlobalCookie::clearCurrentLeagueData();
        KeeperShotsTest::TearDown();
    }

    // A shot from 15 m in front of him at a point 2.5 m to his right and 1.2 m up on the goal line.
    void shootPastHim() {
        const Vector3 from{0, BallTemplate::radius, 25};
        const float t = 15.0f / 22;
        Vector3 v{2.5f / t, 0, 15.0f / t};
        v.y = (1.2f - from.y - 0.5f * ball->realGravity() * t * t) / t;
        shoot(from, v);
    }

    const APlayer& player() const { return *keeper; }
    float sinceShot() const { return engine::Time::time() - session->shootTime; }
};

// The home state's order: a decided kick goes to the reactions before any save is looked at, a paused kick
// does nothing, and the reaction delay holds back a dive that would otherwise come.
TEST_F(KeeperStates, TheLoopTriesItsTestsInOrder) {
    struct Case {
        const char* name;
        std::function<void(KickSession&, Keeper&)> before;  // after the shot
        std::function<bool(const APlayer&)> expected;
        bool dives;
    };
    const Case cases[] = {
        {"open play", [](KickSession&, Keeper&) {},
         [](const APlayer& p) { return p.currentAIAs<KeeperFlyHorAI>() != nullptr; }, true},
        {"lost", [](KickSession& s, Keeper&) { s.setIsLose(true); },
         [](const APlayer& p) { return p.currentAIAs<KeeperAIWhenLose>() != nullptr; }, false},
        {"won", [](KickSession& s, Keeper&) { s.setIsWin(true); },
         [](const APlayer& p) { return p.currentAIAs<KeeperAIWhenGoal>() != nullptr; }, false},
        {"paused", [](KickSession& s, Keeper&) { s.setPlaying(false); },
         [](const APlayer& p) { return p.currentAIAs<KeeperAI>() != nullptr; }, false},
        {"still reacting", [](KickSession&, Keeper& k) { k.reactDelay = 5; },
         [](const APlayer& p) { return p.currentAIAs<KeeperAI>() != nullptr; }, false},
    };
    setKeeperDifficulty(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::InitState(5);
        session->revive();
        session->isFirstBallReady = true;
        freshKeeper({0, 0, 25});
        world.runFrames(2);
        shootPastHim();
        c.before(*session, *keeper);
        keeper->currentAIAs<KeeperAI>()->init();  // takes the delay as it now stands
        bool dived = false;
        for (int f = 0; f < 40; ++f) {
            world.step();
            dived = dived || player().currentAIAs<KeeperFlyHorAI>();
            if (f == 0 && !c.dives) {
                EXPECT_TRUE(c.expected(player()));
            }
        }
        EXPECT_EQ(dived, c.dives);
        if (c.dives) {
            EXPECT_TRUE(c.expected(player()));
        }
    }
}

// In the first league round of a career the penalty keeper always dives away from the shot, on the
// tutorial's scripted penalty always toward +x; later about half of them stay home with a slower reaction,
// the others guess either side.
TEST_F(KeeperStates, PenaltyKeeperGuesses) {
    KickSession::mode = KickGameMode::LEAGUE;
    LevelDataGenerator::force(KickLevelData{});  // a league penalty with no tutorial marker
    K4RGlobalStatusVO career;
    career.season = 0;
    career.round = 1;
    K4RGlobalCookie::setCurrentLeagueData(career);
    auto penalty = [&](Vector3 shootDir) {
        session->setPlaying(true);
        session->touchedBigBall = false;
        keeper->setAI<KeeperPenaltyAI>()->init();
        world.runFrames(3);
        EXPECT_TRUE(player().currentAIAs<KeeperPenaltyAI>()) << "he waits for the touch point";
        session->shootDir = shootDir;
        session->touchedBigBall = true;
        world.step();
    };
    constexpr float w = GameConfig::doorWidth;
    const struct {
        float shotX;
        float side;
    } firstRound[] = {{0.4f, -1}, {-0.4f, 1}, {0, 1}};
    for (const auto& c : firstRound) {
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            engine::Random::InitState(seed);
            penalty({c.shotX, 0, 1});
            const auto* dive = player().currentAIAs<KeeperFlyHorAI>();
            ASSERT_TRUE(dive) << c.shotX;
            const float x = (dive->targetPoint.pos.x - GameConfig::doorPos.x) * c.side;
            EXPECT_GE(x, w / 3.5f - 1e-4f);
            EXPECT_LE(x, w / 2 + 1e-4f);
            EXPECT_GE(dive->targetPoint.pos.y, 0.15f);
            EXPECT_LE(dive->targetPoint.pos.y, GameConfig::doorHeight);
            EXPECT_FLOAT_EQ(dive->targetPoint.reachTime, 0.5f);
        }
    }

    // The scripted level with the tutorial marker always sees him dive toward +x.
    KickLevelData scripted;
    scripted.tuto = 200;
    LevelDataGenerator::force(scripted);
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        penalty({0.4f, 0, 1});
        const auto* dive = player().currentAIAs<KeeperFlyHorAI>();
        ASSERT_TRUE(dive);
        EXPECT_GE(dive->targetPoint.pos.x - GameConfig::doorPos.x, w / 3.5f - 1e-4f);
    }
    LevelDataGenerator::force(KickLevelData{});

    career.round = 2;
    K4RGlobalCookie::setCurrentLeagueData(career);
    int home = 0;
    int left = 0;
    int right = 0;
    constexpr int kKicks = 200;
    for (std::uint64_t seed = 1; seed <= kKicks; ++seed) {
        engine::Random::InitState(seed);
        penalty({0.4f, 0, 1});
        if (const auto* stays = player().currentAIAs<KeeperAI>()) {
            ++home;
            EXPECT_GE(stays->reactScale, 1.1f);
            EXPECT_LE(stays->reactScale, 1.6f);
        } else {
            const auto* dive = player().currentAIAs<KeeperFlyHorAI>();
            ASSERT_TRUE(dive);
            (dive->targetPoint.pos.x < GameConfig::doorPos.x ? left : right) += 1;
        }
    }
    EXPECT_NEAR(home, kKicks / 2, kKicks / 10);
    EXPECT_NEAR(left, right, kKicks / 8);
}

// The free-kick keeper's wait is drawn once for the shot: he acts at one moment inside the wait's range,
// spread over it from kick to kick, and never goes back to waiting.
TEST_F(KeeperStates, FreeKickWaitIsDrawnOncePerShot) {
    setKeeperDifficulty(3);
    for (const float touchX : {0.0f, 1.0f}) {
        SCOPED_TRACE(touchX);
        // 1.5 x (0.07..0.15) + (0.05..0.17), and up to 0.4 s more for a touch at the ball's side.
        const float lo = 1.5f * 0.07f + 0.05f + 0.4f * touchX;
        const float hi = 1.5f * 0.15f + 0.17f + 0.4f * touchX;
        float first = 10;
        float last = 0;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            engine::Random::InitState(seed);
            session->revive();
            session->isFirstBallReady = true;
            freshKeeper({0, 0, 10});
            keeper->reactDelay = DifficultyUtil::getKeeperReactTime();
            auto* fk = keeper->setAI<KeeperAIForFreeKick>();
            fk->getStandPoint(0);
            fk->init();
            world.runFrames(2);
            shoot({0, BallTemplate::radius, 10}, {0, 0, 3});
            session->touchPoint = {touchX, 0};
            float acted = -1;
            bool waitedAgain = false;
            for (int f = 0; f < 60 && player().currentAIAs<KeeperAIForFreeKick>(); ++f) {
                world.step();
                const bool waits = fk->checkNeedReact();
                if (!waits && acted < 0) acted = sinceShot();
                waitedAgain = waitedAgain || (waits && acted >= 0);
            }
            EXPECT_FALSE(waitedAgain) << seed;
            EXPECT_GE(acted, lo - 1e-4f) << seed;
            EXPECT_LE(acted, hi + 1.0f / 60 + 1e-4f) << seed;
            first = std::min(first, acted);
            last = std::max(last, acted);
        }
        EXPECT_GT(last - first, 0.4f * (hi - lo)) << "the wait keeps the spread of its draws";
    }
}

// A pause during the backward dive's fall holds its end check; once play goes on he gets up.
TEST_F(KeeperStates, BackwardDiveGetsUpAfterAPause) {
    session->setPlaying(true);
    auto* back = keeper->setAI<KeeperFlyBackAI>();
    BallDropPoint over;
    over.pos = keeperPos() + Vector3{0.3f, 2.8f, 0.6f};
    over.reachTime = 0.5f;
    over.normal = Vector3::back;
    back->targetPoint = over;
    back->init();
    world.runFrames(20);
    session->setPlaying(false);
    world.runFrames(90);
    EXPECT_TRUE(player().currentAIAs<KeeperFlyBackAI>());
    session->setPlaying(true);
    EXPECT_TRUE(runUntil([&] { return player().currentAIAs<KeeperGetUpAI>() != nullptr; }, 6 * 60));
    EXPECT_TRUE(runUntil([&] { return player().currentAIAs<KeeperAI>() != nullptr; }, 6 * 60));
    EXPECT_LT(Vector3::Angle(keeperObject->transform()->up(), Vector3::up), 10);
}

// A hand's contact on the upright jump hands the ball to the catch from inside the relay's call: the
// replaced jump stays readable to the end of the frame and is then gone, and a second hand in the same
// frame hands over nothing more.
TEST_F(KeeperStates, AHandOverFromAHandLeavesTheOldStateAlone) {
    shoot({0, BallTemplate::radius, 30}, {0, 0, 3});
    session->shootTime -= 1;
    auto* jump = keeper->setAI<KeeperFlyHorAI>();
    BallDropPoint above;
    above.pos = keeperPos() + Vector3{0.2f, 2.6f, 0};
    above.reachTime = 0.6f;
    above.normal = Vector3::back;
    jump->targetPoint = above;
    jump->init();
    const engine::Ref<KeeperFlyHorAI> old = jump;
    ASSERT_TRUE(runUntil([&] { return old && old->launched(); }, 30));
    ASSERT_FALSE(old->needRotate());

    KeeperHand& left = *keeper->keeperHands[0];
    KeeperHand& right = *keeper->keeperHands[1];
    ASSERT_TRUE(left.onHitBallHandler);
    left.onHitBallHandler(left);
    const auto* hold = player().currentAIAs<KeeperHoldBallAI>();
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->holdPoint, TouchPoint::TOP);
    EXPECT_EQ(hold->flyAniName, old->flyAniName);
    EXPECT_TRUE(Vector3::Approximately(hold->expectedPos, old->explectedPos, 1e-5f));
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->replaced());
    if (right.onHitBallHandler) right.onHitBallHandler(right);
    EXPECT_EQ(player().currentAIAs<KeeperHoldBallAI>(), hold);
    world.step();
    EXPECT_FALSE(old);
    EXPECT_EQ(player().currentAIAs<KeeperHoldBallAI>(), hold);
}

// A hand's touch on the upright jump that the catch rules pass over (here a new shot 0.1 s old) leaves the
// jump as it was: he lands and recovers instead of staying in the jump for the rest of the kick.
TEST_F(KeeperStates, AnIgnoredTouchOnTheJumpLeavesItToEndByItself) {
    shoot({0, BallTemplate::radius, 30}, {0, 0, 3});
    session->shootTime -= 1;
    auto* jump = keeper->setAI<KeeperFlyHorAI>();
    BallDropPoint above;
    above.pos = keeperPos() + Vector3{0.2f, 2.6f, 0};
    above.reachTime = 0.6f;
    above.normal = Vector3::back;
    jump->targetPoint = above;
    jump->init();
    const engine::Ref<KeeperFlyHorAI> old = jump;
    ASSERT_TRUE(runUntil([&] { return old && old->launched(); }, 30));
    ASSERT_FALSE(old->needRotate());
    session->shootedNum += 1;
    session->shootTime = engine::Time::time() - 0.1f;
    KeeperHand& hand = *keeper->keeperHands[0];
    hand.onHitBallHandler(hand);
    EXPECT_FALSE(old->hitted());
    EXPECT_EQ(player().currentAIAs<KeeperFlyHorAI>(), old.get());
    EXPECT_TRUE(runUntil([&] { return player().currentAIAs<KeeperRestoreAI>() != nullptr; }, 3 * 60));
}

// Back on his feet the keeper goes where the kick stands: to the reactions once it is decided, home at once
// with no reaction delay to a ball close in front after a shot, and home only after turning to a far one.
TEST_F(KeeperStates, RecoveryChoosesByTheKick) {
    struct Case {
        const char* name;
        Vector3 ball;
        std::function<void(KickSession&)> kick;
        std::function<bool(const APlayer&)> next;
        float reactScale;  // of the home state, when he goes home
        bool atOnce;
    };
    auto home = [](const APlayer& p) { return p.currentAIAs<KeeperAI>() != nullptr; };
    const Case cases[] = {
        {"lost with the ball at his feet",
         {0, 0.11f, 37.5f},
         [](KickSession& s) { s.setIsLose(true); },
         [](const APlayer& p) { return p.currentAIAs<KeeperAIWhenLose>() != nullptr; },
         0,
         true},
        {"won",
         {0, 0.11f, 30},
         [](KickSession& s) { s.setIsWin(true); },
         [](const APlayer& p) { return p.currentAIAs<KeeperAIWhenGoal>() != nullptr; },
         0,
         true},
        {"5 m in front after a shot", {0, 0.11f, 33.5f}, [](KickSession&) {}, home, 0, true},
        {"far out after a shot", {0, 0.11f, 15}, [](KickSession&) {}, home, 1, false},
        // Beyond the 10 degrees he goes home within, short of his head's 55 degrees.
        {"far out 40 degrees aside", {-9.6f, 0.11f, 27.0f}, [](KickSession&) {}, home, 1, false},
        {"close but a team-mate receives",
         {0, 0.11f, 33.5f},
         [](KickSession& s) { s.isAcceptingBall = true; },
         home,
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->revive();
        session->shootedNum = 1;
        freshKeeper({0, 0, 20});
        body->setKinematic(true);
        body->setPosition(c.ball);
        c.kick(*session);
        auto* restore = keeper->setAI<KeeperRestoreAI>();
        place({0, 0, GameConfig::doorPos.z - 1.5f});
        restore->init();
        int frames = 0;
        ASSERT_TRUE(runUntil(
            [&] {
                ++frames;
                return c.next(player());
            },
            120));
        if (c.atOnce) {
            EXPECT_LE(frames, 5);
        } else {
            EXPECT_GE(frames, 18) << "he turns to the ball for 0.3 s first";
        }
        if (const auto* h = player().currentAIAs<KeeperAI>()) {
            EXPECT_EQ(h->reactScale, c.reactScale);
        }
    }
    body->setKinematic(false);
}

// Watching a parried ball, a sliding keeper slows first: his 0.35 s wait starts only once he is down to
// 0.8 m/s.
TEST_F(KeeperStates, WatchingWaitsUntilHeHasStoppedSliding) {
    session->setPlaying(true);
    for (const float slide : {0.0f, 4.0f}) {
        SCOPED_TRACE(slide);
        freshKeeper({0, 0, 20});
        auto* watch = keeper->setAI<KeeperWatchBallAI>();
        place({0, 0, GameConfig::doorPos.z - 1.5f});
        watch->init();
        keeper->rig->setVelocity({slide, 0, 0});
        const float start = engine::Time::time();
        float slowed = slide > 0 ? -1 : start;
        ASSERT_TRUE(runUntil(
            [&] {
                if (slowed < 0 && keeper->rig->velocity().magnitude() <= 0.8f) slowed = engine::Time::time();
                return player().currentAIAs<KeeperAI>() != nullptr;
            },
            120));
        const float home = engine::Time::time();
        ASSERT_GE(slowed, 0);
        EXPECT_GE(home - slowed, 0.35f - 1e-4f);
        EXPECT_LE(home - slowed, 0.35f + 3.0f / 60);
        if (slide > 0) {
            EXPECT_GT(slowed - start, 2.0f / 60);
        }
    }
}

// After a goal the sad animation is one the posts leave room for, found by rays into the post triggers.
TEST_F(KeeperStates, SadAnimationsThePostsLeaveRoomFor) {
    struct Case {
        const char* name;
        float x;
        float yaw;
        std::set<int> never;
        std::set<int> seen;  // at least these come up
    };
    // The right post's trigger starts at x 3.6.
    const Case cases[] = {
        {"post 1.8 m ahead", 1.8f, 90, {3, 8}, {4, 7}},
        {"post 2 m behind", 1.6f, 270, {7}, {3, 4, 8}},
        {"room all round", 0, 180, {}, {3, 4, 7, 8}},
    };
    session->setPlaying(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> chosen;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            freshKeeper({0, 0, 30});
            auto* sad = keeper->setAI<KeeperSadAI>();
            place({c.x, 0, GameConfig::doorPos.z}, c.yaw);
            sad->init();
            ASSERT_TRUE(runUntil([&] { return sad->chosen() != 0; }, 120)) << seed;
            chosen.insert(sad->chosen());
        }
        for (int n : c.never)
            EXPECT_FALSE(chosen.count(n)) << n;
        for (int n : c.seen)
            EXPECT_TRUE(chosen.count(n)) << n;
    }
}

}  // namespace
