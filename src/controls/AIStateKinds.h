#pragma once
#include <functional>

#include "engine/math/Vector3.h"

class APlayer;

// The AI states sit above ball control and call its rules. The little those rules need to know of a
// state comes through these kinds, which the states implement; a rule asks a body's object for the kind.

// FriendPlayerAI: the team-mates' default decision loop.
class FriendPlayerAIKind {
public:
    virtual ~FriendPlayerAIKind() = default;
};

// PlayerJumpUpAI: a jumping header, of either side.
class PlayerJumpUpAIKind {
public:
    virtual ~PlayerJumpUpAIKind() = default;
};

// KeeperAI: the keeper's main state in open play.
class KeeperAIKind {
public:
    virtual ~KeeperAIKind() = default;
};

// ShootAI: the kicker's shot state, as the shot input reads it when the player takes the shot over.
class ShootAIKind {
public:
    virtual ~ShootAIKind() = default;

    // The drag keeps to the shot direction.
    bool needRestrainAngle = false;
    // Seconds until an incoming ball reaches the kicker for a first-time shot; 0 when he holds it.
    float estAcceptBallReachTime = 0;
    engine::Vector3 estAcceptBallPos{0.0f, 0.0f, 0.0f};
};

// RunShootAI: the shot on the run, which narrows the drag's sector.
class RunShootAIKind {
public:
    static constexpr float RESTRAIN_ANGLE = 30;  // degrees

    virtual ~RunShootAIKind() = default;
    // The kicker faces within RESTRAIN_ANGLE of the line from the ball to the goal centre.
    virtual bool useRestrainAngle() const = 0;
};

// What a caller sets on the dribble state before its init.
struct DribbleStart {
    engine::Vector3 firstDribbleDir{0.0f, 0.0f, 0.0f};  // the previous direction for the first search
    engine::Vector3 forceDribbleDir{0.0f, 0.0f, 0.0f};  // when not zero, the first touch goes this way
    bool isFromRunToBall = false;
};

// DribbleAI: the ball carrier's touch-by-touch dribble. Ball control starts one through the starter the
// AI installs, since it cannot name the state itself.
class DribbleAIKind {
public:
    using Starter = std::function<void(APlayer& holder, const DribbleStart& start)>;

    virtual ~DribbleAIKind() = default;
    // Touches made so far, 0 before the first.
    virtual int dribbledNum() const = 0;

    static void setStarter(Starter starter) { _starter = std::move(starter); }
    // Installs the dribble state on the holder and runs its init; false, with a warning, while no
    // starter is installed.
    static bool start(APlayer& holder, const DribbleStart& start);

private:
    static inline Starter _starter;
};
