#pragma once
#include <string>
#include <vector>

#include "core/KickEnums.h"
#include "engine/math/Vector3.h"

// The saves' rules as plain functions: catch or parry and what each does to the ball, the animation each
// save plays, and what the reactions at the end of a kick choose.
struct KeeperSaveRules {
    // Catch or parry. Times are seconds of game time before the touch.
    struct CatchFacts {
        bool playing = true;
        bool won = false;
        engine::Vector3 ballPos{0.0f, 0.0f, 0.0f};
        engine::Vector3 ballVel{0.0f, 0.0f, 0.0f};     // the body's
        engine::Vector3 sampledVel{0.0f, 0.0f, 0.0f};  // Ball::ballVel, from the last frame step
        float sinceShot = 1;
        bool playShootingAni = false;
        float sinceDoorHit = 1;
        bool hasExpectedPos = false;
        engine::Vector3 expectedPos{0.0f, 0.0f, 0.0f};
        engine::Vector3 keeperPos{0.0f, 0.0f, 0.0f};
        TouchPoint holdPoint = TouchPoint::MIDDLE;
        float holdBallSpd = 15;
        float holdBallSpdScale = 1;
    };
    static float holdFactor(TouchPoint holdPoint);
    static bool canHold(const CatchFacts& f);

    // A parried ball: slowed by where it met him, and but for a top touch sent on between the way from
    // him to the ball and his own run. r1 and r2 are the two random draws of a top or low touch.
    struct Parry {
        engine::Vector3 vel;
        float lift;  // metres the ball is raised
    };
    static Parry parry(engine::Vector3 v, TouchPoint holdPoint, engine::Vector3 keeperPos,
                       engine::Vector3 ballPos, engine::Vector3 keeperVel, float r1, float r2);

    // Whether the catching animation has reached the hands' hold.
    static bool isHolding(const std::string& state, float normalizedTime);
    static const char* standAni(bool caught, TouchPoint holdPoint, float sampledSpeed,
                                engine::Vector3 ballDir);
    // The airborne catch: the drop and the get-up.
    static const char* jumpDropAni(bool caught, bool topJump);
    static const char* jumpGetUpAni(bool caught, bool topJump);

    // Carried into the goal by the catch: behind the line by 0.175 to 1.65 m, inside the net's sides and
    // under its top by at least 0.175 m.
    static bool carriedIntoGoal(engine::Vector3 ball, float doorZ, float leftX, float rightX, float topY);

    // The close save: its crouch, its animation by height and what its hands do to the ball.
    static float closePrepareTime(float flyPrepareTime, float fatal);
    static const char* closeSaveAni(float y);
    static engine::Vector3 closeSaveBall(engine::Vector3 v);

    // The reflex save's animation; dis is the horizontal distance to the ball, targetDis to the target,
    // angle between the way to the target and the ball's reversed path.
    static const char* urgentSaveAni(bool dribble, float dis, float targetDis, float angle, float y);
    // Its contact: slowed to 40 % (at least 5 m/s), and from a hand or leg pushed to the side he reaches.
    static engine::Vector3 urgentSaveBall(engine::Vector3 v, bool body, engine::Vector3 keeperForward,
                                          engine::Vector3 reachSide, float pushRatio);

    // The catching jump's launch at a point time seconds away.
    static engine::Vector3 jumpUpVelocity(engine::Vector3 keeperPos, engine::Vector3 targetPos, float jumpUpY,
                                          float time, float maxJumpSpd);

    // The turn and get-up animations of a lying keeper, by the pose he lies in.
    static const char* pressTurnAni(const std::string& flyAniName);
    // The get-up of a pose; empty for a pose the table does not name.
    static std::string getUpAni(const std::string& flyAniName);
    // The press onto a loose ball: the ball in front of the lying body, near the hands, slow and low.
    static float pressDuration(float dis, float maxJumpSpd);

    // After a goal.
    enum class GoalReaction { SLIDE, HEAD_HIT_POST, SAD };
    struct GoalFacts {
        bool postAhead = false;  // within 2.5 m
        float speed = 0;
        float maxSpd = 5;
        engine::Vector3 forward{0.0f, 0.0f, -1.0f};
        float ballAngle = 0;  // between the way to the ball and his facing, horizontal
        float ballDis = 0;    // horizontal
        float keeperZ = 0;
        float doorZ = 40;
        float sinceGoal = 1;
        float postDis = 100;    // the nearer post
        float postAngle = 180;  // between the way to that post and his facing
    };
    static GoalReaction goalReaction(const GoalFacts& f);
    // After a failed shot: pick the ball up when it lies near him, slow and low.
    static bool pickUpBall(float ballDisNoY, float ballSpeed, float ballY);
    // The sad animations free of the posts behind and ahead of him.
    static std::vector<int> sadCandidates(bool postAhead2, bool postBehind1_5, bool postBehind2_5);
};
