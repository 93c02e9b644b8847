#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class APlayer;

// The reactions a player may get when the kick is decided.
enum class EndReaction {
    NONE,
    TURN_TO_BALL,
    PASS_END,
    FRIEND_SAD,
    WALK_AWAY,
    APPLAUD_TO_KEEPER,
    ENEMEY_CELE,
    FRIEND_SMALL_CELE,
    SLIDE_CELE,
    FRIEND_CELE,
    ENEMEY_SELF_GOAL,
    ENEMEY_SAD,
};

// What the choice of one player's reaction reads.
struct EndReactionFacts {
    bool won = false;
    bool lost = false;
    bool keeperHolds = false;
    bool turnedFromBall = false;  // facing more than 30 degrees away from the ball
    bool nearBall = false;        // within 6.6 m of it, along the ground
    bool isPassKick = false;
    bool sadNearKeeper = false;
    bool canWalkAway = false;  // a walk-away direction, walking allowed, neither last toucher nor holder
    bool isTeamMate = false;
    bool isHolder = false;
    bool isLastToucher = false;
    bool canApplaud = false;
    bool miniMode = false;  // tutorial, dart and coin kicks, training
    bool coinWithoutBullEye = false;
};

// The first reaction that applies.
EndReaction endReaction(const EndReactionFacts& facts);

// Gives one player his reaction when the kick is decided: turn to the ball, celebrate, be sad, walk
// away, applaud the keeper.
class SetWinOrLoseAICommand {
public:
    // canWalk allows the walk-away reaction; the walk-away state runs the command again without it.
    void excute(APlayer& player, bool canWalk);

    // Where to walk: zero means stay. Draws from the engine's random source.
    static engine::Vector3 walkAwayDir(const engine::Transform& player);
    static bool needSadWhenNearKeeper(const APlayer& player);
    static bool canApplaudToKeeper(const APlayer& player);
};
