/*
 * Turns the current level data into a standing kick: camera, ball, keeper, players and, when the
 * match carries the item, the bull's-eye. start() does it once for a new scene, and reBuild()
 * clears the old kick and runs the same init() again after a revive. The player lists in
 * KickSession and the references in ObjectsInScene are shared with the rest of the kick, so they
 * have to hold only the new kick's objects.
 */
#include "kick/KickSceneSetUp.h"

#include <algorithm>
#include <vector>

#include "career/K4RLeagueMatch.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kick/InitBullEyeCommand.h"
#include "kick/PutKickScenePlayers.h"
#include "levelgen/LevelDataGenerator.h"

using engine::GameObject;

namespace {

// The coin-kick item among the match's items.
bool matchCarriesCoinKick(const K4RLeagueMatch& match) {
    return std::any_of(match.items.begin(), match.items.end(),
                       [](const ItemVO& item) { return item.coinKick; });
}

void destroyAll(const std::vector<engine::Ref<GameObject>>& list) {
    for (const auto& go : list) {
        // An entry whose object is already gone reads as null and is skipped.
        if (go) engine::destroy(go.get());
    }
}

}  // namespace

void KickSceneSetUp::start() {
    putPlayer = getComponent<PutKickScenePlayers>();
    // The placer is fetched first, but nothing is built: a replay takes its scene from the
    // recording.
    if (KickSession::isReplay) {
        setEnabled(false);
        return;
    }
    init();
}

void KickSceneSetUp::enableCamera(CamType type) {
    camType = type;
    for (ACam* cam : {leftCornorCam.get(), rightCornorCam.get(), leftSideCornorCam.get(),
                      rightSideCornorCam.get(), forwardCam.get(), leftSideCam.get(), rightSideCam.get(),
                      leftSidePassCam.get(), rightSidePassCam.get()}) {
        // All of them go off before one goes on, so whatever the scene had enabled, a single
        // gameplay camera is left.
        if (cam) cam->setEnabled(false);
    }
    ACam* cam = camOfType(type);
    // Stored even when null, so init() skips placing the ball instead of using the camera of the
    // kick before.
    enableCam = cam;
    if (!cam) {
        engine::Log::error("KickSceneInit: no gameplay camera of the kick's kind");
        return;
    }
    cam->setEnabled(true);
    cam->init();
}

void KickSceneSetUp::init() {
    const KickLevelData* data = LevelDataGenerator::data();
    KickSession* session = KickSession::instance();
    const ObjectsInScene* objects = ObjectsInScene::instance();
    if (!data || !session || !objects || !putPlayer) {
        engine::Log::error("KickSceneInit: a kick needs its level data, session, scene objects and placer");
        return;
    }
    // The camera comes first because it places the ball, and the bull's-eye later depends on where
    // the ball lies.
    enableCamera(data->camType);
    if (Ball* ball = objects->ball.get()) {
        ball->setOnlyCollideGround(false);
        if (ACam* cam = enableCam.get(); cam && objects->doorTrans)
            cam->putBall(objects->doorTrans->gameObject(), ball->gameObject());
    }
    // The keeper has to stand before the bull's-eye is hung, which goes to the side away from him.
    putPlayer->putKeeper();
    putPlayer->putPlayers();
    K4RLeagueMatch* match = K4RLeagueMatch::instance();
    // The mode is tested as well because the tutorial leaves a career match standing, and its
    // items must not put a bull's-eye into a tutorial kick.
    if (match && data->canHaveBullEye && matchCarriesCoinKick(*match) && match->coinKickNum <= 0 &&
        KickSession::mode != KickGameMode::TUTO)
        InitBullEyeCommand().excute(*data);
    // The match counts its kicks by kind from this list.
    if (match) match->kicks.push_back(*data);
    inited = true;
}

void KickSceneSetUp::reBuild() {
    KickSession* session = KickSession::instance();
    ObjectsInScene* objects = ObjectsInScene::instance();
    if (!session || !objects) return;
    // These are copies, not references: they keep hold of the old players after the session's
    // lists are emptied below.
    const auto enemeys = session->enemeys;
    const auto teamMates = session->teamMates;
    const auto walls = session->walls;
    // Old entries left here would mix with the new players and upset rules that count heads, such
    // as the referee's test for a single team mate.
    session->enemeys.clear();
    session->enemeysAndKeeper.clear();
    session->teamMates.clear();
    session->teamMatesAndKeeper.clear();
    session->teamMatesAndBall.clear();
    session->walls.clear();
    if (objects->bullEye) engine::destroy(objects->bullEye.get());
    if (objects->keeper) engine::destroy(objects->keeper.get());
    // Destruction waits for the end of the frame, so without the reset init() would still find the
    // old keeper and bull's-eye through these references.
    objects->bullEye.reset();
    objects->keeper.reset();
    init();
    // Gone at the end of the frame: the new players are made while the old ones still stand.
    destroyAll(enemeys);
    destroyAll(teamMates);
    destroyAll(walls);
}
