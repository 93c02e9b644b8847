/*
 * Sets up what a kick scene needs beyond the plain kick in the dart, coin and training modes. On
 * start it picks the display by the session's mode; coin mode also instantiates its coins, and
 * dart mode starts a routine that waits for the scene to be ready before placing a board. The
 * board's place comes from random screen ratios turned into world positions by the enabled camera,
 * with ranges that depend on the camera type.
 */
#include "kick/DealWithDiffrentMode.h"

#include <algorithm>

#include "core/Ball.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"
#include "ui/match/MiniGameKickUI.h"

namespace {

// The live scene's camera type wins over the level data's, and with neither at hand the kick
// counts as a forward one.
CamType camType() {
    if (const KickSceneInit* scene = KickSceneInit::instance()) return scene->camType;
    const KickLevelData* data = LevelDataGenerator::data();
    return data ? data->camType : CamType::FORWARD;
}

// Without an enabled camera u is dropped and the point lies on x = 0: w = 0.1 gives z = 40 - 3 =
// 37.
engine::Vector3 mapped(float u, float w) {
    ACam* cam = KickSceneInit::enabledCam();
    return cam ? cam->ratioToWorldPos({u, 0, w}) : engine::Vector3{0, 0, 40 - 30 * w};
}

}  // namespace

bool DealWithDiffrentMode::isForDropShoot() {
    const CamType c = camType();
    return c != CamType::FORWARD && c != CamType::LEFT_SIDE && c != CamType::RIGHT_SIDE;
}

bool DealWithDiffrentMode::isLeftCam() {
    const CamType c = camType();
    const KickLevelData* data = LevelDataGenerator::data();
    // The forward camera has no side in its type, so the side comes from the level data; without
    // data it counts as not left.
    if (c == CamType::FORWARD) return data && data->forwardCamType == ForwardCamType::LEFT;
    return c == CamType::LEFT_CORNOR || c == CamType::LEFT_SIDE_CORNOR || c == CamType::LEFT_SIDE_PASS ||
           c == CamType::LEFT_SIDE;
}

engine::Vector3 DealWithDiffrentMode::getDartPos() {
    float u = engine::Random::Range(-0.35f, 0.35f);
    float w = engine::Random::Range(0.05f, 0.15f);
    engine::Vector3 p = mapped(u, w);
    if (!isForDropShoot()) return p;
    // The sign keeps u on one side: a left camera draws from 0 to 0.4, the others from -0.4 to 0.
    const float s = isLeftCam() ? 1.0f : -1.0f;
    ACam* cam = KickSceneInit::enabledCam();
    if (cam && cam->isCornorCam()) {
        u = s * engine::Random::Range(0.0f, 0.45f);
        w = engine::Random::Range(0.2f, 0.55f);
    } else {
        u = s * engine::Random::Range(0.0f, 0.4f);
        w = engine::Random::Range(0.05f, 0.15f);
    }
    p = mapped(u, w);
    // Caps the depth of a flat board. With the fallback mapping, w = 0.05 gives z = 38.5, which
    // becomes 36, while w = 0.15 gives 35.5 and stays.
    p.z = std::min(p.z, DROP_MAX_Z);
    return p;
}

void DealWithDiffrentMode::start() {
    switch (KickSession::mode) {
        case KickGameMode::DART_KICK: {
            DartKickUI::create();
            const ObjectsInScene* objects = ObjectsInScene::instance();
            if (objects && objects->doorTrans)
                if (engine::Transform* goal = objects->doorTrans->find("goal"))
                    goal->gameObject()->setActive(false);
            startRoutine(placeDart());
            break;
        }
        case KickGameMode::COIN_KICK:
            CoinKickUI::create();
            world().instantiate(COINS);
            break;
        case KickGameMode::TRAINING:
            TrainingKickUI::create();
            break;
        default:
            break;
    }
}

engine::Routine DealWithDiffrentMode::placeDart() {
    // The camera type and the enabled camera are read from the scene, so placing the board earlier
    // could use the fallbacks instead.
    while (!KickSceneInit::instance() || !KickSceneInit::instance()->inited)
        co_await engine::endOfFrame();
    if (isForDropShoot()) {
        engine::GameObject* board = world().instantiate(DART_DROP);
        if (!board) co_return;
        board->transform()->setPosition(getDartPos());
        const ObjectsInScene* objects = ObjectsInScene::instance();
        if (objects && objects->ball) {
            engine::Vector3 toBall = objects->ball->transform()->position() - board->transform()->position();
            // Dropping the height turns the board towards the ball about the vertical axis without
            // tilting it.
            toBall.y = 0;
            // A board right at the ball has no direction to normalize and keeps the facing it was
            // made with.
            if (toBall.sqrMagnitude() > 1e-6f) board->transform()->setForward(toBall.normalized());
        }
        co_return;
    }
    const char* which = engine::Random::value() < 0.5f ? "Dart1" : "Dart2";
    engine::GameObject* board = world().instantiate(std::string(DART_PREFIX) + which);
    if (!board) co_return;
    board->transform()->setPosition(getDartPos());
    board->transform()->setForward(engine::Vector3::forward);
}
