/*
 * Shakes an object around its resting place until its time is up, then destroys it and calls back.
 * A routine started in start() records the place and the start time and only then sets _started,
 * which is what lets update() move anything.
 */
#include "ui/framework/Shaker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "services/SoundManager.h"
#include "ui/framework/Callbacks.h"

namespace {
constexpr float kMaxRadius = 25;
}

void Shaker::start() {
    startRoutine(begin());
}

engine::Routine Shaker::begin() {
    // The place is read a frame later, so whoever adds the component can still position the object
    // in between.
    co_await engine::nextFrame();
    _orgPos = transform()->localPosition();
    co_await engine::seconds(0.05f);
    _startTime = engine::Time::time();
    _started = true;
}

void Shaker::update() {
    if (!_started) return;
    if (engine::Time::time() - _startTime >= time) {
        open();
        return;
    }
    float dt = engine::Time::deltaTime();
    float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    float distance = radius * engine::Random::value();
    engine::Vector3 aim = _orgPos + engine::Vector3{std::cos(angle), std::sin(angle), 0} * distance;
    transform()->setLocalPosition(engine::Vector3::MoveTowards(transform()->localPosition(), aim, spd));
    // Per second the step grows by 6 and the radius by 3, whatever the frame rate: over 2.5 s from
    // 20 to 35 and from 4 to 11.5, below the cap.
    spd += dt * 0.1f * 60;
    radius = std::min(radius + dt * 0.05f * 60, kMaxRadius);
    if (frame % 2 == 0) playSound();
    ++frame;
}

void Shaker::playSound() {
    SoundManager::playSound(SoundManager::shake, 0, _vol, _pitch);
    _vol = std::min(_vol + 0.001f, 0.8f);
    _pitch += 0.0012f;
}

void Shaker::open() {
    _started = false;
    SoundManager::playSound(SoundManager::openAward, 0, 1, 1);
    world().destroy(gameObject());
    // onDestroy empties callBack, so this call relies on destroy() leaving onDestroy for later.
    callOnce(callBack);
}

void Shaker::onDestroy() {
    callBack = nullptr;
}
