#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class BallBody;
class MovePredict;

// Geometry of the fixed pitch shared by the AI, the referee and the set-up. The goal centre is
// GameConfig::doorPos, +z points from the pitch to the goal, and the goal line is at its z.
struct MatchHelper {
    static engine::Vector3 getNoYVec(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

    // A ray at ground height along the ball's horizontal velocity meets the goal's danger trigger
    // within 35 m.
    static bool isBallInDangerTrigger(const engine::Transform& ballTrans, const BallBody& rig);
    static bool isBallInDangerTrigger(const engine::Transform& ballTrans, engine::Vector3 dir, float dis);

    // Zero when the ray runs parallel to the plane or the plane lies behind its origin.
    static engine::Vector3 getCollidePlanelPoint(engine::Vector3 fromPoint, engine::Vector3 fromDir,
                                                 engine::Vector3 planelPoint, engine::Vector3 planelNormal);
    // The point of p1-p2 nearest to pt in the ground plane, at height 0; p1 itself for a zero-length segment.
    static engine::Vector3 findCrossPoint(engine::Vector3 pt, engine::Vector3 p1, engine::Vector3 p2);

    static bool isInPenaltyArea(engine::Vector3 pos);
    static bool isInSmallPenaltyArea(engine::Vector3 pos);
    static bool isOutOfPitch(engine::Vector3 pos);

    // Removes roll; a body lying face up is stood up facing where its back pointed.
    static void standStrightUp(engine::Transform& trans);
    // The x scale that mirrors a keeper's dive: 1 for a target on his left, otherwise -1.
    static float getScale(engine::Vector3 targetPos, const engine::Transform& trans);
    // How dangerous the shot is near the posts, 0 to 1; 0 for a ball that never reaches the goal line.
    static float fatalShoot(const BallBody& rig, const MovePredict& predict);
    static bool isPlayerNear(const engine::Transform& trans,
                             const std::vector<engine::Ref<engine::GameObject>>& players, float dis);

    // Where the camera's forward ray from the viewport point meets the ground; zero when it misses.
    template <class Camera>
    static engine::Vector3 viewPortToGroundPos(const Camera& cam, engine::Vector3 viewportPoint) {
        return getCollidePlanelPoint(cam.viewportToWorldPoint(viewportPoint), cam.transform()->forward(),
                                     engine::Vector3::zero, engine::Vector3::up);
    }

    // Time until a body under constant gravity g (negative down) reaches height y: the later crossing
    // with useMaxTime, else the earlier; 0 when it never does.
    static float getDropTime(float y, engine::Vector3 pos, engine::Vector3 vel, float g, bool useMaxTime);
};
