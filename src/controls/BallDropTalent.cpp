/*
 * Makes the ball dip while the pointer is held, by rewriting the ball's dropRatioByTalent on each
 * late update. The glow follows the same condition and is placed on the ball whenever it shows.
 * Once the kick is over or the ball is gone, the object destroys itself, and onDestroy() undoes
 * both effects.
 */
#include "controls/BallDropTalent.h"

#include "core/Ball.h"
#include "core/KickSession.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

// The kick is over for the talent: decided, held by the keeper, or turned into a dribble.
bool talentOver(const KickSession* session) {
    // A missing session counts as over, which lets lateUpdate() dereference the session after this
    // check.
    return !session || !session->playing() || session->isDribble || session->isEnemeyDribble ||
           session->holded || session->willHolded || session->isWin() || session->isLose() ||
           session->willLose();
}

}  // namespace

BallDropTalent* BallDropTalent::create() {
    return engine::GameObject::create(OBJECT_NAME)->addComponent<BallDropTalent>();
}

void BallDropTalent::awake() {
    _ball = Ball::instance();
}

void BallDropTalent::lateUpdate() {
    const KickSession* session = KickSession::instance();
    Ball* ball = _ball.get();
    if (talentOver(session) || !ball) {
        engine::destroy(gameObject());
        return;
    }
    const bool dipping = engine::Input::getMouseButton(0) && !ball->grounded &&
                         ball->transform()->position().y > MIN_HEIGHT && !session->isAcceptingBall;
    // Zero is written whenever a condition fails, so lifting the finger ends the dip on that
    // frame.
    ball->dropRatioByTalent = dipping ? DROP : 0;
    showEffect(dipping);
}

void BallDropTalent::showEffect(bool on) {
    // The glow is created on first use, then switched on and off and reused.
    if (on && !effect) effect = engine::instantiate(EFFECT_TEMPLATE);
    engine::GameObject* go = effect.get();
    if (!go) return;
    go->setActive(on);
    if (on) go->transform()->setPosition(_ball->transform()->position());
}

void BallDropTalent::onDestroy() {
    // The ratio lives on the ball, which can outlast the talent, so it must be cleared here.
    if (Ball* ball = _ball.get()) ball->dropRatioByTalent = 0;
    if (effect) engine::destroy(effect.get());
}
