#include "ai/field/SlideTrail.h"

#include <cmath>

#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawable.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

void SlideTrail::create(engine::GameObject* boot) {
    engine::World* world = engine::World::current();
    engine::GameObject* go = world ? world->instantiate(TEMPLATE) : nullptr;
    if (!go) return;
    if (auto* trail = go->getComponent<SlideTrail>()) trail->target = boot;
}

void SlideTrail::start() {
    t = engine::Time::time();
    const Vector3 at = target ? target->transform()->position() : transform()->position();
    initPos = {at.x, HEIGHT, at.z};
    transform()->setPosition(initPos);
    update();
}

void SlideTrail::update() {
    if (engine::Time::time() - t < SHOW_AFTER || !target) return;
    if (render && !render->enabled()) render->setEnabled(true);
    const Vector3 at = target->transform()->position();
    const Vector3 v = Vector3{at.x, HEIGHT, at.z} - initPos;
    const Vector3 heading = _dir != Vector3::zero ? _dir : v;
    const float yaw = std::atan2(heading.x, heading.z) * engine::Mathf::Rad2Deg;
    transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
    if (scaleTrans) scaleTrans->setLocalScale({1, 1, v.magnitude()});
    if (v != Vector3::zero && _dir == Vector3::zero) _dir = v;
}

void SlideTrail::lateUpdate() {
    if (!KickSession::isReplay) return;
    const K4RReplayManager* replay = K4RReplayManager::instance();
    const int frame = replay ? replay->currentFrame() : 0;
    const bool restarted = _isFirstEnterRelay ? frame >= 1 && frame <= 3 : frame <= 3;
    _isFirstEnterRelay = false;
    if (restarted) engine::destroy(gameObject());
}
