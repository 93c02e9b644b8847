#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

// An opponent's clearance: which way, with which animation, and whether his boot still meets the ball.
namespace ClearanceRules {

constexpr int CANDIDATES = 11;
constexpr float FAN = 60;             // degrees either side of the first direction
constexpr float NEAR_LINE = 0.5f;     // metres before the goal line
constexpr float LINE_AWAY = 135;      // degrees from world forward a direction near the line keeps
constexpr float BLOCK_DIS = 3;        // metres a candidate must be free of the user's players
constexpr float BLOCK_RADIUS = 0.4f;  // the capsule swept along a candidate
constexpr float CONTACT_TIME = 19 / 60.0f;
constexpr float LOSE_DELAY = 1.2f;  // seconds from the contact to the lost kick

// Away from the goal, or across the pitch for a player facing his own goal; half back near the line.
engine::Vector3 firstDir(engine::Vector3 startForward, engine::Vector3 ballPos);

// The free candidate nearest firstDir, normalised; firstDir itself when none is free. blocked is asked
// for each candidate in turn.
engine::Vector3 kickDir(engine::Vector3 startForward, engine::Vector3 ballPos,
                        const std::function<bool(engine::Vector3)>& blocked);

// The side animations for a turn of 50 degrees or more, the straight ones otherwise.
std::string aniName(engine::Vector3 startForward, engine::Vector3 bodyRight, engine::Vector3 kickDir,
                    bool isRunning);

// The clearance's table of contact times, which also holds a few ground-shot names.
float shootTime(std::string_view name);

// Where the body turns to for the clearance.
engine::Vector3 turnFacing(std::string_view name, engine::Vector3 bodyForward, engine::Vector3 kickDir);

// What the contact test reads.
struct ContactFacts {
    int shootedNum = 0;
    bool playShootingAni = false;
    bool playing = true;
    bool isAcceptingBall = false;
    bool isDribble = false;
    float sinceShot = 0;  // seconds since KickSession.shootTime
    bool willHolded = false;
    bool holded = false;
    float flatDis = 0;  // body to ball
};
bool canTouchBall(const ContactFacts& f, float safeDis);

}  // namespace ClearanceRules
