/*
 * Measures the ball against the struck player once, in init, and turns those facts into one
 * reaction. Choosing is left to two free functions without side effects, so the thresholds can be
 * changed apart from the acting. Some reactions hand over to another state at once; the others end
 * later in onDone or watchBll, which switch the limb colliders off before installing the next
 * state.
 */
#include "ai/field/EnemeyHitBallAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/WatchBallAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallTrigger.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

// The first matching rule wins, so the order matters. A ball from 80 degrees at 5 m/s staggers a
// running player, but one who stands only gets WATCH.
HitReaction hitReaction(const HitFacts& f) {
    if (f.ballSpd > 5 && f.highBand && f.fromAngle > 100 && f.pathAngle <= 90)
        return HitReaction::STAGGER_STATE;
    if (f.fromAngle > 50 && f.ballSpd > 4 && f.running) return HitReaction::STAGGER_TRIGGER;
    if (f.fromAngle > 75) return HitReaction::WATCH;
    if (f.fromAngle < 45 && f.ballY > 0.66f && f.ballY < 0.85f && f.ballSpd >= 8) return HitReaction::JJ;
    // Side 0 is enough here, since the side only chooses between the _R and _L names and never
    // decides whether there is one.
    return hitAnimation(f.ballY, f.ballSpd, 0)[0] ? HitReaction::ANIMATION : HitReaction::NOTHING;
}

// The falls need more than 8 m/s, and the touches up to 1 m ignore speed. A ball at 1.2 m and 6
// m/s fits no row, so hitReaction answers NOTHING.
const char* hitAnimation(float y, float spd, float side) {
    if (y >= 1.45f && spd > 8) return "EnemeyHitHeadFall";
    if (y >= 1 && y < 1.45f && spd > 8) return "EnemeyHitFall";
    if (y >= 0.5f && y <= 1) return side > 0 ? "AcceptBallMiddle_R" : "AcceptBallMiddle_L";
    if (y < 0.5f) return side > 0 ? "AcceptBallLow_R" : "AcceptBallLow_L";
    return "";
}

void EnemeyHitBallAI::init() {
    BaseAI::init();
    if (!player || !ball || !ballTrans) return;
    HitFacts f;
    const TouchPoint tp = player->trigger ? player->trigger->getTouchPoint(*ballTrans) : TouchPoint::LOW;
    f.highBand = tp == TouchPoint::TOP || tp == TouchPoint::HIGH;
    // Only the motion along the ground counts, so a ball dropping straight down has speed 0 in
    // these rules.
    const Vector3 bv = flat(ball->ballVel);
    f.ballSpd = bv.magnitude();
    f.ballY = ballTrans->position().y;
    const Vector3 fwd = myTrans->forward();
    f.fromAngle = angle(flat(ballTrans->position() - myTrans->position()), fwd);
    f.pathAngle = angle(bv, fwd);
    f.running = myRig && myRig->velocity().magnitude() > 0.5f * player->maxSpd;
    const HitReaction r = hitReaction(f);
    // This reaction leaves before the limb colliders are switched on. The new state's fields are
    // filled in before its init runs.
    if (r == HitReaction::STAGGER_STATE) {
        auto* next = player->setAI<PlayerPlayAniAI>();
        next->aniName = "RunStagger3";
        next->stopMove = true;
        next->init();
        return;
    }
    if (basePlayer) basePlayer->useBodyParts(true);
    switch (r) {
        case HitReaction::STAGGER_TRIGGER:
            if (player->ani && player->ani->animator()) player->ani->animator()->setTrigger("RunStagger2");
            invoke(
                "watchBll", [this] { watchBll(); }, 0.65f);
            break;
        case HitReaction::WATCH:
            invoke(
                "watchBll", [this] { watchBll(); }, 0.03f);
            break;
        case HitReaction::JJ: {
            auto* next = player->setAI<PlayerPlayAniAI>();
            next->aniName = "EnemeyHitJJ";
            next->resumeWhenAniDone = true;
            next->init();
            break;
        }
        case HitReaction::ANIMATION:
            if (playerAct) playerAct->setAniControlBySpeed(false);
            fieldai::playThen(*this, hitAnimation(f.ballY, f.ballSpd, Vector3::Dot(bv, myTrans->right())),
                              [this] { onDone(); });
            break;
        default:
            // Even without a visible reaction he goes through onDone, which switches the limb
            // colliders off again and starts the recovery.
            invoke(
                "onDone", [this] { onDone(); }, 0.1f);
            break;
    }
}

void EnemeyHitBallAI::update() {
    checkPaused();
}

void EnemeyHitBallAI::onDone() {
    if (_replaced || !player) return;
    if (basePlayer) basePlayer->useBodyParts(false);
    fieldai::install<PlayerRestoreAI>(*player);
}

void EnemeyHitBallAI::watchBll() {
    if (_replaced || !player) return;
    // The limb colliders go with the reaction: the watching state steers the body by its velocity, which
    // a kinematic body would not follow.
    if (basePlayer) basePlayer->useBodyParts(false);
    fieldai::install<WatchBallAI>(*player);
}
