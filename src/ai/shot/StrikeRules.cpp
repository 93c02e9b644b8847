/*
 * Chooses animation names for the strikes from the positions and directions passed in. The
 * functions hold no state; besides their arguments only the goal position in GameConfig matters.
 * Most side choices either compare the contact point's flat distance to two points on opposite
 * sides of the body, or take the sign of a dot product, and sided() then adds the suffix.
 */
#include "ai/shot/StrikeRules.h"

#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

float flatDis(Vector3 a, Vector3 b) {
    return MatchHelper::getNoYVec(a - b).magnitude();
}

std::string sided(const char* base, bool left) {
    return std::string(base) + (left ? "_L" : "_R");
}

}  // namespace

namespace StrikeRules {

// With the goal straight along +z the direction is (0, 0, 1) and the result (1, 0, 0).
Vector3 goalRight(Vector3 body) {
    const Vector3 g = MatchHelper::getNoYVec(GameConfig::doorPos - body).normalized();
    return Quaternion::Euler(0, 90, 0) * g;
}

std::string volly(Vector3 body, Vector3 contact) {
    const Vector3 r = goalRight(body);
    return sided("ShootVolly", flatDis(contact, body - r) < flatDis(contact, body + r));
}

// The comparison is volly()'s mirrored. A contact 0.3 m along r is 0.7 m from body + r and 1.3 m
// from body - r, so this gives _L where volly() gives _R.
std::string bicycle(Vector3 body, Vector3 contact) {
    const Vector3 r = goalRight(body);
    return sided("ShootBicycle", flatDis(contact, body + r) < flatDis(contact, body - r));
}

std::string header(Vector3 shootDir, Vector3 bodyForward, Vector3 bodyRight) {
    const float forward = Vector3::Angle(shootDir, bodyForward);
    const float left = Vector3::Angle(shootDir, -bodyRight);
    const float right = Vector3::Angle(shootDir, bodyRight);
    if (forward <= left && forward <= right) return "ShootHead";
    if (left <= right) return "ShootHeadSide_L";
    return "ShootHeadSide_R";
}

std::string tall(Vector3 shootDir, Vector3 bodyRight, bool incoming, float ballX) {
    // A shot square to bodyRight gives 0 and so _L. For an incoming ball the sign is replaced:
    // ballX below 0 gives _L, 0 or more gives _R.
    float s = Vector3::Dot(bodyRight, shootDir);
    if (incoming) s = ballX < 0 ? 1.0f : -1.0f;
    return sided("ShootVolly", s >= 0);
}

std::string directLow(Vector3 body, Vector3 shootDir) {
    return sided("DirectShootLow", Vector3::Dot(goalRight(body), shootDir) > 0);
}

std::string heel(Vector3 body, Vector3 bodyRight, Vector3 contact) {
    return sided("Heel", flatDis(contact, body - bodyRight) < flatDis(contact, body + bodyRight));
}

// The limits belong to the wider band: exactly 20 degrees already takes ShootStrightRun2, and
// exactly 50 takes ShootSideLow2.
std::string runShoot(float a, bool leftFoot) {
    if (a < 20) return sided("ShootStrightRun", leftFoot);
    if (a < 50) return sided("ShootStrightRun2", leftFoot);
    return sided("ShootSideLow2", leftFoot);
}

float vollyTurnTime(float remaining) {
    return engine::Mathf::Clamp(remaining, 0.25f, 0.45f);
}

// A ball at exactly 1.2 m is still a middle strike and one at exactly 0.6 m a low one.
UrgentChoice urgent(float y, bool ballNearerRight) {
    if (y > 1.2f) return {"ShootUrgentHigh", true};
    if (y > 0.6f) return {ballNearerRight ? "ShootUrgentMiddle_R" : "ShootUrgentMiddle_L", false};
    return {ballNearerRight ? "ShootUrgentLow_R" : "ShootUrgentLow_L", false};
}

NearChoice nearShot(Vector3 bodyForward, Vector3 bodyRight, float v, bool leftSide) {
    NearChoice c;
    const float x = bodyForward.x;
    if (Vector3::Angle(bodyForward, Vector3::forward) <= 30) {
        c.bestDir = bodyForward;
        // At 3 m/s half the velocity is kept. In the other cases velocityScale stays at its
        // default 0, which stops the body.
        if (v > 2.2f) {
            c.name = sided("UrgentAcceptBall", leftSide);
            c.velocityScale = 0.5f;
        } else {
            c.name = sided("ShootNearForward", leftSide);
        }
    } else {
        // Picks the side of the body that points up the pitch: facing (-1, 0, 0) his right is (0,
        // 0, 1), facing (1, 0, 0) his left is.
        c.bestDir = x < 0 ? bodyRight : -bodyRight;
        c.name = sided(v > 1.5f ? "ShootNearSideRun" : "ShootNearSide", x < 0);
    }
    // Facing (0.5, 0, 0.87) becomes about (0.1, 0, 0.97). The blend is not normalised, so its
    // length can fall below 1.
    c.bestDir = Vector3::Lerp(c.bestDir, Vector3::forward, 0.8f);
    return c;
}

}  // namespace StrikeRules
