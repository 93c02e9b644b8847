/*
 * Places the camera behind the chosen player, on the line from the ball through him, then turns it
 * to the ball; followPlayer() does both. Each late update eases, while enabling and the first
 * frames jump. Only _distance is carried from call to call.
 */
#include "replay/cam/ReplayCamFollowPlayer.h"

#include <algorithm>

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

void ReplayCamFollowPlayer::awake() {
    ABaseCam::awake();
    if (KickSession::isReplay) return;
    setEnabled(false);
    gameObject()->setActive(false);
}

void ReplayCamFollowPlayer::onEnable() {
    ABaseCam::onEnable();
    pitch.showDetailed(true);
    pitch.init();
    // Linked by hand, since refollow() calls followBall() and the framing here is followPlayer().
    _firstFrame.link([self = engine::Ref<ReplayCamFollowPlayer>(this)] {
        if (self) self->followPlayer(false);
    });
    followPlayer(false);
}

void ReplayCamFollowPlayer::onDisable() {
    ABaseCam::onDisable();
    pitch.showDetailed(false);
    _firstFrame.unlink();
}

void ReplayCamFollowPlayer::followPlayer(bool lerp) {
    const K4RReplayManager* manager = K4RReplayManager::instance();
    if (!manager || !manager->ballForReplay || manager->friendsForReplay.empty()) return;
    const K4RReplayData* data = K4RReplayManager::recording.get();
    const int mates = static_cast<int>(manager->friendsForReplay.size());
    const int goalMan = data ? data->goalMan : -1;
    // Index 0 is used when there is no recording or goalMan is out of range; the list was found
    // non-empty above.
    const engine::Transform* player =
        manager->friendsForReplay[static_cast<std::size_t>(goalMan > 0 && goalMan < mates ? goalMan : 0)]
            .get();
    if (!player) return;
    const float dt = engine::Time::deltaTime();
    const bool afterGoal = data && manager->currentFrame() > data->goalFrame && data->goalFrame >= 6;
    _distance = engine::Mathf::Lerp(_distance, afterGoal ? 4.0f : 2.0f, 4 * dt);

    const Vector3 ball = manager->ballForReplay->position();
    const Vector3 at = player->position();
    const Vector3 dir = (ball - Vector3{at.x, 3, at.z}).normalized();
    const Vector3 flat = Vector3{dir.x, 0, dir.z}.normalized();
    // A player at z 20 with the ball straight ahead at z 30 and _distance 2 puts the camera at z
    // 18.
    Vector3 target = at - flat * _distance;
    target.y = 3;
    transform()->setPosition(Vector3::Lerp(transform()->position(), target, lerp ? 3 * dt : 1));

    // dir starts 3 above the player, so it points steeply down when the ball is at his feet; from
    // the camera's new place behind him the angle is flatter.
    Vector3 look =
        replay_cam::flatDistance(at, ball) < 2 ? (ball - transform()->position()).normalized() : dir;
    look.y = std::clamp(look.y, -0.15f, 0.5f);
    transform()->setRotation(
        Quaternion::Lerp(transform()->rotation(), Quaternion::LookRotation(look), lerp ? 3 * dt : 1));
}
