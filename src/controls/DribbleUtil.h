#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

class APlayer;

// What an AI ball carrier may or should do, by the geometry of him, the ball, the goal, the keeper and
// both sides: fixed tests with no state of their own. The states decide in their own order which to ask.
class DribbleUtil {
public:
    // He may dribble at all.
    static bool canDribble(const APlayer& carrier);
    // A user-side carrier: a one-on-one is on, or a shot from here would be blocked.
    static bool needDribble(const APlayer& carrier);
    static bool is1v1(const APlayer& carrier);
    static bool isShootBlocked(const APlayer& carrier);
    // A receiver on a one-on-one pass level keeps sprinting with the ball.
    static bool needKeepSprintIn1v1Pass(const APlayer& carrier);
    static bool needDribbleKeeper(const APlayer& carrier);
    // An opponent carrier with a user's player on him.
    static bool enemeyNeedDribble(const APlayer& carrier);
    // Straight on past a defender at his side.
    static bool needForwardDribble(const APlayer& carrier);
    // A carrier facing away from goal may turn towards it.
    static bool canTurnForward(const APlayer& carrier);
    static bool canDribbleIn1v1Pass(const APlayer& carrier);
    // A defender closes in from behind or the side.
    static bool canDribbleWhenDefenderClose(const APlayer& carrier);
    // A receiver taking the ball has open space ahead.
    static bool needDribbleWhenAcceptBall(const APlayer& carrier);
    // The best free direction towards goal for his next touch.
    static engine::Vector3 getDribbleDir(const APlayer& carrier, engine::Vector3 preDribbleDir);
    // Whether the object moved dribbleDis along dir leaves the camera's view.
    static bool isOutOfCam(const engine::GameObject& object, engine::Vector3 dir, float dribbleDis);

private:
    static bool shotLineBlocked(const APlayer& carrier, engine::Vector3 target);
};
