/*
 * Steers the keeper's sidestep over the ground, with a speed that falls linearly near the target.
 */
#include "core/KeeperMove.h"

#include "engine/math/Mathf.h"

using engine::Vector3;

float keeperHorMoveSpeed(float dis, float maxSpd, float keepDis) {
    // With maxSpd 4 and keepDis 2, a distance of 0.5 gives the fraction 0.75 and speed 1.
    if (keepDis >= dis) return engine::Mathf::Lerp(maxSpd, 0, (keepDis - dis) / keepDis);
    return maxSpd;
}

void KeeperMove::horMoveUpdate(Vector3 forward, Vector3 targetPos, float maxSpd, float keepDis,
                               bool ignoreRotate) {
    Vector3 offset = targetPos - transform()->position();
    offset.y = 0;
    const float dis = offset.magnitude();
    const Vector3 dir = offset.normalized();
    if (!ignoreRotate) rotateToMoveDir(forward);
    setVelocity(dir * keeperHorMoveSpeed(dis, maxSpd, keepDis));
}
