/*
 * Adapts the shared jump of PlayerJumpUpAI to a defender: the base class runs the jump, and the
 * overrides here decide what counts as a touch and what follows from it. A touch in open play
 * settles the kick and sends the ball away, while a miss leaves him watching it. The layer set in
 * init has to be undone on each way out, so hit, miss and replacement all restore it.
 */
#include "ai/field/EnemeyJumpUpAI.h"

#include "ai/field/FieldAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/KickSound.h"
#include "core/Layers.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "services/SoundManager.h"

using engine::Vector3;
using fieldai::flat;

void EnemeyJumpUpAI::init() {
    PlayerJumpUpAI::init();
    gameObject()->setLayer(Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND));
}

void EnemeyJumpUpAI::backToOwnLayer() {
    gameObject()->setLayer(Layers::getLayerMask(Layers::ENEMEY));
}

// A jump cut short reaches neither onHit nor onMiss, and without this he would stay on the
// ground-only layer.
void EnemeyJumpUpAI::onReplace() {
    PlayerJumpUpAI::onReplace();
    backToOwnLayer();
}

void EnemeyJumpUpAI::update() {
    checkPaused();  // the keeper is kept off him even while the kick is frozen
    if (_replaced) return;
    if (const ObjectsInScene* objects = ObjectsInScene::instance(); objects && objects->keeper)
        keepAwayFrom(*objects->keeper, false);
}

void EnemeyJumpUpAI::lateUpdate() {
    if (_missed && playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 4,
                          false);
}

// The reach is a flat cylinder around the head point. A ball 0.5 m away along the ground and 0.3 m
// above is touched, one 0.4 m above is not. The first 0.3 s after a shot never count.
bool EnemeyJumpUpAI::canTouchBall() {
    const KickSession* s = fieldai::session();
    if (!s || !ballTrans || !s->playing() || engine::Time::time() - s->shootTime < 0.3f) return false;
    const Vector3 head = headPoint();
    const Vector3 b = ballTrans->position();
    const float h = b.y - head.y;
    return flat(b - head).magnitude() <= REACH && h > -REACH_HEIGHT && h < REACH_HEIGHT && !s->holded &&
           !s->willLose();
}

void EnemeyJumpUpAI::onHit() {
    PlayerJumpUpAI::onHit();
    KickSession* s = fieldai::session();
    if (!s) return;
    s->lastHitBallPlayer = gameObject();
    if (player && player->ani) player->ani->play(getShootAniName());
    // The touch is recorded and the animation played regardless, but the result and the ball
    // change only if the kick is still open, so a goal already scored stands.
    if (s->playing() && !s->isWin() && !s->isDribble) {
        s->setIsLose(true);
        KickSound::playSound(SoundManager::kickBallSound, 0.7f);
        if (ballRig) {
            // The ball leaves towards negative z, turned by up to 30 degrees to either side, at 12
            // to 15 m/s along the ground plus the upward part.
            const Vector3 dir =
                fieldai::turned({0, 0, -1}, engine::Random::Range(-30.0f, 30.0f)).normalized();
            const float up = static_cast<float>(engine::Random::Range(5, 7));
            ballRig->setVelocity(dir * engine::Random::Range(12.0f, 15.0f) + Vector3{0, up, 0});
            ballRig->setAngularVelocity(Vector3::zero);
        }
        if (ball) ball->setOnlyCollideGround(true);
    }
    backToOwnLayer();
}

void EnemeyJumpUpAI::onMiss() {
    PlayerJumpUpAI::onMiss();
    if (player && player->ani) player->ani->play(getShootAniName());
    backToOwnLayer();
    _missed = true;
}

void EnemeyJumpUpAI::letNearJumpPlayersFall() {
    if (const KickSession* s = fieldai::session()) letFall(s->teamMates, 1.5f);
}
