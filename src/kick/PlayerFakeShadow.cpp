/*
 * Keeps a flat shadow object under a player and hides it around touches of the big ball. Each late
 * update copies the target's x and z, pins the height and rescales by the player's height, while
 * two session events switch the whole object off and on. The tokens taken in start are what
 * onDestroy hands back, so that no callback outlives this component.
 */
#include "kick/PlayerFakeShadow.h"

#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

void PlayerFakeShadow::awake() {
    myTrans = transform();
}

void PlayerFakeShadow::start() {
    lateUpdate();
    if (KickSession* session = KickSession::instance()) {
        _startToken = session->onTouchBigBallStart.add([this] { onTouchStart(); });
        _endToken = session->onTouchBigBallEnd.add([this] { onTouchEnd(); });
    }
}

void PlayerFakeShadow::onDestroy() {
    if (KickSession* session = KickSession::instance()) {
        session->onTouchBigBallStart.remove(_startToken);
        session->onTouchBigBallEnd.remove(_endToken);
    }
}

// Losing the target, the player or the own transform destroys the shadow object. Scale runs from 1
// at y 0 towards 0.75 at y 1, so a player at y 0.5 gets 0.875.
void PlayerFakeShadow::lateUpdate() {
    if (!target || !playerTrans || !myTrans) {
        engine::destroy(gameObject());
        return;
    }
    engine::Vector3 at = target->position();
    myTrans->setPosition({at.x, HEIGHT, at.z});
    float s = engine::Mathf::Lerp(1.0f, 0.75f, playerTrans->position().y);
    myTrans->setLocalScale({s, s, s});
}

// Distance is measured on the ground plane only, so a high ball straight above still hides the
// shadow.
void PlayerFakeShadow::onTouchStart() {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    if (!objects || !objects->ball || !myTrans) return;
    engine::Vector3 d = objects->ball->transform()->position() - myTrans->position();
    if (engine::Vector2{d.x, d.z}.magnitude() < HIDE_DISTANCE) gameObject()->setActive(false);
}

void PlayerFakeShadow::onTouchEnd() {
    gameObject()->setActive(true);
}
