#pragma once
#include "core/PlayerJumpUpAI.h"
#include "engine/math/Vector3.h"

// A team-mate's jumping header at goal. A stand-in until the field-player AI is built: he plays the
// header standing, and when the ball reaches his head at the given time he heads it at the goal with
// automatic shot data; then he goes back to his default state.
class FriendJumpUpAI : public PlayerJumpUpAI {
public:
    static constexpr const char* ANI = "JumpUpHead";
    static constexpr float REACH = 1.2f;   // metres from the head at which he still meets the ball
    static constexpr float LINGER = 1.0f;  // seconds after the header before he goes back

    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};  // where the head meets the ball
    float time = 0;                               // seconds until then
    bool ballForceOnTopOfHead = false;

    void init() override;
    void update() override;

private:
    void header();

    bool _headed = false;
};
