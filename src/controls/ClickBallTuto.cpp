#include "controls/ClickBallTuto.h"

#include <string>

#include "controls/ShotTuto.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/TutoScreens.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "services/LM.h"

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

void ClickBallTuto::showSprite() {
    engine::Transform* sprite = transform()->find("sprite");
    if (!sprite || !ball) return;
    engine::Transform* spot = ball->transform()->find("tuto/" + std::to_string(ShotTuto::step()));
    sprite->setPosition(spot ? spot->position() : ball->transform()->position());
    sprite->gameObject()->setActive(true);
}

void ClickBallTuto::update() {
    KickSession* session = KickSession::instance();
    if (!session || session->choosedTouchPoint) engine::destroy(gameObject());
}

void ClickBallTuto::onDestroy() {
    if (_view) engine::destroy(_view.get());
}
