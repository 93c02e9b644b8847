#pragma once
#include <functional>
#include <utility>

#include "engine/math/Vector3.h"

class APlayer;
class FakeMovingBall;

// The kick's AI commands install states themselves, so they sit above the states (in kick/); the states
// run them through these hooks, which the kick fills in when the game registers its scenes. An unset
// hook is a warning and does nothing.
class KickCommands {
public:
    struct Hooks {
        // SetWinOrLoseAICommand::excute: the player's end-of-kick reaction.
        std::function<void(APlayer& player, bool canWalk)> setWinOrLose;
        // SetShootAICommand::excute: the kicker's shot state by where the ball meets him.
        std::function<void(APlayer& player)> setShoot;
        // SetAutoShootAICommand::excute: the AI's own first-time shot at estPos in t seconds.
        std::function<void(APlayer& player, engine::Vector3 estPos, float t, FakeMovingBall* fakeBall)>
            setAutoShoot;
        // SetShootAICommandAfterAcceptBall::excute: the shot state armed after a reception.
        std::function<void(APlayer& player)> setShootAfterAcceptBall;
        // ShowGetBallEffectCommand::excute.
        std::function<void(engine::Vector3 pos)> showGetBallEffect;
    };

    static void install(Hooks hooks) { _hooks = std::move(hooks); }
    static void reset() { _hooks = {}; }

    static void setWinOrLose(APlayer& player, bool canWalk);
    static void setShoot(APlayer& player);
    static void setAutoShoot(APlayer& player, engine::Vector3 estPos, float t, FakeMovingBall* fakeBall);
    static void setShootAfterAcceptBall(APlayer& player);
    static void showGetBallEffect(engine::Vector3 pos);

private:
    static inline Hooks _hooks;
};
