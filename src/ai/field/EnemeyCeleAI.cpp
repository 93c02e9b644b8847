/*
 * Brings the player to rest on his feet, then makes his body kinematic and starts a numbered happy
 * animation. The numbers already taken live in the kick session, so celebrating players share that
 * list. When the animation ends, a random pause leads to the walk away.
 */
#include "ai/field/EnemeyCeleAI.h"

#include <string>

#include "ai/field/FieldAI.h"
#include "ai/field/Reactions.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "engine/math/Random.h"

void EnemeyCeleAI::init() {
    BaseAI::init();
    if (playerAct) {
        playerAct->Reset();
        playerAct->setAniControlBySpeed(true);
    }
    startRoutine(checkNotRun());
    gameObject()->setLayer(Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND));
}

engine::Routine EnemeyCeleAI::checkNotRun() {
    co_await reactions::settle(*this, 0.98f, 0.3f);
    // Another state may have taken over during the wait, and the rig and animator then belong to
    // it, so the routine stops before touching them.
    if (_replaced) co_return;
    co_await engine::seconds(0.05f);
    if (_replaced) co_return;
    if (myRig) myRig->setIsKinematic(true);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (basePlayer) basePlayer->useBodyParts(true);
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (_replaced) co_return;
    playAni();
}

void EnemeyCeleAI::playAni() {
    KickSession* s = fieldai::session();
    if (!s) return;
    static constexpr int kHappyAnis[] = {1, 2, 3, 4};
    const int n = reactions::pickUnused(kHappyAnis, s->usedHappyAnis);
    fieldai::playThen(*this, "PlayerHappy" + std::to_string(n), [this] {
        invoke(
            "walkAway", [this] { reactions::walkAway(*this); },
            engine::Random::Range(WALK_AWAY_MIN, WALK_AWAY_MAX));
    });
}
