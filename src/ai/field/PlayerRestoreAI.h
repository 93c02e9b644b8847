#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// Every outfield player's recovery after an action: the body slows to a stop on the ground, then the
// player gets his end-of-kick reaction or his side's default state. On the way he may still tackle a
// ball crossing behind him, and the opponent nearest the ball just after a goal tries to clear it.
class PlayerRestoreAI : public BaseAI {
public:
    static constexpr float STOPPED_SQR_SPD = 0.1f;  // (m/s)²
    static constexpr float SLOW_DOWN = 0.95f;       // velocity kept a grounded frame
    static constexpr float TURN_SPD = 5;
    static constexpr float KICK_OUT_AFTER_GOAL = 1;  // s after the goal
    static constexpr float KICK_OUT_DIS = 3;         // m from the ball

    bool needAvoidOverlap() const override { return true; }
    void init() override;
    void update() override;

    // A fast ball crossing 1 to 1.75 m behind a slow player: he tackles it back (TacleBallBackAI).
    bool checkNeedTacleBallBack();

private:
    engine::Routine slowDown();
    engine::Routine setToDefaultAI();
    bool needKickOutEvenGoal() const;
    void installDefault();
};
