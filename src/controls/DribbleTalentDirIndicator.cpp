/*
 * Turns a press and release of the pointer on an arrow into a choice of dribble direction. create
 * builds the arrow and ties it to its owner; update then remembers where and when a press landed
 * on it and judges the release against that. An accepted tap starts the fade and hands the arrow
 * to the owner, which reads its dir. The owner may disappear first, so it is held by a Ref and
 * looked up at the click.
 */
#include "controls/DribbleTalentDirIndicator.h"

#include "controls/DribbleTalent.h"
#include "core/ACam.h"
#include "core/KickSceneInit.h"
#include "core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

using engine::Vector3;

// Returns null and logs when the template can't be instantiated or its root lacks this component;
// the caller then goes without this arrow.
DribbleTalentDirIndicator* DribbleTalentDirIndicator::create(Vector3 pos, Vector3 dir, DribbleTalent* owner) {
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    auto* indicator = go ? go->getComponent<DribbleTalentDirIndicator>() : nullptr;
    if (!indicator) {
        engine::Log::error(std::string("DribbleTalentDirIndicator: ") + TEMPLATE + " has no arrow");
        return nullptr;
    }
    indicator->dir = dir;
    indicator->target = owner;
    go->transform()->setRotation(engine::Quaternion::LookRotation(dir));
    go->transform()->setPosition(pos);
    return indicator;
}

void DribbleTalentDirIndicator::awake() {
    _collider = getComponentInChildren<engine::Collider>(true);
    _sprite = getComponentInChildren<engine::SpriteRenderer>(true);
}

// Looked up at each press, so a change of the enabled camera is followed unless cam was set.
engine::Camera* DribbleTalentDirIndicator::tapCamera() const {
    if (cam) return cam.get();
    const ACam* gameplay = KickSceneInit::enabledCam();
    return gameplay ? gameplay->cam.get() : nullptr;
}

bool DribbleTalentDirIndicator::pressedOnMe(Vector3 pointer) const {
    const engine::Camera* camera = tapCamera();
    if (!camera || !_collider) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->screenPointToRay(pointer), hit, TAP_RAY,
                                  Layers::maskOf(Layers::INTERACT_2D)))
        return false;
    // The arrows share one layer and each runs its own update, so a hit counts just for the arrow
    // whose collider the ray met.
    return hit.collider.get() == _collider.get();
}

void DribbleTalentDirIndicator::update() {
    const Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::getMouseButtonDown(0) && pressedOnMe(pointer)) {
        _downPos = pointer;
        _downTime = engine::Time::time();
        _isDown = true;
    }
    if (engine::Input::getMouseButtonUp(0)) {
        // The release need not be over the collider; what counts is how far and how long since the
        // press. A move of 6 pixels across and 8 up is exactly 10 and still a tap, if it took no
        // more than 0.35 s.
        const bool tap = _isDown && (pointer - _downPos).magnitude() <= TAP_MOVE &&
                         engine::Time::time() - _downTime <= TAP_TIME && gameObject()->activeInHierarchy();
        // Cleared on each release, so an old press can't pair with a later release.
        _isDown = false;
        if (tap) onClick();
    }
}

void DribbleTalentDirIndicator::onClick() {
    // Set before the effect and the callback, so a second call can't start another dribble.
    if (_clicked) return;
    _clicked = true;
    engine::Log::warning("click");
    playClickEffect();
    if (DribbleTalent* offer = target.get()) offer->onDribbleDirChoosed(*this);
}

// The sprite fades out while the first child swells, the second goes at once; then the arrow hides.
void DribbleTalentDirIndicator::playClickEffect() {
    engine::Transform* t = transform();
    if (t->childCount() > 0) {
        engine::Tween::scale(t->child(0), Vector3::one * EFFECT_SCALE, EFFECT_TIME)
            ->setEase(engine::Ease::Linear);
    }
    if (t->childCount() > 1) t->child(1)->gameObject()->setActive(false);
    // The tween can outlive the arrow or its sprite, so the callbacks hold Refs and test them; a
    // raw pointer could dangle.
    engine::Ref<DribbleTalentDirIndicator> self(this);
    if (engine::SpriteRenderer* sprite = _sprite.get()) {
        engine::Ref<engine::SpriteRenderer> faded(sprite);
        engine::Tween::to(
            sprite, [faded] { return faded ? faded->color.a : 0.0f; },
            [faded](float a) {
                if (faded) faded->color.a = a;
            },
            0, EFFECT_TIME)
            ->setEase(engine::Ease::Linear)
            ->onComplete([self] {
                if (self) self->gameObject()->setActive(false);
            });
    }
}
