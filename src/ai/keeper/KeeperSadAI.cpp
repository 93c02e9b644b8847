/*
 * Brings the keeper to rest and plays one random sad animation. settle() works in a fixed order:
 * it brakes him while he is grounded, freezes his body, and then, with his place and facing
 * settled, casts rays ahead and behind for posts. KeeperSaveRules::sadCandidates() turns these
 * into a list of numbers, and the one drawn ends the animation's name.
 */
#include "ai/keeper/KeeperSadAI.h"

#include <string>
#include <vector>

#include "ai/keeper/KeeperReactions.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "core/AniControler.h"
#include "engine/math/Random.h"

using engine::Vector3;

void KeeperSadAI::init() {
    if (playerAct) playerAct->Reset();
    setMoveType(PlayerActForKeeper::IDLE_MOVE);
    setAniBySpeed(true);
    startRoutine(settle());
}

engine::Routine KeeperSadAI::settle() {
    co_await engine::nextFrame();
    for (;;) {
        if (player->grounded) {
            if (myRig->velocity().sqrMagnitude() <= 0.3f) break;
            myRig->setVelocity(myRig->velocity() * 0.95f);
        }
        co_await engine::nextFrame();
    }
    myRig->setVelocity(Vector3::zero);
    co_await engine::seconds(0.05f);
    myRig->setIsKinematic(true);
    setAniBySpeed(false);
    if (keeper) keeper->useBodyParts(true);
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    const Vector3 me = myPos();
    const Vector3 f = myTrans->forward();
    const std::vector<int> candidates = KeeperSaveRules::sadCandidates(
        KeeperReactions::postAhead(me, f, 2), KeeperReactions::postAhead(me, -f, 1.5f),
        KeeperReactions::postAhead(me, -f, 2.5f));
    // The list holds at least 1, 2, 5 and 6 whatever the rays meet, so there is a candidate to
    // draw.
    _chosen =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (player->ani) player->ani->play("KeeperSad" + std::to_string(_chosen));
}
