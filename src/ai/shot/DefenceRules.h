#pragma once
#include <optional>
#include <string>

#include "engine/math/Vector3.h"

// A challenge animation a defender commits to, played through PlayerPlayAniAI (which stops him).
struct Challenge {
    std::string name;
    bool watchBall = false;
    std::optional<engine::Vector3> facing;  // turned to before the animation, flat
    bool stagger = false;                   // a SlideTacleMakeStagger goes with it
};

// A defender and the dribbler he faces, as one frame sees them. Angles in degrees, "flat" with y 0.
struct DribbleDefenceFacts {
    engine::Vector3 P{0.0f, 0.0f, 0.0f};  // the defender
    engine::Vector3 F{0.0f, 0.0f, 1.0f};
    engine::Vector3 R{1.0f, 0.0f, 0.0f};
    float speed = 0;  // the defender's flat speed
    engine::Vector3 velocity{0.0f, 0.0f, 0.0f};
    float maxSpd = 5;
    int place = -1;  // among the opponents by distance to the forecast ball; -1 when not listed
    engine::Vector3 B{0.0f, 0.0f, 0.0f};  // the ball

    bool hasCarrier = false;
    engine::Vector3 C{0.0f, 0.0f, 0.0f};  // the carrier
    engine::Vector3 CF{0.0f, 0.0f, 1.0f};
    engine::Vector3 CR{1.0f, 0.0f, 0.0f};
    bool carrierIsMostForward = false;

    // The carrier's dribble, when he runs one.
    bool hasDribble = false;
    engine::Vector3 dribbleDir{0.0f, 0.0f, 1.0f};
    float progress = 0;
    int dribbledNum = 0;
    bool isLastDribbleNum = false;
    engine::Vector3 targetBallPos{0.0f, 0.0f, 0.0f};
    bool isTurn = false;
    bool isJumpRun = false;
    bool fromReception = false;  // isFromAcceptBall or isFromRunToBall
};

namespace DefenceRules {

// Against the dribble kick's run onto the ball: a front challenge or a slide.
std::optional<Challenge> tacleDribbleToShoot(const DribbleDefenceFacts& f);

// The main challenge choice against a dribbling carrier.
struct TacleChoice {
    std::optional<Challenge> challenge;
};
TacleChoice tacle(const DribbleDefenceFacts& f);

// A defender wrong-footed by a cut falls.
std::optional<Challenge> wasPoorGuy(const DribbleDefenceFacts& f);

// Whether he walks backwards in front of the carrier; walkBack is the last frame's answer.
bool walkBack(const DribbleDefenceFacts& f, bool walkBack, float goBackDis);

// The one-on-one chase: where to run this frame, how fast, and the smoothed blend towards the ball.
struct Move {
    engine::Vector3 target{0.0f, 0.0f, 0.0f};
    float speed = 0;
    float keepDis = 0;
    bool stopAtOnce = false;  // IMMDIATELY_STOP, else PRE_DECELERATE
};
Move chaseFor1v1(const DribbleDefenceFacts& f, float& currentP, float deltaTime);

// The nearest opponent's chase of the dribbler.
struct Chase {
    enum class Kind { NONE, HOLD_BACK, WATCH, BRAKE, MOVE };
    Kind kind = Kind::NONE;
    float velocityScale = 1;  // HOLD_BACK and BRAKE
    Move move;                // MOVE
};
Chase chaseWhenDribble(const DribbleDefenceFacts& f, bool isFirstBallReady);

// The support runs of the second and later opponents; nullopt when he does not run.
std::optional<Move> supportRun(const DribbleDefenceFacts& f, float nearestEnemeyDis);
// The last opponent gets goal-side while the goal line is more than 5 m ahead.
std::optional<Move> lastManRun(const DribbleDefenceFacts& f, bool isLast);

}  // namespace DefenceRules
