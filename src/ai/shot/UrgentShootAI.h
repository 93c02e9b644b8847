#pragma once
#include "core/ShootAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// An urgent first-time shot. Its init turns the player to face targetPos, prepares the shot data for the
// ball's position and world forward, plays the shot animation and waits time for the ball. A stand-in
// until the shot AI is built: when the ball then lies within reach it is struck, and the player recovers
// half a second later.
class UrgentShootAI : public ShootAI {
public:
    static constexpr const char* SHOOT_ANI = "ShootUrgentLow_R";

    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};
    float time = 0;  // seconds until the ball is at targetPos

    void init() override;

protected:
    engine::Routine strikeWhenDue();
};

// Strikes the ball with the prepared shot data when it lies within reach of the player; true when struck.
bool strikeIfInReach(BaseAI& state, ShootAction action, const char* aniName);
