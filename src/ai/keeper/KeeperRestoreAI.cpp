#include "ai/keeper/KeeperRestoreAI.h"

#include "ai/keeper/KeeperAI.h"
#include "core/APlayer.h"
#include "core/PlayerAct.h"

void KeeperRestoreAI::init() {
    if (playerAct) {
        playerAct->setAniControlBySpeed(true);
        playerAct->Reset();
    }
    if (player) player->setAI<KeeperAI>()->init();
}
