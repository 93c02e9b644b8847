#include "ai/KickCommands.h"

#include <utility>

#include "engine/core/Log.h"

void KickCommands::set(SetShootAI setShootAI, SetWinOrLoseAI setWinOrLoseAI,
                       ShowGetBallEffect showGetBallEffect) {
    _setShootAI = std::move(setShootAI);
    _setWinOrLoseAI = std::move(setWinOrLoseAI);
    _showGetBallEffect = std::move(showGetBallEffect);
}

void KickCommands::clear() {
    set(nullptr, nullptr, nullptr);
}

void KickCommands::setShootAI(APlayer& kicker) {
    if (_setShootAI)
        _setShootAI(kicker);
    else
        engine::Log::warning("KickCommands: no shot command");
}

void KickCommands::setWinOrLoseAI(APlayer& player, bool canWalk) {
    if (_setWinOrLoseAI)
        _setWinOrLoseAI(player, canWalk);
    else
        engine::Log::warning("KickCommands: no end-of-kick command");
}

void KickCommands::showGetBallEffect(engine::Vector3 pos) {
    if (_showGetBallEffect)
        _showGetBallEffect(pos);
    else
        engine::Log::warning("KickCommands: no ball-control effect");
}
