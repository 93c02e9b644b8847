/*
 * Fills a table of callbacks with small lambdas and installs it in KickCommands in one go. Each
 * call of a hook builds its own command object, so nothing a command stores carries over to the
 * next call. The table is moved away at the end, so a new hook must be set before the install.
 */
#include "kick/RegisterKickCommands.h"

#include <utility>

#include "ai/KickCommands.h"
#include "kick/SetAutoShootAICommand.h"
#include "kick/SetShootAICommand.h"
#include "kick/SetShootAICommandAfterAcceptBall.h"
#include "kick/SetWinOrLoseAICommand.h"
#include "kick/ShowGetBallEffectCommand.h"

void registerKickCommands() {
    KickCommands::Hooks hooks;
    hooks.setWinOrLose = [](APlayer& player, bool canWalk) {
        SetWinOrLoseAICommand().excute(player, canWalk);
    };
    hooks.setShoot = [](APlayer& player) { SetShootAICommand().excute(player); };
    hooks.setAutoShoot = [](APlayer& player, engine::Vector3 estPos, float t, FakeMovingBall* fakeBall) {
        SetAutoShootAICommand().excute(player, estPos, t, fakeBall);
    };
    hooks.setShootAfterAcceptBall = [](APlayer& player) {
        SetShootAICommandAfterAcceptBall().excute(player);
    };
    hooks.showGetBallEffect = [](engine::Vector3 pos) { ShowGetBallEffectCommand().excute(pos); };
    KickCommands::install(std::move(hooks));
}
