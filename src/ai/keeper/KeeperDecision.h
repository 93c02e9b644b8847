#pragma once
#include <functional>

#include "core/BallDropPoint.h"
#include "core/KickEnums.h"
#include "engine/math/Vector3.h"

// The keeper's decision loop as plain rules over numbers: where the ball crosses his planes, which
// crossing he plays, how long he waits, whether he dives and how. KeeperAI gathers the numbers each frame.
struct KeeperDecision {
    // The ball as the crossing sees it.
    struct Flight {
        engine::Vector3 pos{0.0f, 0.0f, 0.0f};
        engine::Vector3 vel{0.0f, 0.0f, 0.0f};
        float gravity = 0;  // this frame's vertical acceleration, negative down
        engine::Vector3 spinAcc{0.0f, 0.0f, 0.0f};
        float radius = 0;
    };

    // The ball's crossing of the vertical plane through planePoint facing normal. A still ball, or one
    // level with or behind planePoint, gives its own place and reachTime -1 and leaves the normal; a
    // ball moving away gives a negative reachTime.
    static void calBallReachPlanePos(const Flight& ball, engine::Vector3 planePoint, engine::Vector3 normal,
                                     BallDropPoint& point);

    // True: play the goal-facing crossing, false: the path-facing one. postRay(origin, direction, length)
    // is asked only when the post matters.
    using PostRay = std::function<bool(engine::Vector3, engine::Vector3, float)>;
    static bool useGoalFacing(engine::Vector3 ballVelNoY, const BallDropPoint& goalFacing,
                              const BallDropPoint& pathFacing, engine::Vector3 keeperPos, float doorZ,
                              bool considerPost, const PostRay& postRay);

    // The reaction delay r (reactDelay x reactScale) grown with the distance to the ball: r up to 11 m,
    // 1.2 r from 19 m.
    static float realReactDelay(float reactDelay, float reactScale, float ballDisNoY);
    // After a revive of a career kick the keeper waits longer: at most 0.2 s.
    static float reviveReactDelay(float reactDelay, int reviveTime, KickGameMode mode);
    static bool reviveSlowsKeeper(int reviveTime, KickGameMode mode);

    // The reflex save's tests after the first ball is ready.
    struct UrgentFacts {
        float sinceShot = 0;
        float realReactDelay = 0;
        float urgentSaveDelay = 0;
        float fatal = 0;  // MatchHelper::fatalShoot
        bool inDanger = false;
        float reachTime = 0;
        bool ballInFront = false;
        bool facesPitch = false;  // within 90 degrees of -z
        float ballSpeed = 0;
        float ballDisNoY = 0;
        float crossY = 0;
        float keeperTall = 1.8f;
    };
    // The least time after the shot: urgentSaveDelay, raised near a post by up to 0.3 s, at most 0.4 s.
    static float urgentDelay(float urgentSaveDelay, float fatal);
    static bool needUrgentSave(const UrgentFacts& f);

    // What a team-mate between ball and keeper does to the dive.
    enum class Block { CLEAR, BLOCKED, ABORT };
    enum class Dive { NONE, CLOSE, BACK, HOR };
    struct DiveFacts {
        bool acceptingBall = false;
        bool firstBallReady = true;
        float ballSpeed = 0;
        bool ballGrounded = false;
        engine::Vector3 ballVel{0.0f, 0.0f, 0.0f};
        engine::Vector3 ballPos{0.0f, 0.0f, 0.0f};
        engine::Vector3 crossPos{0.0f, 0.0f, 0.0f};
        float reachTime = 0;
        float dis = 0;  // horizontal, keeper to the crossing
        float ballDisNoY = 0;
        bool inDanger = false;
        bool ballInFront = false;
        float doorZ = 40;
        float maxSpd = 5;
        float maxJumpSpd = 4;
        float keeperTall = 1.8f;
        float keeperRadius = 0.5f;
        float ballRadius = 0.11f;
        float jumpUpReach = 0;  // |jumpUpDetal|
        float keeperSpeed = 0;
        bool horMove = false;
        Block block = Block::CLEAR;
        bool teamMateFirst = false;  // a running team-mate gets there first
    };
    // The run speed the crossing asks for (a slow rolling ball gives him half as long again).
    static float diveNeedSpeed(const DiveFacts& f);
    // Every test before the team-mates are looked at: cheap, so the loop asks it first.
    static bool diveInReach(const DiveFacts& f);
    static Dive decideDive(const DiveFacts& f);

    // The stand point for a ratio: on the line from the goal centre to the ball at standDis from the
    // centre, shifted toward the ball's side by the ball's angle off the goal axis, at least 0.5 m out.
    static engine::Vector3 standPoint(engine::Vector3 goal, engine::Vector3 ball, float standDis,
                                      float ratio);
};
