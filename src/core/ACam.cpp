/*
 * Projects viewport points onto the ground plane and keeps two of the hits as the view's depth
 * limits. awake fills cam, so init has to come after it; with no camera the projections give zero.
 * The bounds test asks the enabled camera through its virtual limits, so a subclass can let the
 * width vary with depth.
 */
#include "core/ACam.h"

#include "core/Ball.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "services/QualityTargets.h"

using engine::Vector3;

void ACam::awake() {
    // Runs first because it fills cam, which the replay branch below switches off.
    ABaseCam::awake();
    if (!KickSession::isReplay) return;
    setEnabled(false);
    gameObject()->setActive(false);
    if (cam) cam->setEnabled(false);
    if (auto* layer = getComponent<PostProcessLayer>()) layer->setEnabled(false);
}

bool ACam::isBallOutOfCamera(Vector3 pos, float offset) {
    const ACam* cam = KickSceneInit::enabledCam();
    if (!cam) return false;
    // With limits -10 and 10 at this depth and an offset of 0.5, x 10.4 still counts as inside and
    // x 10.6 as outside.
    return pos.x > cam->getMaxX(pos.z) + offset || pos.x < cam->getMinX(pos.z) - offset ||
           pos.z < cam->minZ();
}

void ACam::init() {
    _camMaxZ = viewPortToWorldPos({1, 1, 0}).z;
    _camMinZ = viewPortToWorldPos({0, 0, 0}).z;
}

Vector3 ACam::ratioToWorldPos(Vector3) const {
    return Vector3::zero;
}

void ACam::putBall(engine::GameObject*, engine::GameObject*) {}

void ACam::shakeCam() {
    const float now = engine::Time::time();
    // 0 means that the shake has not begun yet.
    if (_followStartTime == 0) _followStartTime = now;
    if (now - _followStartTime >= 2) return;
    auto jitter = [] {
        const float size = engine::Random::Range(0.2f, 0.5f);
        return engine::Random::value() > 0.5f ? -size : size;
    };
    const float x = jitter();
    const float y = jitter();
    const float z = jitter();
    // Each axis moves by 0.2 to 0.5 times 0.06, so 0.012 to 0.03 either way. The steps add to the
    // current position and pile up unless something else places the camera again.
    transform()->setPosition(transform()->position() + Vector3{x, y, z} * 0.06f);
}

Vector3 ACam::getWorldPosByViewPort(const engine::Camera& camera, Vector3 viewport) const {
    const engine::Ray ray = camera.viewportPointToRay({viewport.x, viewport.y, 0});
    float enter = 0;
    plane.raycast(ray, enter);
    return ray.getPoint(enter);
}

Vector3 ACam::viewPortToWorldPos(Vector3 viewport) const {
    return cam ? getWorldPosByViewPort(*cam, viewport) : Vector3::zero;
}

engine::GameObject* ACam::ball() {
    // The lookup repeats until the scene has a ball, then its object is kept.
    if (!_ball) {
        if (ObjectsInScene* objects = ObjectsInScene::instance(); objects && objects->ball)
            _ball = objects->ball->gameObject();
    }
    return _ball.get();
}
