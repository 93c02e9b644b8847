#pragma once
#include <string>

#include "engine/math/Vector3.h"

// One dribble touch planned from a snapshot of the carrier, the ball and the players around: its speed,
// time and lift, the animation triggers it sets, and where the ball and the carrier go.
struct DribbleTouchFacts {
    float dribbleSpd = 3.8f;  // S, m/s
    float duration = 0.58f;   // T, s
    float lastDribbleSpd = 0;
    float maxSpd = -1;    // the first touch's cap when positive
    int dribbledNum = 0;  // touches made before this one
    bool isFromAcceptBall = false;
    bool isDribbleKeeper = false;
    bool oneOnOne = false;  // a one-on-one, or the receiver of a one-on-one pass
    bool canBoostJump = true;
    bool jumped = false;
    bool staggered = false;
    float targetPosOffset = 0.5f;  // m the ball rolls beyond the carrier's target

    engine::Vector3 dribbleDir{0.0f, 0.0f, 1.0f};  // flat, unit
    engine::Vector3 carrierPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 carrierFacing{0.0f, 0.0f, 1.0f};
    float carrierSpeed = 0;
    engine::Vector3 ballPos{0.0f, 0.0f, 0.0f};

    // Of the players around, as the state measures them.
    bool blockerInWay = false;          // a defender facing the ball within 1.1 m of it ahead of the carrier
    bool opponentCloseInFront = false;  // an outfield opponent within 1.25 m and 45 degrees of the facing
    bool opponentWithin1_7 = false;
    bool opponentWithin1_5 = false;
    bool aheadInView = true;  // the point 6 m beyond the ball along the direction is in view
    bool coneFree = true;     // no opponent within 30 degrees of the direction and 7 m
};

struct DribbleTouch {
    float speed = 0;    // v
    float time = 0;     // t
    float upSpeed = 0;  // u, the ball's lift
    bool isJumpRun = false;
    bool runJump = false;      // sets "RunJump"
    bool runStagger2 = false;  // sets "RunStagger2"
    bool jumped = false;       // the state's flags after the touch
    bool staggered = false;
    bool suddenChangeDir = false;
    float dribbleDis = 0;
    engine::Vector3 targetBallPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 playerTargetPos{0.0f, 0.0f, 0.0f};
};

namespace DribblePlanner {

DribbleTouch plan(const DribbleTouchFacts& f);

// A direction that would run the carrier straight back out of the goal area is refused.
bool isEnableDir(engine::Vector3 dribbleDir, engine::Vector3 carrierPos, engine::Vector3 carrierFacing);

// The carrier's speed this frame of a touch: from c towards w along a sine ease-in over the first 65 %.
float runSpeed(float c, float w, float progress);
// The share of the way to the new facing turned this frame.
float turnWeight(bool suddenChangeDir, float lastDribbleSpd, float dribbleSpd, float rotSpd, float deltaTime);

// After a slowed turn a carrier facing the goal keeps going when far enough from it.
bool keepsGoingAfterTurn(bool suddenChangeDir, engine::Vector3 carrierPos, engine::Vector3 carrierFacing);

// The first touch's body animation.
struct FirstTouch {
    bool headProcedural = false;
    std::string trigger;  // empty: none
};
// angleToPass: degrees between the facing and the run-on pass's flat velocity.
FirstTouch firstTouch(float ballHeight, bool isFromAcceptBall, bool isFrom1v1Pass, bool isFromRunToBall,
                      float angleToPass, bool rightFoot);

// An opponent touches on while pressed, at most twice, and not back behind himself.
bool enemeyTouchesAgain(bool needDribble, int dribbledNum, engine::Vector3 newDir, engine::Vector3 facing);

}  // namespace DribblePlanner
