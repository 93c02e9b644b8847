/*
 * Builds the ordinary kick scene from one fixed free kick and adds the component that plays the
 * scripted shot in it.
 */
#include "content/KickShot.h"

#include "content/KickScene.h"
#include "content/ScriptedKickShot.h"
#include "core/KickSession.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"

KickLevelData KickShot::levelData() {
    KickLevelData d;
    d.haveKeeper = true;
    d.kickType = KickType::FREEKICK;
    d.shootType = ShootType::FREE_KICK;
    d.camType = CamType::FORWARD;
    d.forwardCamType = ForwardCamType::MIDDLE;
    d.ballPos = {-0.2f, 0, 0.6f};
    d.playerWallNum = -1;
    d.keeperDis = 3;
    d.groundID = 1;
    d.canHaveBullEye = false;
    d.friends = {{0.6f, 0, 0.3f}, {-0.7f, 0, 0.2f}};
    d.enemeys = {{0.45f, 0, 0.35f}, {0.8f, 0, 0.12f}, {-0.8f, 0, 0.45f}};
    return d;
}

void buildKickShot(engine::World& world) {
    // Seeded before anything is built, so that draws made during the build repeat too. The mode
    // and replay flag must also be set by then, as buildKickScene reads both.
    engine::Random::InitState(KickShot::seed);
    KickSession::isReplay = false;
    KickSession::mode = KickGameMode::TEST_LEAGUE;
    LevelDataGenerator::force(KickShot::levelData());
    buildKickScene(world);
    world.createObject("ScriptedKickShot")->addComponent<ScriptedKickShot>();
}
