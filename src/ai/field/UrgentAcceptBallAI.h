#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// A player of either side stretching one foot for a fast or awkward ball: he shoots it at goal first
// time, pushes it on ahead of himself, or misses it and stumbles.
class UrgentAcceptBallAI : public BaseAI {
public:
    static constexpr float UP_HEIGHT = 0.68f;     // m: met at or above, the raised foot
    static constexpr float UP_KEEP_VEL = 0.65f;   // of his run kept for a raised foot
    static constexpr float MAX_RUN_SPD = 2.5f;    // m/s while he stretches
    static constexpr float CONTACT_AFTER = 0.1f;  // s
    static constexpr float UP_REACH = 0.8f;       // m from the shoe to the ball
    static constexpr float FRIEND_REACH = 0.66f;  // m
    static constexpr float ENEMEY_REACH = 0.55f;  // m

    engine::Vector3 estPos{0.0f, 0.0f, 0.0f};  // where the ball is met
    engine::Vector3 initVel{0.0f, 0.0f, 0.0f};
    std::string _aniName;
    bool _isLowBall = false;
    bool _gotBall = false;

    bool isUp() const { return estPos.y >= UP_HEIGHT; }

    void init() override;
    void update() override;
    void lateUpdate() override;

    // The team-mate's first-time shot from here: facing the goal near it and, with nobody near, closer.
    bool canShootDirect() const;

private:
    void contact();
    void pushBallOn(float d);
    engine::Routine missed();
    engine::Routine endAfterAni();
    void startEnd();
    void handOver();
    engine::Vector3 shoePoint() const;

    bool _endStarted = false;
};

// The pushed-on ball's speed from the foot's distance d to it and the armature's, before the draws are
// added: the draws come in as drawn (base + draw + extra).
struct UrgentPush {
    static float speed(float d, float draw, float sideExtra, bool up, float armatureDis);
};
