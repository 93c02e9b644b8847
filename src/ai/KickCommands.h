#pragma once
#include <functional>

#include "engine/math/Vector3.h"

class APlayer;

// The kick's commands that the AI states run: the shot state for a ball at the kicker's body, the
// end-of-kick reaction and the ball-control effect. They sit with the kick, above the states whose classes
// they install, and hand themselves down here when the game registers its scenes; until then each call
// only logs a warning.
class KickCommands {
public:
    using SetShootAI = std::function<void(APlayer& kicker)>;
    using SetWinOrLoseAI = std::function<void(APlayer& player, bool canWalk)>;
    using ShowGetBallEffect = std::function<void(engine::Vector3 pos)>;

    static void set(SetShootAI setShootAI, SetWinOrLoseAI setWinOrLoseAI,
                    ShowGetBallEffect showGetBallEffect);
    static void clear();

    // SetShootAICommand.excute: playing stops and the shot state for the ball's height is installed.
    static void setShootAI(APlayer& kicker);
    // SetWinOrLoseAICommand.excute.
    static void setWinOrLoseAI(APlayer& player, bool canWalk);
    // ShowGetBallEffectCommand.excute.
    static void showGetBallEffect(engine::Vector3 pos);

private:
    static inline SetShootAI _setShootAI;
    static inline SetWinOrLoseAI _setWinOrLoseAI;
    static inline ShowGetBallEffect _showGetBallEffect;
};
