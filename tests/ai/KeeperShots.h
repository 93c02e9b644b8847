#pragma once
#include <cmath>
#include <cstdint>

#include "ai/KeeperFixture.h"
#include "ai/Recovering.h"
#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperFlyBackAI.h"
#include "ai/keeper/KeeperFlyHorAI.h"
#include "ai/keeper/KeeperGetUpAI.h"
#include "ai/keeper/KeeperHoldBallAI.h"
#include "ai/keeper/KeeperPressBallAI.h"
#include "ai/keeper/KeeperSadOnGroundAI.h"
#include "career/K4RAgainstVO.h"
#include "career/K4RLeagueMatch.h"
#include "core/GameConfig.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "levelgen/DifficultyUtil.h"

// A free-kick challenge of that difficulty: the match the difficulty rules read it from.
inline void setKeeperDifficulty(int difficulty) {
    KickSession::mode = KickGameMode::FREE_KICK;
    K4RFreeKickMatchVO challenge;
    challenge.difficulty = difficulty;
    K4RLeagueMatch::create(K4RAgainstVO(challenge), {}, 0);
}

struct KeeperShot {
    engine::Vector3 from;
    engine::Vector3 velocity;
    engine::Vector3 spin;
};

// A shot from 11 to 25 m at a point of the goal mouth (or just wide of a post), 17 to 29 m/s, with
// some curl: drawn from the random source as it stands.
inline KeeperShot drawShot(float gravity) {
    using engine::Random;
    const float z = GameConfig::doorPos.z - Random::Range(11.0f, 25.0f);
    const engine::Vector3 from{Random::Range(-9.0f, 9.0f), BallTemplate::radius, z};
    const engine::Vector3 aim{Random::Range(-4.2f, 4.2f), Random::Range(0.15f, 2.6f), GameConfig::doorPos.z};
    engine::Vector3 flat = aim - from;
    flat.y = 0;
    const float t = flat.magnitude() / Random::Range(17.0f, 29.0f);
    engine::Vector3 v = flat / t;
    v.y = (aim.y - from.y - 0.5f * gravity * t * t) / t;
    return {from, v, {0, Random::Range(-6.0f, 6.0f), 0}};
}

enum class ShotEnd { Saved, Scored, Out, Unfinished };

// The keeper's body and state after a kick has run its course.
struct ShotResult {
    ShotEnd end = ShotEnd::Unfinished;
    bool finite = true;                // no NaN in the ball's or the keeper's position on any frame
    bool leftLying = false;            // still in a dive, or lying, with nothing keeping him down
    const char* recovering = nullptr;  // the restore or recovery state he is still in at the end
};

// Seeded shots at a fresh keeper of a difficulty, under the kick scene's real physics and rules.
class KeeperShotsTest : public KeeperSceneTest {
protected:
    void SetUp() override {
        KeeperSceneTest::SetUp();
        K4RLeagueMatch::remove();
    }
    void TearDown() override {
        K4RLeagueMatch::remove();
        KeeperSceneTest::TearDown();
    }

    // A keeper as the kick's set-up places one of this difficulty: 2 m out on the line to the ball.
    void freshKeeper(engine::Vector3 ballAt) {
        if (keeperObject) world.destroy(keeperObject);
        world.runFrames(1);
        keeperObject = world.instantiate(kKeeperTemplate);
        keeper = keeperObject->getComponent<Keeper>();
        objects->keeper = keeperObject;
        keeper->reactDelay = DifficultyUtil::getKeeperReactTime();
        keeper->flyPrepareTime = DifficultyUtil::getKeeperFlyPrepareTime();
        keeper->urgentSaveDelay = DifficultyUtil::getKeeperUrgentSaveReactTime();
        keeper->maxSpd *= DifficultyUtil::getKeeperMaxSpdScale();
        keeper->maxRotateSpd *= DifficultyUtil::getKeeperMaxRotSpdScale();
        engine::Vector3 goal = GameConfig::doorPos;
        goal.y = 0;
        engine::Vector3 toBall = ballAt - goal;
        toBall.y = 0;
        const engine::Vector3 at = goal + toBall.normalized() * 2.0f;
        place(at, engine::Quaternion::LookRotation(toBall).eulerAngles().y);
        auto* home = keeper->setAI<KeeperAI>();
        home->getStandPoint(0);
        home->init();
    }

    // Played until the kick is decided, then tailFrames more.
    ShotResult play(const KeeperShot& shot, int tailFrames = 60 * 4) {
        session->revive();
        session->reviveTime = 0;
        session->hitKeeper = false;
        session->isFirstBallReady = true;
        // A caught or pressed ball is left as the keeper had it: a new kick gets a free one.
        freshKeeper(shot.from);
        if (auto* c = ball->getComponent<engine::Collider>()) c->setEnabled(true);
        ball->setOnlyCollideGround(false);
        body->setKinematic(false);
        world.runFrames(2);
        shoot(shot.from, shot.velocity, shot.spin);
        ShotResult r;
        _touched = false;
        int after = -1;  // frames run since the kick was decided
        for (int frame = 0; frame < 60 * 12 && after < tailFrames; ++frame) {
            world.step();
            r.finite = r.finite && finite(keeperPos()) && finite(ball->transform()->position());
            if (after >= 0) {
                ++after;
            } else if (const ShotEnd e = ended(); e != ShotEnd::Unfinished) {
                r.end = e;
                after = 0;
            }
        }
        r.leftLying = r.end != ShotEnd::Unfinished && lyingForNothing();
        if (r.end != ShotEnd::Unfinished) r.recovering = recoveringState(*keeper);
        return r;
    }

private:
    // The keeper has played the ball: his body, a hand, or a catch or parry.
    bool touched() const {
        const APlayer* p = keeper;
        const auto* dive = p->currentAIAs<KeeperFlyHorAI>();
        const auto* back = p->currentAIAs<KeeperFlyBackAI>();
        return session->hitKeeper || session->holded || p->currentAIAs<KeeperHoldBallAI>() ||
               (dive && dive->hitted()) || (back && back->hitted());
    }

    ShotEnd ended() {
        _touched = _touched || touched();
        const engine::Vector3 b = ball->transform()->position();
        const bool inGoal = b.z > GameConfig::doorPos.z + BallTemplate::radius &&
                            std::abs(b.x - GameConfig::doorPos.x) < GameConfig::doorWidth / 2 &&
                            b.y < GameConfig::doorHeight;
        if (session->isWin() || inGoal) return ShotEnd::Scored;
        const bool gone =
            session->isLose() || b.z > GameConfig::doorPos.z + 1 || b.z < 15 || std::abs(b.x) > 20;
        if (_touched && (gone || body->velocity().magnitude() < 0.5f)) return ShotEnd::Saved;
        return gone ? ShotEnd::Out : ShotEnd::Unfinished;
    }

    // Down with nothing to keep him there: a dive that never ended, or on his side or back in a state
    // that stands. Lying on a won ball, or sad on the ground after a goal, are where he belongs.
    bool lyingForNothing() const {
        const APlayer* p = keeper;
        if (p->currentAIAs<KeeperFlyHorAI>() || p->currentAIAs<KeeperFlyBackAI>() ||
            p->currentAIAs<KeeperGetUpAI>())
            return true;
        if (p->currentAIAs<KeeperSadOnGroundAI>() || (p->currentAIAs<KeeperPressBallAI>() && session->holded))
            return false;
        return engine::Vector3::Angle(keeperObject->transform()->up(), engine::Vector3::up) > 30;
    }

    bool _touched = false;
};
