/*
 * Places a flat shadow under the target in the late step and hides or shows it on two session
 * events, whose handlers start adds and onDestroy removes by token.
 */
#include "core/BallFakeShadow.h"

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace {

constexpr float kHeight = 0.016f;  // just above the grass
constexpr float kFullShadowUntil = 10.0f;

}  // namespace

void BallFakeShadow::start() {
    myTrans = transform();
    // Places and scales the shadow at once instead of waiting for the next late step.
    lateUpdate();
    KickSession* session = KickSession::instance();
    if (!session) return;
    _session = session;
    engine::Ref<engine::GameObject> self = gameObject();
    // The captured reference is tested in the handler in case the object is already gone.
    _hideToken = session->onTouchBigBallStart.add([self] {
        if (self) self->setActive(false);
    });
    _showToken = session->onTouchBigBallEnd.add([self] {
        if (self) self->setActive(true);
    });
}

void BallFakeShadow::onDestroy() {
    if (!_session) return;
    _session->onTouchBigBallStart.remove(_hideToken);
    _session->onTouchBigBallEnd.remove(_showToken);
}

void BallFakeShadow::lateUpdate() {
    if (!target) {
        engine::destroy(gameObject());
        return;
    }
    engine::Vector3 p = target->position();
    myTrans->setPosition({p.x, kHeight, p.z});
    // The scale is 0.95 on the ground, 0.75 at 5 m and 0.55 at 10 m.
    float scale = engine::Mathf::Lerp(0.95f, 0.55f, p.y / kFullShadowUntil);
    myTrans->setLocalScale({scale, scale, scale});
}
