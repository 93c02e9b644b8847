#include "kick/RegisterKickCommands.h"

#include "ai/KickCommands.h"
#include "kick/SetShootAICommand.h"
#include "kick/SetWinOrLoseAICommand.h"
#include "kick/ShowGetBallEffectCommand.h"

void registerKickCommands() {
    KickCommands::set([](APlayer& kicker) { SetShootAICommand().excute(kicker); },
                      [](APlayer& player, bool canWalk) { SetWinOrLoseAICommand().excute(player, canWalk); },
                      [](engine::Vector3 pos) { ShowGetBallEffectCommand().excute(pos); });
}
