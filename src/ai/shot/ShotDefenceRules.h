#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ai/shot/DefenceRules.h"
#include "engine/math/Vector3.h"

// An opponent near a shot, as one frame sees him and the ball. Angles in degrees, "flat" with y 0.
struct ShotDefenceFacts {
    engine::Vector3 P{0.0f, 0.0f, 0.0f};
    engine::Vector3 F{0.0f, 0.0f, 1.0f};
    engine::Vector3 R{1.0f, 0.0f, 0.0f};
    engine::Vector3 initForward{0.0f, 0.0f, 1.0f};
    float speed = 0;  // flat
    float maxSpd = 5;
    engine::Vector3 B{0.0f, 0.0f, 0.0f};
    engine::Vector3 V{0.0f, 0.0f, 0.0f};        // the ball's body velocity
    engine::Vector3 ballVel{0.0f, 0.0f, 0.0f};  // the flight model's, sampled once a frame
    engine::Vector3 Q{0.0f, 0.0f, 0.0f};        // the ball predicted 0.1 s ahead
    engine::Vector3 shootDir{0.0f, 0.0f, 1.0f};
    float elapsed = 0;  // since the last shot
    bool playShootingAni = false;
    bool isAcceptingBall = false;
    bool willLose = false;
    bool hasShooter = false;  // the user's player holding the ball
    engine::Vector3 shooter{0.0f, 0.0f, 0.0f};
};

// What a shot defender does instead of standing: a tackle state, or an animation.
struct ShotDefence {
    enum class Kind { TACLE_BALL_BACK, SLIDE_TACLE, TACLE_BALL, URGENT_ACCEPT, ANIMATION };
    Kind kind = Kind::ANIMATION;
    engine::Vector3 point{0.0f, 0.0f, 0.0f};  // the tackle's or first touch's target
    Challenge animation;
};

namespace ShotDefenceRules {

constexpr float FAST_BALL = 13.5f;  // m/s, GameConfig::enemeyAcceptBallMaxVel

std::optional<ShotDefence> tacleBallBack(const ShotDefenceFacts& f);
std::optional<ShotDefence> slideTacle(const ShotDefenceFacts& f);
// tacleBallTime: the difficulty's window after the shot in which he may only evade.
std::optional<ShotDefence> tacleBall(const ShotDefenceFacts& f, float tacleBallTime);
// firstHitIsMe: the ball's sphere cast along its path meets him first; draw: the evasion's dice in [0, 1).
// Both are asked only when needed. friendSide widens the ranges of a team-mate challenging a clearance.
struct ShooterChallengeRanges {
    float castRange = 3.5f;  // bd below which a fast ball is evaded
    float castSpeedSq = 13.5f * 13.5f;
    float tacleRange = 1.2f;
    float slideRange = 1.5f;
    bool evadeWatchesBall = true;
    bool slideWatchesBall = true;
};
// A team-mate's challenge of a clearing opponent.
constexpr ShooterChallengeRanges MATE_RANGES{5, 80, 1.5f, 1.8f, false, false};
std::optional<Challenge> taclePlayerWhenShoot(const ShotDefenceFacts& f,
                                              const std::function<bool()>& firstHitIsMe,
                                              const std::function<float()>& draw,
                                              const ShooterChallengeRanges& ranges = {});
// pathBlocked: another opponent stands on the ball's path within 1.5 m.
std::optional<ShotDefence> urgentAcceptBall(const ShotDefenceFacts& f, float delay,
                                            const std::function<bool()>& pathBlocked);

// The evasion of a fast ball coming at him, by its rise and side.
std::string evade(engine::Vector3 R, engine::Vector3 V, engine::Vector3 ballVel);

// The ball touched an opponent's body: he controls it (true) or it rebounds.
struct TouchFacts {
    float angle = 0;          // facing against the flat direction to the ball
    float flatBallSpeed = 0;  // of the flight model's velocity
    float sinceShot = 0;
    float reactTime = 0.25f;  // the difficulty's
    float sinceDoorOrKeeper = 1;
};
bool controlsBall(const TouchFacts& f);

}  // namespace ShotDefenceRules
