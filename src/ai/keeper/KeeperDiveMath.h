#pragma once
#include <string>

#include "core/KickEnums.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Keeper;

// The dives' launch and flight as plain maths: the crouch, the pose, the ballistic launch that brings the
// pose's hand onto the crossing point at its time, the roll, the landing slide and what a diving hand does
// to the ball. Heights are world y, the ground is y 0; gravity is 9.81 m/s² down.
struct KeeperDiveMath {
    static constexpr float HALF_G = 4.905f;
    static constexpr float LOW_BALL = 1.45f;  // m: at or below it a dive launches flat

    // The crouch before a sideways dive: the keeper's own time, longer near a post, shorter for a far
    // shot, longer after a revive of a career kick; never beyond 0.3 s, 80 % of the time to the crossing
    // or that time less 0.1 s (negative for a crossing under 0.1 s away).
    static float prepareTime(float flyPrepareTime, float fatal, float shotDis, int reviveTime,
                             KickGameMode mode, float reachTime);

    // An upright jump (false) for a ball within 15 degrees of straight above him, or one higher than 1.45 m
    // within 1.3 m that he reaches at no more than 70 % of his launch limit; a dive (true) otherwise.
    static bool needRotate(engine::Vector3 keeperPos, engine::Vector3 targetPos, float time,
                           float keeperRadius, float ballRadius, float maxJumpSpd);

    struct Pose {
        const char* fly;
        const char* drop;
    };
    static Pose pose(bool dive, engine::Vector3 keeperPos, engine::Vector3 targetPos, float time,
                     float maxJumpSpd, float keeperTall);
    // The hand of the pose from the body's origin; zero for a pose without one.
    static engine::Vector3 handDelta(const Keeper& keeper, const std::string& flyAniName);

    // The attitude he flies to: his present x and y, and for a dive the roll toward the target (the
    // signed angle from the vertical, 4 degrees short).
    static engine::Vector3 targetAttitude(engine::Vector3 euler, bool dive, engine::Vector3 keeperPos,
                                          engine::Vector3 targetPos);
    // Where his origin must be at the crossing so that the pose's hand meets the target.
    static engine::Vector3 expectedPos(engine::Vector3 targetPos, engine::Vector3 attitude,
                                       engine::Vector3 hand);
    // The launch velocity, before flyNow's cap.
    static engine::Vector3 launchVelocity(bool dive, engine::Vector3 keeperPos, engine::Vector3 targetPos,
                                          engine::Vector3 expectedPos, float time, float maxJumpSpd);
    // The cap of flyNow: no longer than 1.35 x maxJumpSpd.
    static engine::Vector3 capLaunch(engine::Vector3 v, float maxJumpSpd);

    struct Roll {
        float duration;          // s
        engine::Vector3 spin;    // rad/s, the angular velocity that carries the roll on after the tween
        bool shortRootCollider;  // a slow roll keeps the short capsule
    };
    // The roll from the present Euler angles to the attitude, for a capped launch velocity vy up.
    static Roll roll(engine::Vector3 euler, engine::Vector3 attitude, float time, float vy, float targetY,
                     float maxRotateSpd, float maxJumpSpd);
    // Each component's difference folded into -180..180: a roll never goes the long way round.
    static engine::Vector3 eulerDelta(engine::Vector3 from, engine::Vector3 to);

    // One frame of the roll limiting after the roll completes; z the roll angle in -180..180.
    struct RollStep {
        engine::Vector3 w;
        bool set = false;  // write w as the angular velocity
        bool end = false;  // the roll is over: the end check starts
    };
    static RollStep restrictRoll(float z, engine::Vector3 w, float dt, bool lowBall, float minSpin);

    // The landing slide: the velocity once the lying body touches the ground.
    static engine::Vector3 groundSlide(engine::Vector3 v, engine::Vector3 flyVel, bool topFly);
    // The ground-impact animation of a pose; null for none.
    static const char* hitGroundAni(const std::string& flyAniName);
    // The fade into the falling animation, by the roll angle one frame after the roll completed.
    static float dropFade(float rollAngle);

    // A diving hand on the ball: lifted over the bar for the top save; a ball going out sped up to at
    // least 3 m/s; a ball still going in pushed along the dive by push (1 to 4.5 m/s of its pace).
    static engine::Vector3 fixBallVelByHand(engine::Vector3 v, bool topFly, engine::Vector3 keeperForward,
                                            engine::Vector3 keeperVel, float pushRatio);
    // The ball leaves the hand at no more than 80 % of its arrival speed.
    static engine::Vector3 releaseFromHand(engine::Vector3 v, engine::Vector3 hitHandVel);

    // The backward dive at a ball over him.
    static bool useFarHand(engine::Vector3 keeperPos, engine::Vector3 targetPos, engine::Vector3 farHand);
    static engine::Vector3 backLaunchVelocity(engine::Vector3 keeperPos, engine::Quaternion rotation,
                                              engine::Vector3 targetPos, engine::Vector3 hand, float time);
    // flyNow's limits and the small push backward, never further into the goal within 1 m of its line.
    static engine::Vector3 backFlyVelocity(engine::Vector3 v, engine::Vector3 forward,
                                           engine::Vector3 initVel, float keeperZ, float doorZ,
                                           float maxJumpSpd);
    // The tip: high and slow.
    static engine::Vector3 tipBall(engine::Vector3 v, engine::Vector3 sampled);
};
