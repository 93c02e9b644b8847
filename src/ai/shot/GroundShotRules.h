#pragma once
#include <string>
#include <string_view>

#include "core/KickEnums.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// What the ground shot's choices read, taken when the shot data is committed (the animation) or at the
// boot's contact (the strike kind). All directions flat; angles in degrees.
struct GroundShotFacts {
    engine::Vector3 shootDir{0.0f, 0.0f, 1.0f};
    float powerPercent = 0;
    engine::Vector2 touchPoint{0.0f, 0.0f};
    engine::Vector3 startForward{0.0f, 0.0f, 1.0f};
    engine::Vector3 startRight{1.0f, 0.0f, 0.0f};
    engine::Vector3 bodyForward{0.0f, 0.0f, 1.0f};  // now
    engine::Vector3 bodyRight{1.0f, 0.0f, 0.0f};
    engine::Vector3 bodyPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 ballPos{0.0f, 0.0f, 0.0f};
    float estAcceptBallReachTime = 0;
    ShootType lastAction = ShootType::NONE;
    engine::Vector3 playerVelAfterAcceptBall{0.0f, 0.0f, 0.0f};
    engine::Vector3 lastBallVel{0.0f, 0.0f, 0.0f};
    bool freeKick = false;            // the kick's kind is FREEKICK
    bool keeperWithin5_5 = false;     // false without a keeper
    bool opponentWithin1_25 = false;  // an opponent that close to the body
};

// The animation a ground shot plays, with the cross-fade into it.
struct GroundShotChoice {
    std::string name;
    float crossFade = 0.2f;  // seconds
};

// Predicates of the choice, each on its own so the derived free kick can swap some.
namespace GroundShot {

constexpr float DEFAULT_CROSS_FADE = 0.2f;
constexpr float RUNNING_CROSS_FADE = 0.05f;
// The share of full power that parts the soft strikes (crosses, chips, pushes: at most this) from the
// curl (at least this).
constexpr float SOFT_POWER = 0.85f;

// A = angle between the starting facing and the shot.
float shotAngle(const GroundShotFacts& f);
bool isRunning(const GroundShotFacts& f);
bool isHeelShoot(const GroundShotFacts& f);
bool isSkillShoot(const GroundShotFacts& f);
bool isCross(const GroundShotFacts& f);
bool isCross2(const GroundShotFacts& f);
bool isBackShoot(const GroundShotFacts& f);
bool isSideShoot(const GroundShotFacts& f);
bool isCurveShoot(const GroundShotFacts& f);
bool isChipShoot(const GroundShotFacts& f);
bool isPushShoot(const GroundShotFacts& f);

// Goal centre distance under which a push is played as the near forward shot.
constexpr float NEAR_PUSH_DIS = 6.5f;

}  // namespace GroundShot

// The predicates a ground shot consults; the free kick's curve and crosses differ.
struct GroundShotPredicates {
    bool (*isCurveShoot)(const GroundShotFacts&) = GroundShot::isCurveShoot;
    bool (*isCross)(const GroundShotFacts&) = GroundShot::isCross;
    bool (*isCross2)(const GroundShotFacts&) = GroundShot::isCross2;
};

// The first row of the ground shot's table that applies.
GroundShotChoice chooseGroundShot(const GroundShotFacts& f, const GroundShotPredicates& p = {});

// Seconds from the start of a ground-shot animation to the boot's contact (whole 60 fps frames).
float groundShotTime(std::string_view name);

// The strike kind at the contact.
ShootAction groundShotAction(const GroundShotFacts& f);

// How the body turns for the strike.
struct GroundShotTurn {
    bool turn = true;
    engine::Vector3 facing{0.0f, 0.0f, 1.0f};
    float delay = 0;           // seconds
    float duration = 0;        // seconds
    bool stepForward = false;  // the falling side shots also slide 0.5 m along the starting facing
};

GroundShotTurn groundShotTurn(std::string_view name, engine::Vector3 shootDir, engine::Vector3 startForward,
                              engine::Vector3 bodyForward);

// Whether the ground shot's boot may still meet the ball at the contact; baseOk is the common test of
// every shot state (the kick not held, lost or won).
struct ShotContactFacts {
    int shootedNum = 0;
    int orgShootedNum = 0;
    bool playing = true;
    float sinceLastShot = 0;  // seconds since KickSession.shootTime
    float flatDis = 0;        // body to ball
    float ballHeight = 0;
    float angleToShot = 0;  // degrees, flat body-to-ball direction against the shot
    float estAcceptBallReachTime = 0;
};

// The shot-count part shared by the ground, volley, bicycle and direct shots.
enum class ShotCountGate { FAIL, FIRST_SHOT, GO_ON };
ShotCountGate shotCountGate(const ShotContactFacts& f);

bool groundShotCanTouch(const ShotContactFacts& f, bool baseOk);

// True when the name ends with the left foot's suffix.
bool isLeftFootAni(std::string_view name);
bool isRightFootAni(std::string_view name);
