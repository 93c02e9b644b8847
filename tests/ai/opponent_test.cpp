// The opponents' default loop on a real kick scene: after each shot the nearest opponent stands for the
// reaction time of the match difficulty before he goes for the ball; installed with no delay he goes at
// once. The striker running past before the ball is in play staggers him or slides him aside. A touch
// is ignored too early or too high, and deflected when early or off his facing. When play freezes, those
// near the ball and goal-side of it set themselves to block the shot. While the keeper holds the ball each
// gives way once.
#include <gtest/gtest.h>

#include <vector>

#include "FieldScene.h"
#include "ai/field/EnemeyHeadKickOutAI.h"
#include "ai/field/EnemeyHitBallAI.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/DefendShootAI.h"
#include "core/BallTrigger.h"
#include "kick/KickStatusManager.h"
#include "levelgen/DifficultyUtil.h"

namespace {

class OpponentReaction : public FieldScene {
protected:
    // Seconds from the strike until the opponent nearest the ball starts to move.
    float reactionAfterStrike(KickGameMode mode, float multiplier) {
        kick(normalKick(), mode);
        APlayer& p = enemey(0);
        place(p, {0, 0, 30}, {0, 0, -1});
        if (multiplier != 1) fieldai::install<EnemeyPlayerAI>(p)->reactTimeMultiper = multiplier;
        for (std::size_t i = 1; i < session().enemeys.size(); ++i)
            place(enemey(i), {-12.0f + 24.0f * static_cast<float>(i - 1), 0, 36}, {0, 0, -1});
        world->runFrames(12);                  // the nearest-to-ball lists are sorted every tenth frame
        place(p, {0, 0, 30}, {0, 0, -1});      // standing when the ball is struck
        strike({0, 0.11f, 26}, {0, 0, 0.5f});  // a loose ball rolling slowly towards him
        const float t0 = engine::Time::time();
        const bool moved = runUntil([&] { return p.rig->velocity().magnitude() > 0.3f; }, 120);
        EXPECT_TRUE(moved) << stateName(p);
        return engine::Time::time() - t0;
    }
};

TEST_F(OpponentReaction, TheNearestOpponentWaitsTheReactionTimeOfTheDifficulty) {
    const struct {
        KickGameMode mode;
        float multiplier;
        float reaction;  // s
    } cases[] = {
        {KickGameMode::TEST_LEAGUE, 1, 0.65f},  // difficulty 1
        {KickGameMode::EVENTS, 1, 0.25f},       // no event match, no career: difficulty 3
        {KickGameMode::TEST_LEAGUE, 0, 0},      // installed to react at once
    };
    for (const auto& c : cases) {
        const float after = reactionAfterStrike(c.mode, c.multiplier);
        EXPECT_GE(after, c.reaction) << static_cast<int>(c.mode) << " x" << c.multiplier;
        EXPECT_LE(after, c.reaction + 0.15f) << static_cast<int>(c.mode) << " x" << c.multiplier;
    }
}

class BrushedByTheStriker : public FieldScene {};

TEST_F(BrushedByTheStriker, BeforeTheBallIsInPlayHeStaggersFacingThePushOrIsSlidAside) {
    const struct {
        const char* what;
        engine::Vector3 facing;
        bool staggers;
    } cases[] = {{"facing the push", {1, 0, 0}, true}, {"facing away", {-1, 0, 0}, false}};
    for (const auto& c : cases) {
        // A striker with no state of his own: his set-up would script a pass and move the ball.
        kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
        session().setPlaying(true);
        session().isFirstBallReady = false;
        APlayer& striker = mate(0);
        APlayer& e = enemey(0);
        place(striker, {0, 0, 25});
        place(e, {0.3f, 0, 25}, c.facing);  // 0.3 m to the striker's right
        for (std::size_t i = 1; i < session().enemeys.size(); ++i)
            place(enemey(i), {-20.0f + 4.0f * static_cast<float>(i), 0, 10});
        fieldai::install<EnemeyPlayerAI>(e);
        world->step();  // started
        place(striker, {0, 0, 25});
        place(e, {0.3f, 0, 25}, c.facing);
        striker.rig->setVelocity({0, 0, 3});  // running on past him
        world->step();
        EXPECT_EQ(runs<PlayerPlayAniAI>(e), c.staggers) << c.what << ": " << stateName(e);
        if (!c.staggers) {
            // Slid along the push at 3 - 2 x 0.3 / 0.55 m/s for the frame.
            EXPECT_NEAR(e.transform()->position().x - 0.3f, (3 - 2 * 0.3f / 0.55f) / kFps, 0.01f) << c.what;
        }
    }
}

class OpponentContact : public FieldScene {};
class OpponentFreeze : public FieldScene {};

TEST_F(OpponentContact, ATouchIsIgnoredTooEarlyOrTooHighAndDeflectedWhenEarlyOrOffHisFacing) {
    kick(normalKick(), KickGameMode::TEST_LEAGUE);
    referee().setEnabled(false);  // the ball is only put at him: nothing here decides the kick
    const struct {
        const char* what;
        int shots;
        float shotAgo;           // s
        engine::Vector3 offset;  // the ball from him; he faces +z
        bool (*after)(const APlayer&);
    } cases[] = {
        {"before the first shot", 0, 1, {0, 0.5f, 0.4f}, runs<EnemeyPlayerAI>},
        {"0.1 s after the shot", 1, 0.1f, {0, 0.5f, 0.4f}, runs<EnemeyPlayerAI>},
        {"over his height and a half metre", 1, 1, {0, 2.4f, 0.3f}, runs<EnemeyPlayerAI>},
        {"0.3 s after the shot", 1, 0.3f, {0, 0.5f, 0.4f}, runs<EnemeyHitBallAI>},
        {"60 degrees off his facing", 1, 1, {0.35f, 0.5f, 0.2f}, runs<EnemeyHitBallAI>},
        {"at his head, in front", 1, 1, {0, 1.7f, 0.3f}, runs<EnemeyHeadKickOutAI>},
    };
    for (const auto& c : cases) {
        APlayer& p = enemey(0);
        place(p, {0, 0, 30});
        ballBody().setPosition({0, 0.11f, 10});  // well away while he settles in his state
        ballBody().setVelocity({0, 0, 0});
        auto* ai = fieldai::install<EnemeyPlayerAI>(p);
        world->runFrames(40);
        session().setPlaying(true);
        session().isFirstBallReady = true;
        session().shootedNum = c.shots;
        session().shootTime = engine::Time::time() - c.shotAgo;
        const engine::Vector3 fwd = p.transform()->forward();
        const engine::Vector3 right = p.transform()->right();
        const engine::Vector3 at = p.transform()->position() + right * c.offset.x +
                                   engine::Vector3{0, c.offset.y, 0} + fwd * c.offset.z;
        ballBody().setPosition(at);
        ballBody().setVelocity({0, 0, -3});
        Ball::instance()->transform()->setPosition(at);
        ASSERT_TRUE(runs<EnemeyPlayerAI>(p)) << c.what;
        ai->onHitBallTrigger(*p.trigger, p.trigger->getTouchPoint(*Ball::instance()->transform()));
        EXPECT_TRUE(c.after(p)) << c.what << ": " << stateName(p);
    }
}

TEST_F(OpponentFreeze, TheOpponentsNearTheBallSetThemselvesToBlockTheShot) {
    kick(normalKick(), KickGameMode::TEST_LEAGUE);
    referee().setEnabled(false);
    strike({0, 0.11f, 25}, {0, 0, 0});
    const struct {
        engine::Vector3 at;
        bool blocks;
    } places[] = {
        {{3, 0, 27}, true},    // 3.6 m off, goal-side of the ball
        {{0, 0, 22}, false},   // the ball 3 m beyond him towards the goal
        {{11, 0, 25}, false},  // 11 m off
    };
    for (std::size_t i = 0; i < 3; ++i) {
        place(enemey(i), places[i].at);
        fieldai::install<EnemeyPlayerAI>(enemey(i));
    }
    world->runFrames(2);
    session().setPlaying(false);  // the striker's aim freezes the scene
    world->step();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(runs<DefendShootAI>(enemey(i)), places[i].blocks) << i << ": " << stateName(enemey(i));
}

}  // namespace

class OpponentWhileTheKeeperHolds : public FieldScene {};

// The keeper's catch holds the kick open until his animation has played: each opponent gives way once for
// it, not again every few frames on his way back to his default state.
TEST_F(OpponentWhileTheKeeperHolds, EachOpponentIsRestoredOncePerHold) {
    kick(normalKick(), KickGameMode::TEST_LEAGUE);
    strike({12, 0.11f, 20}, {0, 0, 0.5f});  // a loose ball far from everybody
    world->runFrames(30);
    session().setWillLose(true);
    session().holded = true;
    const std::size_t n = session().enemeys.size();
    std::vector<const BaseAI*> last(n, nullptr);
    std::vector<int> restores(n, 0);
    for (int frame = 0; frame < 60; ++frame) {
        world->step();
        for (std::size_t i = 0; i < n; ++i) {
            const BaseAI* now = enemey(i).currentAI.get();
            if (now != last[i] && runs<PlayerRestoreAI>(enemey(i))) ++restores[i];
            last[i] = now;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(restores[i], 1) << "opponent " << i << ", now in " << stateName(enemey(i));
    // The catch decided, each gives way again, for his reaction.
    session().setIsLose(true);
    world->runFrames(2);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_FALSE(runs<EnemeyPlayerAI>(enemey(i))) << "opponent " << i;
}
