#pragma once
#include "engine/math/Vector3.h"
#include "kick/SetShootAICommand.h"

class FakeMovingBall;

// The AI's own first-time shot for a player who meets the ball at a known point after a known time: a
// ground shot, a side-footed shot off a pass across him, a volley or a bicycle kick. It installs the shot
// state, tells it where and when the ball comes, prepares the shot data and lets the kick play.
class SetAutoShootAICommand : public SetShootAICommand {
public:
    static constexpr float VOLLY_HEIGHT = 0.9f;       // m
    static constexpr float DIRECT_ACROSS_ANGLE = 35;  // degrees off square to the goal
    static constexpr float DIRECT_FACING_ANGLE = 35;  // degrees off the goal

    engine::Vector3 _estPos{0.0f, 0.0f, 0.0f};

    using SetShootAICommand::excute;
    // t: seconds until the ball reaches estPos, 0 when it is at his feet; fakeBall: the scripted pass it
    // comes from, or null.
    void excute(APlayer& player, engine::Vector3 estPos, float t, FakeMovingBall* fakeBall);
    engine::Vector3 ballPos() const override { return _estPos; }
};

// Which shot the automatic shot takes, by the contact's time and height and a pass across the player.
enum class AutoShootKind { LOW, BICYCLE, VOLLY, DIRECT_LOW };
struct AutoShootFacts {
    float t = 0;
    float contactHeight = 0;
    float playerTall = 1.8f;
    bool scriptedPass = false;
    float passAngleToGoal = 0;    // degrees between the goal direction and the pass's path
    float facingAngleToGoal = 0;  // degrees between his facing and the goal direction
};
AutoShootKind autoShootKind(const AutoShootFacts& f);
