/*
 * Turns a standing camera towards the ball and narrows its view near the goal. awake() settles
 * which side it stands on and records the full field of view; followBall() then changes only turn
 * and zoom.
 */
#include "replay/cam/ReplayCamSidePers.h"

#include <cmath>

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using replay_cam::G;

void ReplayCamSidePers::awake() {
    ABaseCam::awake();
    if (!replay_cam::keepForReplayOnly(*this)) return;
    if (cam) _orgFOV = cam->fieldOfView;
    const K4RReplayData* data = K4RReplayManager::recording.get();
    if (!data || data->frames.empty() || !data->frames[0]->ballData) return;
    // Expects the camera placed below the goal's x: from 20 below, it goes to 20 above when the
    // ball starts on the low side.
    if (data->frames[0]->ballData->pos.x < G.x) {
        Vector3 at = transform()->position();
        at.x += 2 * std::abs(at.x - G.x);
        transform()->setPosition(at);
    }
}

void ReplayCamSidePers::onEnable() {
    _firstFrame.refollow(this);
    pitch.showDetailed(true);
    pitch.init();
    ABaseCam::onEnable();
    followBall(false);
}

void ReplayCamSidePers::onDisable() {
    _firstFrame.unlink();
    pitch.showDetailed(false);
    ABaseCam::onDisable();
}

void ReplayCamSidePers::followBall(bool lerp) {
    if (!targetTrans || !cam) return;
    const Vector3 ball = targetTrans->position();
    // From 35 before the goal line to 2 past it; outside that the last turn and zoom stay.
    if (!(ball.z - G.z < 2 && G.z - ball.z < 35)) return;
    Vector3 aim = Quaternion::LookRotation(ball - transform()->position()).eulerAngles();
    aim.z = 0;
    const float s = lerp ? 5 * engine::Time::deltaTime() : 1;
    transform()->setRotation(Quaternion::Lerp(transform()->rotation(), Quaternion::Euler(aim), s));
    cam->fieldOfView = engine::Mathf::Lerp(0.8f * _orgFOV, _orgFOV, replay_cam::flatDistance(ball, G) / 35);
}
