/*
 * Keeps the camera at its height, moves it over the ball and then pushes it back so the visible
 * ground stays within limits round the goal. followBall() does this in one pass, eased or at once,
 * and zooms from the field of view that awake() recorded.
 */
#include "replay/cam/ReplayCamTopPers.h"

#include <algorithm>

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Vector3;
using replay_cam::G;

void ReplayCamTopPers::awake() {
    ABaseCam::awake();
    if (!replay_cam::keepForReplayOnly(*this)) return;
    if (cam) _orgFOV = cam->fieldOfView;
}

void ReplayCamTopPers::onEnable() {
    _firstFrame.refollow(this);
    ABaseCam::onEnable();
    followBall(false);
}

void ReplayCamTopPers::onDisable() {
    _firstFrame.unlink();
    ABaseCam::onDisable();
}

void ReplayCamTopPers::followBall(bool lerp) {
    if (!targetTrans || !cam) return;
    const Vector3 ball = targetTrans->position();
    Vector3 at = transform()->position();
    at = Vector3::Lerp(at, {ball.x, at.y, ball.z}, lerp ? 4 * engine::Time::deltaTime() : 1);
    // Set before the corners are measured, since their rays start at the camera.
    transform()->setPosition(at);
    auto farLeft = replay_cam::groundPoint(*cam, 0, 1);
    auto farRight = replay_cam::groundPoint(*cam, 1, 1);
    auto nearLeft = replay_cam::groundPoint(*cam, 0, 0);
    if (farLeft && farRight && nearLeft) {
        Vector3 shift{0.0f, 0.0f, 0.0f};
        // A far edge 10 past the goal moves the camera back by 3.
        if (farLeft->z > G.z + 7) shift.z -= farLeft->z - (G.z + 7);
        if (nearLeft->z < G.z - 35) shift.z += (G.z - 35) - nearLeft->z;
        if (farLeft->x < G.x - HALF_WIDTH) shift.x += (G.x - HALF_WIDTH) - farLeft->x;
        if (farRight->x > G.x + HALF_WIDTH) shift.x -= farRight->x - (G.x + HALF_WIDTH);
        transform()->setPosition(at + shift);
    }
    // A ball past the goal line counts as distance 0.
    cam->fieldOfView = engine::Mathf::Lerp(0.8f * _orgFOV, _orgFOV, std::max(0.0f, G.z - ball.z) / 30);
}
