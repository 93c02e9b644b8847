#include "ai/field/PlayerRestoreAI.h"

#include "ai/KickCommands.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/keeper/KeeperAI.h"
#include "core/APlayer.h"
#include "core/KickSession.h"

void PlayerRestoreAI::init() {
    APlayer* p = player.get();
    if (!p) return;
    const KickSession* session = KickSession::instance();
    if (session && (session->isWin() || session->isLose())) {
        KickCommands::setWinOrLoseAI(*p, true);
    } else if (p->isKeeper) {
        p->setAI<KeeperAI>()->init();
    } else if (p->isFriend()) {
        p->setAI<FriendPlayerAI>()->init();
    } else {
        p->setAI<EnemeyPlayerAI>()->init();
    }
}
