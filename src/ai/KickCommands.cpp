/*
 * Passes each AI command on to its installed hook with the arguments unchanged. All callers share
 * one static set of hooks, which install replaces whole: a member left empty there drops the hook
 * set before.
 */
#include "ai/KickCommands.h"

#include <string>

#include "engine/core/Log.h"

namespace {

// Takes the command's name, not the hook's: an empty setShoot logs "KickCommands: no
// SetShootAICommand registered".
void missing(const char* command) {
    engine::Log::warning(std::string("KickCommands: no ") + command + " registered");
}

}  // namespace

void KickCommands::setWinOrLose(APlayer& player, bool canWalk) {
    // Tested first because calling an empty std::function throws.
    if (_hooks.setWinOrLose)
        _hooks.setWinOrLose(player, canWalk);
    else
        missing("SetWinOrLoseAICommand");
}

void KickCommands::setShoot(APlayer& player) {
    if (_hooks.setShoot)
        _hooks.setShoot(player);
    else
        missing("SetShootAICommand");
}

void KickCommands::setAutoShoot(APlayer& player, engine::Vector3 estPos, float t, FakeMovingBall* fakeBall) {
    if (_hooks.setAutoShoot)
        _hooks.setAutoShoot(player, estPos, t, fakeBall);
    else
        missing("SetAutoShootAICommand");
}

void KickCommands::setShootAfterAcceptBall(APlayer& player) {
    if (_hooks.setShootAfterAcceptBall)
        _hooks.setShootAfterAcceptBall(player);
    else
        missing("SetShootAICommandAfterAcceptBall");
}

void KickCommands::showGetBallEffect(engine::Vector3 pos) {
    if (_hooks.showGetBallEffect)
        _hooks.showGetBallEffect(pos);
    else
        missing("ShowGetBallEffectCommand");
}
