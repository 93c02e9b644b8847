#pragma once
#include <string>

#include "engine/math/Vector3.h"

// The animation choices of the strikes other than the ground shot: volley, bicycle, headers, the high
// ball, the side-footed first-time shot, the heel, the shot on the run and the automatic first-time
// strikes. Positions and directions in the pitch frame; "flat" ones have y 0.
namespace StrikeRules {

// Contact times, whole 60 fps frames.
constexpr float VOLLY_TIME = 22 / 60.0f;
constexpr float BICYCLE_TIME = 26 / 60.0f;
constexpr float HEAD_TIME = 3 / 60.0f;
constexpr float TALL_TIME = 22 / 60.0f;
constexpr float DIRECT_LOW_TIME = 20 / 60.0f;
constexpr float HEEL_TIME = 9 / 60.0f;  // the shot state's default
constexpr float RUN_SHOOT_TIME = 15 / 60.0f;

// R: the flat direction from the body to the goal centre turned a right angle to the right.
engine::Vector3 goalRight(engine::Vector3 body);

// "ShootVolly_L" when the contact point lies nearer the body's left of the goal line than its right.
std::string volly(engine::Vector3 body, engine::Vector3 contact);
// Facing away from the goal, the body's left is the goal line's right.
std::string bicycle(engine::Vector3 body, engine::Vector3 contact);
// The header nearest the shot: forward, then left, then right on ties.
std::string header(engine::Vector3 shootDir, engine::Vector3 bodyForward, engine::Vector3 bodyRight);
// A ball met high on the body: by the shot's side, or for an incoming ball by the ball's side of the
// pitch.
std::string tall(engine::Vector3 shootDir, engine::Vector3 bodyRight, bool incoming, float ballX);
std::string directLow(engine::Vector3 body, engine::Vector3 shootDir);
std::string heel(engine::Vector3 body, engine::Vector3 bodyRight, engine::Vector3 contact);
// a: the angle between the body's facing and the flat ball-to-goal direction; leftFoot: the starting right
// points towards the goal side of that direction.
std::string runShoot(float a, bool leftFoot);

// The turn at the preparation: the volley and bicycle clamp it to [0.25, 0.45] s, the direct shot not.
float vollyTurnTime(float remaining);

// The urgent first-time strike by the height of the meeting point; the head ones get a head turn.
struct UrgentChoice {
    std::string name;
    bool headTurn = false;
};
UrgentChoice urgent(float contactHeight, bool ballNearerRight);

// The strike at a ball lying at the feet near the goal.
struct NearChoice {
    std::string name;
    float velocityScale = 0;                    // the body's velocity is scaled by it
    engine::Vector3 bestDir{0.0f, 0.0f, 1.0f};  // blended 0.8 towards world forward
};
// leftSide: the ball nearer the body minus the goal's right than the body plus it.
NearChoice nearShot(engine::Vector3 bodyForward, engine::Vector3 bodyRight, float speed, bool leftSide);

}  // namespace StrikeRules
