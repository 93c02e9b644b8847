/*
 * Keeps the keeper waiting in front of his goal until the kick is taken, then commits him to one
 * choice. init() places him and turns him to the ball; update() holds back until the shot is under
 * way, then either hands over to KeeperAI with a drawn reactScale or sends KeeperFlyHorAI to a
 * random point. The dive's target does not follow the ball's path.
 */
#include "ai/keeper/KeeperPenaltyAI.h"

#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperFlyHorAI.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"
#include "core/GameConfig.h"
#include "core/KickLevelData.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Random;
using engine::Vector3;

namespace {

constexpr int kDiveToPlusX = 200;  // the scripted level's marker

}  // namespace

void KeeperPenaltyAI::init() {
    const Vector3 p = myPos();
    // 1.5 m out from the goal line on the pitch side, centred, at his present height.
    myTrans->setPosition({GameConfig::doorPos.x, p.y, GameConfig::doorPos.z - 1.5f});
    if (myRig)
        myRig->setConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                              engine::RigidbodyConstraints::FreezeRotationZ);
    const Vector3 toBall = MatchHelper::getNoYVec(ballPos() - myPos());
    if (toBall.sqrMagnitude() > 0) myTrans->setRotation(engine::Quaternion::LookRotation(toBall));
    setAniBySpeed(false);
}

void KeeperPenaltyAI::start() {
    BaseKeeperAI::start();
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // Career seasons count from 0, so this covers rounds up to 1 of the opening season.
    isFirstPenalty =
        KickSession::mode == KickGameMode::LEAGUE && career && career->season == 0 && career->round <= 1;
}

void KeeperPenaltyAI::update() {
    const KickSession* s = session();
    if (checkPaused() || !s || s->playShootingAni || !s->playing() || !s->touchedBigBall) return;
    constexpr float w = GameConfig::doorWidth;
    const KickLevelData* level = LevelDataGenerator::data();
    float x = GameConfig::doorPos.x;
    if (level && level->tuto == kDiveToPlusX) {
        // For a goal 7 m wide this is 2 to 3.5 m from the centre, always towards +x.
        x += Random::Range(w / 3.5f, w / 2);
    } else {
        float side = 0;
        // In the first penalty he dives to the side away from the shot. Otherwise half the kicks
        // leave side at 0, and each side gets a quarter.
        if (isFirstPenalty)
            side = s->shootDir.x > 0 ? -1.0f : 1.0f;
        else if (Random::value() < 0.5f)
            side = Random::value() < 0.5f ? 1.0f : -1.0f;
        if (side == 0) {
            auto* home = setAI<KeeperAI>();
            home->reactScale = Random::Range(1.1f, 1.6f);
            home->init();
            return;
        }
        x += side * Random::Range(w / 3.5f, w / 2);
    }
    BallDropPoint target;
    // The point lies in his own z plane, so the dive goes sideways and not towards the ball.
    target.pos = {x, Random::Range(0.15f, GameConfig::doorHeight), myPos().z};
    target.reachTime = 0.5f;
    target.reachVel = {0, 0, 5};
    target.normal = Vector3::back;
    auto* dive = setAI<KeeperFlyHorAI>();
    dive->targetPoint = target;
    dive->init();
}
