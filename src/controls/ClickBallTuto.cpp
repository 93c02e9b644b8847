#include "controls/ClickBallTuto.h"

#include <string>

#include "controls/BigBall3D.h"
#include "controls/ShotTuto.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/TutoScreens.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "services/LM.h"

namespace {

constexpr float kAboveFace = 0.01f;  // m the ring stands in front of the ball, towards the camera

}  // namespace

ClickBallTuto* ClickBallTuto::tryCreate(engine::GameObject* ball) {
    if (!ShotTuto::isTutoKick()) return nullptr;
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    if (!go) return nullptr;
    auto* tuto = go->getComponent<ClickBallTuto>();
    if (!tuto) tuto = go->addComponent<ClickBallTuto>();
    tuto->ball = ball;
    return tuto;
}

void ClickBallTuto::start() {
    const int step = ShotTuto::step();
    if (step == 0) {
        engine::destroy(gameObject());
        return;
    }
    engine::Transform* sprite = transform()->find("sprite");
    if (sprite) sprite->gameObject()->setActive(false);
    _view = TutoScreens::showText(LM::getText("touchBallTuto" + std::to_string(step)));
    if (sprite && ball) {
        const engine::Vector3 forward = MatchHelper::getNoYVec(ball->transform()->forward());
        if (forward != engine::Vector3::zero) sprite->setRotation(engine::Quaternion::LookRotation(forward));
    }
    invoke(
        "show", [this] { showSprite(); }, SHOW_AFTER);
}

// The ball's child for the step marks the touch point the kick needs (its x and y in the ball's radii).
// The ring goes where a tap gives that touch point, which on the close-up's perspective is not where the
// child lies on the ball's face.
void ClickBallTuto::showSprite() {
    engine::Transform* sprite = transform()->find("sprite");
    if (!sprite || !ball) return;
    engine::Transform* spot = ball->transform()->find("tuto/" + std::to_string(ShotTuto::step()));
    sprite->setPosition(spot ? spot->position() : ball->transform()->position());
    const auto* sphere = ball->getComponent<engine::SphereCollider>();
    const auto* big = ball->getComponent<BigBall3D>();
    if (spot && sphere && sphere->radius() > 0 && big && big->cam) {
        const engine::Vector3 local = spot->localPosition();
        const engine::Vector2 touch{local.x / sphere->radius(), local.y / sphere->radius()};
        if (auto face = big->pointAt(touch)) {
            const engine::Vector3 toCamera = (big->cam->transform()->position() - *face).normalized();
            sprite->setPosition(*face + toCamera * kAboveFace);
        }
    }
    sprite->gameObject()->setActive(true);
}

void ClickBallTuto::update() {
    KickSession* session = KickSession::instance();
    if (!session || session->choosedTouchPoint) engine::destroy(gameObject());
}

void ClickBallTuto::onDestroy() {
    if (_view) engine::destroy(_view.get());
}
