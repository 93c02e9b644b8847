#pragma once
#include "ai/field/PlayerRestoreAI.h"
#include "ai/keeper/KeeperGetUpAI.h"
#include "ai/keeper/KeeperPressBallAI.h"
#include "ai/keeper/KeeperRestoreAI.h"
#include "ai/keeper/KeeperWatchBallAI.h"
#include "ai/shot/RecoverFromDefendWalkAI.h"
#include "core/APlayer.h"
#include "core/KickSession.h"

// The restore or recovery state the player is in, or null: states that last a moment after an action,
// so a body still in one well after the kick has ended is stuck there.
inline const char* recoveringState(const APlayer& p) {
    if (p.currentAIAs<PlayerRestoreAI>()) return "PlayerRestoreAI";
    if (p.currentAIAs<RecoverFromDefendWalkAI>()) return "RecoverFromDefendWalkAI";
    if (p.currentAIAs<KeeperRestoreAI>()) return "KeeperRestoreAI";
    if (p.currentAIAs<KeeperGetUpAI>()) return "KeeperGetUpAI";
    if (p.currentAIAs<KeeperWatchBallAI>()) return "KeeperWatchBallAI";
    // Lying on a ball he has won is where he belongs.
    const KickSession* s = KickSession::instance();
    if (p.currentAIAs<KeeperPressBallAI>() && !(s && s->holded)) return "KeeperPressBallAI";
    return nullptr;
}
