/*
 * Works out a clearance in steps: a preferred direction, the free candidate closest to it, the
 * animation for that direction, the contact time of that animation and the way the body must face.
 * A last test tells whether the ball can still be struck. The functions keep no state, so the same
 * input gives the same answer as long as the blocked callback does.
 */
#include "ai/shot/ClearanceRules.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace ClearanceRules {

namespace {

bool nearLine(Vector3 ballPos) {
    return ballPos.z >= GameConfig::doorPos.z - NEAR_LINE;
}

}  // namespace

Vector3 firstDir(Vector3 startForward, Vector3 ballPos) {
    Vector3 dir = Vector3::back;
    // At 150 degrees or more from back he faces within 30 degrees of the goal, so he clears
    // sideways, to the side he already leans to.
    if (Vector3::Angle(startForward, Vector3::back) >= 150)
        dir = startForward.x > 0 ? Vector3::right : Vector3::left;
    // Halfway between back and right is (0.5, 0, -0.5), about 0.71 long, so the result is not a
    // unit vector; kickDir normalises it.
    if (nearLine(ballPos)) dir = Vector3::Lerp(Vector3::back, dir, 0.5f);
    return dir;
}

Vector3 kickDir(Vector3 startForward, Vector3 ballPos, const std::function<bool(Vector3)>& blocked) {
    const Vector3 first = firstDir(startForward, ballPos);
    const bool line = nearLine(ballPos);
    std::vector<Vector3> usable;
    for (int i = 0; i < CANDIDATES; ++i) {
        // Eleven candidates from -60 to 60 lie 12 degrees apart; the sixth, i = 5, is the first
        // direction itself.
        const float turn = engine::Mathf::Lerp(-FAN, FAN, static_cast<float>(i) / (CANDIDATES - 1));
        const Vector3 c = Quaternion::Euler(0, turn, 0) * first;
        if (blocked && blocked(c)) continue;
        if (line && Vector3::Angle(c, Vector3::forward) < LINE_AWAY) continue;
        usable.push_back(c);
    }
    // With no candidate left the first direction is used although it may be blocked, so a caller
    // still gets a direction.
    if (usable.empty()) return first.normalized();
    std::stable_sort(usable.begin(), usable.end(), [first](Vector3 a, Vector3 b) {
        return Vector3::Angle(a, first) < Vector3::Angle(b, first);
    });
    return usable.front().normalized();
}

std::string aniName(Vector3 startForward, Vector3 bodyRight, Vector3 dir, bool isRunning) {
    const float d = Vector3::Dot(bodyRight, dir);
    // The suffix is opposite to the side of the kick: a ball going to his right takes the _L
    // animation.
    if (Vector3::Angle(startForward, dir) >= 50) {
        const char* base = isRunning ? "ShootSideFallLow" : "ShootSideLow";
        return std::string(base) + (d >= 0 ? "_L" : "_R");
    }
    return d > 0 ? "KickOutStright_L" : "KickOutStright_R";
}

float shootTime(std::string_view name) {
    static const std::array<std::pair<std::string_view, int>, 16> kFrames{{
        {"ShootCurve_L", 19},
        {"ShootCurve_R", 19},
        {"KickOutStright_L", 19},
        {"KickOutStright_R", 19},
        {"ShootSideLow_L", 19},
        {"ShootSideLow_R", 19},
        {"ShootSideFallLow_L", 19},
        {"ShootSideFallLow_R", 19},
        {"ShootChip_L", 13},
        {"ShootChip_R", 13},
        {"ShootPush_L", 10},
        {"ShootPush_R", 10},
        {"Heel_L", 12},
        {"Heel_R", 12},
        {"ShootBackLow_L", 28},
        {"ShootBackLow_R", 28},
    }};
    for (const auto& [n, frames] : kFrames)
        if (n == name) return static_cast<float>(frames) / 60.0f;
    // A name outside the table gets 0.1 s, against about 0.32 s for an entry of 19 frames.
    return 6 / 60.0f;
}

Vector3 turnFacing(std::string_view name, Vector3 bodyForward, Vector3 dir) {
    const float a = Vector3::Angle(bodyForward, dir);
    // Side strikes turn the body off the kick line. With the body facing forward and a kick to the
    // right, the angle is 90, and turning right back by 90 for _L gives forward again, so he
    // strikes across himself.
    if (name == "ShootSideLow_L" || name == "ShootSideFallLow_L") return Quaternion::Euler(0, -a, 0) * dir;
    if (name == "ShootSideLow_R" || name == "ShootSideFallLow_R") return Quaternion::Euler(0, a, 0) * dir;
    return dir;
}

bool canTouchBall(const ContactFacts& f, float safeDis) {
    // The first 0.15 s after the shot are excluded, as are balls that are held or about to be.
    return f.shootedNum > 0 && !f.playShootingAni && f.playing && !f.isAcceptingBall && !f.isDribble &&
           f.sinceShot > 0.15f && !f.willHolded && !f.holded && f.flatDis < safeDis;
}

}  // namespace ClearanceRules
