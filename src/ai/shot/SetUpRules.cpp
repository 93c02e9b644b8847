/*
 * Works out directions, spots and animation names for the kicker's set-ups and for tackles, from
 * the values passed in and the constants of GameConfig. The functions keep no state of their own.
 * pickFree() and runUp() advance the caller's Randomor, so the order of calls matters to its later
 * draws, and slideBrake() carries its state in the caller's two variables. The pass and dribble
 * fans are built on fan(), whose lists a caller can filter for a free direction.
 */
#include "ai/shot/SetUpRules.h"

#include <cmath>

#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "core/Randomor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace SetUpRules {

namespace {

constexpr float kTouchLine = 24.44f - 0.2f;  // metres from the goal's centre line

Vector3 flat(Vector3 v) {
    return MatchHelper::getNoYVec(v);
}

}  // namespace

// Both ends are included, so n directions leave n - 1 gaps: -130 to 30 in 11 steps by 16 degrees.
// A count of 1 gives from alone, without dividing by 0.
std::vector<Vector3> fan(Vector3 base, float from, float to, int count) {
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(count));
    const Quaternion look = Quaternion::LookRotation(base);
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        out.push_back(look * Quaternion::Euler(0, Mathf::Lerp(from, to, t), 0) * Vector3::forward);
    }
    return out;
}

Vector3 pickFree(const std::vector<Vector3>& candidates, const std::function<bool(Vector3)>& keep,
                 Randomor& rng) {
    std::vector<Vector3> free;
    for (const Vector3& c : candidates)
        if (keep(c)) free.push_back(c);
    // The fallback means a refused candidate can come back: keep is a preference, not a guarantee.
    // An empty candidate list returns back and takes no draw.
    const std::vector<Vector3>& from = free.empty() ? candidates : free;
    if (from.empty()) return Vector3::back;
    return from[static_cast<std::size_t>(rng.Range(0, static_cast<int>(from.size())))];
}

// The two fans mirror each other, 120 degrees in 15 gaps of 8. A levelBallX of 0 takes the second.
std::vector<Vector3> waitPassFan(Vector3 G, float levelBallX) {
    return levelBallX > 0 ? fan(G, -90, 30, 16) : fan(G, -30, 90, 16);
}

std::vector<Vector3> runPassFan(Vector3 G, float levelBallX) {
    return levelBallX > 0 ? fan(G, -130, 30, 11) : fan(G, -30, 130, 11);
}

// The fan is centred 45 degrees off straight back: a ball at smaller x than the goal gets 7 to 83
// degrees, otherwise -83 to -7.
std::vector<Vector3> dribbleStartFan(float ballX) {
    const float side = ballX < GameConfig::doorPos.x ? 45.0f : -45.0f;
    return fan(Vector3::back, side - 38, side + 38, 13);
}

float angleFromBall(Vector3 ball, Vector3 p) {
    return std::atan2(p.z - ball.z, p.x - ball.x);
}

// The angles are handled as plain numbers, so the right post must have the smaller one and the
// sector must not cross the jump at 180 degrees. Posts seen at 45 and 135 degrees give 25 to 155,
// width 130; a minAngle of 140 degrees, passed in radians, adds 5 a side.
Sector passSector(Vector3 ball, Vector3 leftPost, Vector3 rightPost, float minAngle) {
    constexpr float kWiden = 20 * Mathf::Deg2Rad;
    Sector s{angleFromBall(ball, rightPost) - kWiden, angleFromBall(ball, leftPost) + kWiden};
    const float width = s.max - s.min;
    if (width < minAngle) {
        s.min -= (minAngle - width) / 2;
        s.max += (minAngle - width) / 2;
    }
    return s;
}

RunUp runUp(Vector3 ball, Vector3 body, bool useHead, bool useSideShoot, float passDirX, float levelBallX,
            float runDis, Randomor& rng) {
    const Vector3 goal = GameConfig::doorPos;
    Vector3 v = flat(ball - goal).normalized();
    if (useHead) {
        const float r1 = rng.random();
        const float r2 = rng.random();
        // For a draw above 0 the side is the sign of levelBallX, with 0 going to -1. The z part
        // runs from -0.65 to -2 as r1 goes from 0 to 1. Both draws stay spent even if the side
        // shot below replaces v.
        const float s = r2 * 1.25f * levelBallX > 0 ? 1.0f : -1.0f;
        v = {s, 0, -(0.65f + 1.35f * r1)};
    }
    if (useSideShoot) {
        // The start goes to the side opposite the sign of passDirX. On foot, a body more than a
        // quarter of the goal's width off its centre overrules that and starts on its outer side.
        v = passDirX < 0 ? Vector3::right : Vector3::left;
        if (!useHead) {
            if (body.x > goal.x + GameConfig::doorWidth * 0.25f) v = Vector3::right;
            if (body.x < goal.x - GameConfig::doorWidth * 0.25f) v = Vector3::left;
        }
    }
    // The last draw turns the line by up to 10 degrees either way, 0.5 meaning none. v has length
    // 1 from here, so the start lies 0.75 + runDis metres from the ball.
    v = Quaternion::Euler(0, rng.random() * 20 - 10, 0) * v.normalized();
    RunUp r;
    r.dir = v;
    r.target = flat(ball) + v * 0.75f;
    r.start = r.target + v * runDis;
    return r;
}

DribbleRun dribbleRun(Vector3 ball, Vector3 dir, float runDis) {
    const Vector3 goal = GameConfig::doorPos;
    DribbleRun r;
    r.dir = dir;
    r.target = flat(ball + dir * 0.55f);
    r.start = flat(ball + dir * runDis);
    // A start on or over the touch line is dropped for a straight run from behind: a ball 22 m out
    // with dir.x 0.7 and runDis 4 would start at 24.8, past 24.24.
    if (r.start.x >= goal.x + kTouchLine || r.start.x <= goal.x - kTouchLine) {
        r.dir = Vector3::back;
        r.target = flat(ball + Vector3::back * 0.65f);
        r.start = ball + Vector3::back * runDis;
    }
    return r;
}

Vector3 freeKickSpot(Vector3 ball, Vector3 shootDir, float rotY, bool viewCam,
                     const std::function<float(float)>& minX, const std::function<float(float)>& maxX) {
    const Vector3 d = shootDir.normalized();
    Vector3 spot = ball + (Quaternion::Euler(0, rotY, 0) * d) * GameConfig::freekickRunDis;
    if (viewCam) {
        const float lo = minX(spot.z) + 0.3f;
        const float hi = maxX(spot.z) - 0.3f;
        // A view narrower than 0.6 m at this depth leaves lo above hi; x then stays as it is
        // instead of being clamped to crossed limits.
        if (lo <= hi) spot.x = Mathf::Clamp(spot.x, lo, hi);
    } else {
        spot.z = Mathf::Min(spot.z, GameConfig::doorPos.z + 2);
    }
    spot.y = 0;
    return spot;
}

float freeKickRotY(bool curve, float touchX) {
    if (!curve) return 0;
    return touchX >= 0 ? 40.0f : -40.0f;
}

std::optional<StandTackle> standTackle(Vector3 y, float height, Vector3 R, TouchPoint band,
                                       bool ballToRight) {
    // s is how far the meeting point lies to the right, negative to the left. The order of the
    // tests matters: wide and tall first, then under 0.5 m aside by band whatever the height, then
    // by height. At 0.7 m aside, 1.3 m high gives the front middle tackle and 1.4 m gives none.
    const float s = Vector3::Dot(R, y);
    const float a = std::abs(s);
    if (a >= 1 && height >= 1.25f && height < 1.6f) return StandTackle{"TacleBallTall", true};
    const char* side = ballToRight ? "_R" : "_L";
    if (a < 0.5f) {
        switch (band) {
            case TouchPoint::MIDDLE:
                return StandTackle{std::string("AcceptBallMiddle") + side};
            case TouchPoint::HIGH:
                return StandTackle{"AcceptBallHigh"};
            case TouchPoint::LOW:
                return StandTackle{std::string("AcceptBallLow") + side};
            case TouchPoint::TOP:
                return StandTackle{std::string("DefenderEvade") + side};
        }
    }
    if (height <= 0.65f) {
        if (a < 1) return StandTackle{s < 0 ? "TacleBallFrontLow_L" : "TacleBallFrontLow_R"};
        return StandTackle{s > 0 ? "TacleBallBig_L" : "TacleBallBig_R"};
    }
    if (height < 1.35f) return StandTackle{s < 0 ? "TacleBallFrontMiddle_L" : "TacleBallFrontMiddle_R"};
    return std::nullopt;
}

std::string slideTackle(float h, bool ballOnRight) {
    if (h > 0.7f) return "TacleBallTall";
    const char* side = ballOnRight ? "_R" : "_L";
    return std::string(h > 0.45f ? "SlideTacleMiddle" : "SlideTacle") + side;
}

// The deceleration grows after it is used, so braking sharpens from frame to frame: speed 5 and
// deceleration 3 at dt 0.1 give 4.7 and 3.2, then 4.38 and 3.4. NaN is cleared first because it
// would survive the subtraction.
void slideBrake(float& spd, float& dccSpd, float dt) {
    if (std::isnan(spd)) spd = 0;
    spd -= dt * dccSpd;
    dccSpd += 2 * dt;
    spd = Mathf::Max(spd, 0.0f);
}

// The smaller angle decides: a ball nearer to -R gives _L, and a tie goes to _R.
std::string turnBack(Vector3 R, Vector3 toBall) {
    const Vector3 b = flat(toBall);
    return Vector3::Angle(R, b) > Vector3::Angle(-R, b) ? "TurnBack_L" : "TurnBack_R";
}

}  // namespace SetUpRules
