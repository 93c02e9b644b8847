/*
 * Slides the camera after the ball without turning it, and sets the field of view from the ball's
 * distance to the goal. Enabling, or a playback at frame 0 or 1, puts it in place at once;
 * otherwise it eases.
 */
#include "replay/cam/ReplayCamFollow.h"

#include <algorithm>

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;
using replay_cam::G;

namespace {}  // namespace

void ReplayCamFollow::awake() {
    ABaseCam::awake();
    if (KickSession::isReplay) return;
    setEnabled(false);
    gameObject()->setActive(false);
}

void ReplayCamFollow::onEnable() {
    ABaseCam::onEnable();
    pitch.showDetailed(true);
    pitch.init();
    _firstFrame.refollow(this);
    followBall(false);
}

void ReplayCamFollow::onDisable() {
    ABaseCam::onDisable();
    pitch.showDetailed(false);
    _firstFrame.unlink();
}

void ReplayCamFollow::followBall(bool lerp) {
    if (!tagetTrans || !cam) return;
    const Vector3 ball = tagetTrans->position();
    const Vector3 at = transform()->position();
    Vector3 target;
    // A ball 12 below the goal's x gives an offset of 2; towards positive x the offset stops at
    // 3.5.
    target.x = ball.x + std::min(3.5f, (G.x - ball.x) / 6);
    target.y = at.y;
    // A ball at z 25, short of the goal, gives 18.
    target.z = std::clamp(ball.z > G.z + 0.2f ? ball.z - 9 : ball.z - 7, 12.0f, 30.0f);
    const K4RReplayManager* manager = K4RReplayManager::instance();
    const bool start = manager && manager->currentFrame() <= 1;
    const float s = lerp && !start ? 4 * engine::Time::deltaTime() : 1;
    transform()->setPosition(Vector3::Lerp(at, target, s));
    cam->fieldOfView = Mathf::Lerp(80, 98, replay_cam::flatDistance(ball, G) / 40);
}
