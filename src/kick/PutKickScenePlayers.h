#pragma once
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct KickLevelData;

// Places the kick's players from its level data: the keeper, the player's striker, the wall, the
// free-kick partner, the team-mates and the opponents, each with his first AI state. The ball and the
// outfield players stand where the enabled camera maps the level data's ratios; the keeper, the wall
// and the partner by the pitch's geometry from the ball and the goal.
class PutKickScenePlayers : public engine::Component {
public:
    static constexpr float KEEPER_OFF_LINE = 0.5f;  // metres the keeper stays in front of the goal line
    static constexpr float WALL_LINE_OFF = 0.5f;    // wall players this near the goal line are not placed
    static constexpr float KEEPER_ROOM = 1.5f;      // metres an opponent is kept from the keeper

    engine::Ref<engine::Transform> ball;
    engine::Ref<engine::Transform> door;
    // Template paths, set with the scene.
    std::string playerTemplate;
    std::string keeperTemplate;
    std::string modelTemplate;
    bool haveKeeper = false;
    engine::Ref<engine::Camera> cam;

    void putKeeper();
    void putPlayers();
    void putFreeKicker();
    // A negative num lets the ball's angle to the goal choose.
    void putWall(int num);
    void putCopFreekicker();
    void putTeamMate();
    void putEnemey();

    // Faces the object along the ground towards the ball.
    void setTowardsBallRotation(engine::GameObject& object) const;
    // The same as its local rotation, turned by a random yaw drawn from 0 to 0.
    void setRandomRotation(engine::GameObject& object) const;

private:
    void takeBallAndDoor();
    engine::GameObject* create(const std::string& path) const;
    static const KickLevelData& data();
};

// The wall's size when the set-up chooses it, from the angle in degrees between the pitch's forward
// axis and the ball-to-goal line: 7 players straight in front of the goal (6 from 20 degrees on) down to 1
// from the side, one fewer for a beginner.
int autoWallNum(float angle, bool forBeginer);
