#include "ai/shot/KickOutEvenGoalAI.h"

#include "ai/KickCommands.h"
#include "core/APlayer.h"

void KickOutEvenGoalAI::init() {
    if (player) KickCommands::setWinOrLose(*player, true);
}
