/*
 * Picks the pitch's material from a shade name and a ground number. init takes the number from the
 * recording in a replay and from the level data otherwise, then subscribes to the big-ball events
 * that switch between the normal and the close-up shade. Every change of shade goes through show,
 * which builds the material's path.
 */
#include "kick/GroundManager.h"

#include <string>

#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/MeshRenderer.h"
#include "levelgen/LevelDataGenerator.h"

void GroundManager::awake() {
    _instance = this;
}

void GroundManager::start() {
    init();
}

void GroundManager::onDestroy() {
    // A newer manager may already have taken the place, and its reference must survive this one's
    // end.
    if (_instance == this) _instance.reset();
    if (KickSession* session = KickSession::instance()) {
        // The handlers capture this object, so they must not outlive it.
        session->onTouchBigBallStart.remove(_startToken);
        session->onTouchBigBallEnd.remove(_endToken);
    }
}

void GroundManager::init() {
    // A second pass would subscribe again and lose the first tokens, leaving handlers that
    // onDestroy could not remove.
    if (_inited) return;
    _inited = true;
    int id = 1;
    if (KickSession::isReplay)
        id = K4RReplayManager::data().groundID;
    else if (const KickLevelData* data = LevelDataGenerator::data())
        id = data->groundID;
    // Ids below 2 share ground 1: 0 and -3 become 1, while 3 stays 3.
    if (id < 2) id = 1;
    if (id != currentGround) {
        currentGround = id;
        show("grounds/groundMat");
    }
    if (KickSession* session = KickSession::instance()) {
        _startToken = session->onTouchBigBallStart.add([this] { useBigBallGround(true); });
        _endToken = session->onTouchBigBallEnd.add([this] { useBigBallGround(false); });
    }
}

void GroundManager::useBigBallGround(bool value) {
    show(value ? "grounds/groundMatBig" : "grounds/groundMat");
}

void GroundManager::useCeleGround() {
    show("grounds/groundMatCele");
}

void GroundManager::show(const char* kind) {
    auto* renderer = getComponent<engine::MeshRenderer>();
    // The big shade on ground 3 gives "grounds/groundMatBig3". Before init the ground is -1, which
    // reads as 1.
    const std::string path = kind + std::to_string(currentGround < 1 ? 1 : currentGround);
    // A ground id from a recording that names no ground keeps the pitch as it is.
    if (!renderer || !engine::MaterialAssets::exists(path)) return;
    renderer->setSharedMaterial(engine::MaterialAssets::load(path));
}
