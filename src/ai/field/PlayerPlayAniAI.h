#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// Plays one named animation (a stagger, an evasion, a slide), then restores: KeeperRestoreAI for the
// keeper, PlayerRestoreAI for anyone else.
class PlayerPlayAniAI : public BaseAI {
public:
    static constexpr float TURN_SPD = 6;

    bool stopMove = true;  // velocity zero and kinematic when the animation starts
    std::string aniName;
    engine::Vector3 targetDir{0.0f, 0.0f, 0.0f};  // when not zero, turned towards while the state lasts
    bool resumeWhenAniDone = true;  // false: done on the first frame of play without a shot animation
    bool watchBall = false;         // the head follows the ball

    void init() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    virtual void onDone();
};
