/*
 * Grows the hint at the ball, starts its looping clip after a pause, and shrinks it while the
 * player drags. The root object carries the position and the opening growth, its first child the
 * press and release scaling, and one tween handle serves both. start must run before a drag, since
 * it reads the child's resting scale that the drag calls scale from.
 */
#include "controls/DragHintEffect.h"

#include "core/Ball.h"
#include "core/KickSession.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

constexpr float kGrowTime = 0.4f;
constexpr float kAnimateAfter = 1.2f;
constexpr float kPressedScale = 0.2f;

}  // namespace

DragHintEffect* DragHintEffect::create() {
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    if (!go) return nullptr;
    auto* hint = go->getComponent<DragHintEffect>();
    if (!hint) hint = go->addComponent<DragHintEffect>();
    return hint;
}

void DragHintEffect::start() {
    engine::Transform* child = transform()->childCount() > 0 ? transform()->child(0) : nullptr;
    if (child) _orgScale = child->localScale().x;
    auto* animation = getComponent<engine::LegacyAnimation>();
    // Kept off during the growth; the tween's completion turns it on 1.2 s later.
    if (animation) animation->setEnabled(false);
    KickSession* session = KickSession::instance();
    if (session) {
        // lateUpdate compares against this count, so the hint lasts until the number of shots
        // changes, whatever it was at creation.
        currentShootNum = session->shootedNum;
        engine::Ref<DragHintEffect> self(this);
        _panelToken = session->onTouchBigBallStart.add([self] {
            if (self) engine::destroy(self->gameObject());
        });
    }
    followBall();
    transform()->setLocalScale(Vector3::one * 0.1f);
    engine::Ref<engine::LegacyAnimation> anim(animation);
    engine::Ref<DragHintEffect> self(this);
    _tween = engine::Tween::scale(transform(), Vector3::one, kGrowTime)
                 ->setEase(engine::Ease::OutBack)
                 ->onComplete([self, anim] {
                     if (!self) return;
                     self->invoke(
                         "animate",
                         [anim] {
                             if (anim) anim->setEnabled(true);
                         },
                         kAnimateAfter);
                 });
}

void DragHintEffect::update() {
    KickSession* session = KickSession::instance();
    if (session && session->isDribble && session->playing()) engine::destroy(gameObject());
}

void DragHintEffect::lateUpdate() {
    followBall();
    KickSession* session = KickSession::instance();
    if (session && session->shootedNum != currentShootNum) engine::destroy(gameObject());
}

void DragHintEffect::onDestroy() {
    // The session can outlive the hint, so the handler is taken off its event here.
    if (KickSession* session = KickSession::instance()) session->onTouchBigBallStart.remove(_panelToken);
    if (_tween) _tween->kill();
}

void DragHintEffect::followBall() {
    if (Ball* ball = Ball::instance()) transform()->setPosition(ball->transform()->position());
}

void DragHintEffect::onStartDrag() {
    if (auto* animation = getComponent<engine::LegacyAnimation>()) {
        animation->play(STATE);
        // Speed 0 holds the clip still while the finger is down; onEndDrag sets it running again.
        animation->setSpeed(0);
    }
    // Relative to the resting scale: a child resting at 0.5 shrinks to 0.1.
    tweenChild(kPressedScale * _orgScale, 0.3f);
}

void DragHintEffect::onEndDrag() {
    if (auto* animation = getComponent<engine::LegacyAnimation>()) animation->setSpeed(1);
    tweenChild(_orgScale, 0.5f);
}

void DragHintEffect::tweenChild(float scale, float duration) {
    // A quick release can come before the shrinking ends, and two live tweens would fight over the
    // same scale.
    if (_tween) _tween->kill();
    engine::Transform* child = transform()->childCount() > 0 ? transform()->child(0) : nullptr;
    if (!child) return;
    _tween = engine::Tween::scale(child, Vector3::one * scale, duration);
}
