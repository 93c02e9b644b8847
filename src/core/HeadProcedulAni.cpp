/*
 * Turns the head with two tweens and then gives it back to the act. start clears canUpdateHead and
 * picks the movement by type; the end of nod's second tween calls finish, which sets the flag
 * again and removes the component. Removal from outside is handled by onDestroy, and _over keeps
 * the two paths from both doing the work.
 */
#include "core/HeadProcedulAni.h"

#include <algorithm>

#include "core/MovePredict.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::Ease;
using engine::Vector3;

void HeadProcedulAni::start() {
    _act = getComponent<PlayerAct>();
    if (!_act || !_act->headTrans) {
        engine::Log::error("HeadProcedulAni on " + name() + ": no act with a head");
        finish();
        return;
    }
    _act->canUpdateHead = false;
    headTrans = _act->headTrans;
    switch (type) {
        case RUNNING:
            running();
            break;
        case HEADING:
            heading();
            break;
        default:
            dribbling();
            break;
    }
}

// Both tweens are set up together, so upDelay must exceed downTime or they would turn the head at
// the same time. Running goes down until 0.35 s, holds until 0.6 s and is back at 1.1 s.
void HeadProcedulAni::nod(Vector3 euler, float downTime, Ease downEase, float upTime, float upDelay) {
    engine::Ref<HeadProcedulAni> self(this);
    tween1 = engine::Tween::localRotate(headTrans.get(), euler, downTime)->setEase(downEase);
    tween2 = engine::Tween::localRotate(headTrans.get(), Vector3::zero, upTime)
                 ->setDelay(upDelay)
                 ->onComplete([self] {
                     if (self) self->finish();
                 });
}

void HeadProcedulAni::dribbling() {
    bool behind = false;
    if (Ball* ball = Ball::instance()) {
        Vector3 toBall = ball->transform()->position() - headTrans->position();
        toBall.y = 0;
        // Zero or less means the ball lies beside or behind the player, seen on the ground plane;
        // the glance then takes 0.3 s instead of 0.2 s.
        behind = Vector3::Dot(toBall.normalized(), transform()->forward()) <= 0;
    }
    if (behind) {
        nod({30, 0, 0}, 0.3f, Ease::InBack, 0.22f, 0.35f);
    } else {
        nod({30, 0, 0}, 0.2f, Ease::OutQuad, 0.22f, 0.3f);
    }
}

void HeadProcedulAni::running() {
    nod({40, 0, 0}, 0.35f, Ease::OutQuad, 0.5f, 0.6f);
}

void HeadProcedulAni::heading() {
    KickSession* session = KickSession::instance();
    Vector3 shootDir = session ? session->shootDir : Vector3::zero;
    float a = std::min(20.0f, Vector3::Angle(shootDir, headTrans->forward()));
    // An angle at the cap of 20 degrees gives d = 0.25: the turn takes 0.275 s and the return runs
    // from 0.325 s to 0.575 s. At about 4 degrees or less the component ends without making a
    // tween.
    float d = a / 80;
    if (d <= 0.05f) {
        finish();
        return;
    }
    float roll = Vector3::Dot(shootDir, headTrans->right()) < 0 ? a : -a;
    nod({0, 0, roll}, 1.1f * d, Ease::InBack, d, 1.1f * d + 0.05f);
}

void HeadProcedulAni::onStateChange() {
    for (const engine::Tween::Ptr& t : {tween1, tween2}) {
        // Both are null until nod has made them.
        if (!t) continue;
        if (t->isPlaying()) {
            t->pause();
        } else {
            t->resume();
        }
    }
}

void HeadProcedulAni::finish() {
    if (_over) return;
    _over = true;
    if (_act) _act->canUpdateHead = true;
    engine::destroy(this);
}

// Removed before the end: the tweens stop where they are and the act's look takes the head back.
void HeadProcedulAni::onDestroy() {
    if (_over) return;
    _over = true;
    for (const engine::Tween::Ptr& t : {tween1, tween2}) {
        if (t) t->kill();
    }
    if (_act) _act->canUpdateHead = true;
}
