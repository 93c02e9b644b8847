/*
 * Three cameras that differ in the values their constructors give to frame; OrthoFollow does the
 * framing. followBall() centres the ball while renderFrame is 0 and otherwise moves by the dead
 * zone; it runs on enabling, on the first frames and on each late update.
 */
#include "replay/cam/ReplayCamTop.h"

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

ReplayCamTop::ReplayCamTop() {
    frame.offsetZ = 5;
    frame.minZ = 5;
    frame.maxZ = 45;
}

ReplayCamForward::ReplayCamForward() {
    frame.offsetZ = 10;
    frame.maxZ = 47;
    frame.minRot = 45;
    frame.maxRot = 55;
    frame.pitch = OrthoFollow::Pitch::Rising;
    frame.depthBounds = OrthoFollow::DepthBounds::Edges;
}

// With Falling, the pitch is 45 when the ball is at minZ and 40 at maxZ; halfway, at z 18.5, it is
// 42.5.
ReplayCamBack::ReplayCamBack() {
    frame.offsetZ = 10;
    frame.minZ = -10;
    frame.maxZ = 47;
    frame.minSize = 13;
    frame.maxSize = 15;
    frame.minRot = 45;
    frame.maxRot = 40;
    frame.xFactor = 1;
    frame.pitch = OrthoFollow::Pitch::Falling;
}

void ReplayCamTop::awake() {
    ABaseCam::awake();
    if (!KickSession::isReplay) {
        gameObject()->setActive(false);
        return;
    }
    camTranPos = transform()->position();
    camTranRot = transform()->rotation();
    _yaw = transform()->eulerAngles().y;
}

void ReplayCamBack::awake() {
    ReplayCamTop::awake();
    orgRotate = transform()->eulerAngles();
    _yaw = orgRotate.y;
}

void ReplayCamTop::onEnable() {
    followBall();
    // Not refollow(), which passes an argument that followBall() here does not take.
    _firstFrame.link([self = engine::Ref<ReplayCamTop>(this)] {
        if (self) self->followBall();
    });
    ABaseCam::onEnable();
}

void ReplayCamTop::onDisable() {
    _firstFrame.unlink();
    ABaseCam::onDisable();
}

void ReplayCamTop::followBall() {
    if (!targetTrans || !cam) return;
    const K4RReplayManager* manager = K4RReplayManager::instance();
    const bool atStart = manager && manager->renderFrame == 0;
    frame.followBall(*transform(), *cam, targetTrans->position(), _yaw, engine::Time::deltaTime(), atStart);
    frame.checkBundary(*transform(), *cam);
}
