/*
 * Brings a saddened team-mate to rest, makes his body kinematic and plays an animation picked from
 * those that fit the space around him. Its routine runs these steps in order, with onStopped as
 * the hook for subclasses, and the session's usedSadAnis is shared between the players so that
 * picks differ.
 */
#include "ai/field/FriendSadAI.h"

#include <string>

#include "ai/field/FieldAI.h"
#include "ai/field/Reactions.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

namespace {

constexpr float kSlowDown = 0.98f;
constexpr float kStopSqrSpd = 0.3f;

}  // namespace

void FriendSadAI::init() {
    BaseAI::init();
    if (playerAct) {
        playerAct->Reset();
        playerAct->setAniControlBySpeed(true);
    }
    startRoutine(checkNotRun());
    gameObject()->setLayer(Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND));
}

// The state can be replaced during any wait, so _replaced is read again before the body or the
// animation is touched.
engine::Routine FriendSadAI::checkNotRun() {
    co_await reactions::settle(*this, kSlowDown, kStopSqrSpd);
    if (_replaced) co_return;
    co_await engine::seconds(0.05f);
    if (_replaced) co_return;
    if (myRig) myRig->setIsKinematic(true);
    if (playerAct) playerAct->setAniControlBySpeed(false);
    onStopped();
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (_replaced) co_return;
    playAni();
}

void FriendSadAI::onStopped() {}

bool FriendSadAI::willHitPost(Vector3 dir, float dis) const {
    return engine::Physics::Raycast(myTrans->position(), dir, dis, Layers::maskOf(Layers::POST_TRIGGER));
}

reactions::Choices FriendSadAI::sadChoices() const {
    reactions::Choices c;
    for (int n : {1, 2, 5, 6, 9})
        c.add(n);
    // Choices 3, 4 and 7 need clear space: 2 m ahead, 1.5 m behind and 2.5 m behind. With a post 2
    // m behind him, 4 stays and 7 drops out.
    const Vector3 f = myTrans->forward();
    if (!willHitPost(f, 2)) c.add(3);
    if (!willHitPost(-f, 1.5f)) c.add(4);
    if (!willHitPost(-f, 2.5f)) c.add(7);
    return c;
}

void FriendSadAI::playAni() {
    KickSession* s = fieldai::session();
    if (!s) return;
    playSad(reactions::pickUnused(sadChoices().all(), s->usedSadAnis));
}

void FriendSadAI::playSad(int n) {
    fieldai::playThen(*this, "PlayerSad" + std::to_string(n), [this, n] {
        // The random delay keeps team-mates from walking off in step.
        if (n == 1 || n == 5 || n == 6)
            invoke(
                "walkAway", [this] { reactions::walkAway(*this); },
                engine::Random::Range(WALK_AWAY_MIN, WALK_AWAY_MAX));
    });
}
