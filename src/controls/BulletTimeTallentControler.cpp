/*
 * Slows the big ball for a set time and then eases it back to normal speed. create() makes the
 * controller's own object and links the ball; start() notes the time and plays the sound; update()
 * moves the ball's timeScale through step(). The object goes once the scale is back at 1 or the
 * ball has gone.
 */
#include "controls/BulletTimeTallentControler.h"

#include <algorithm>

#include "controls/BigBall3D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

BulletTimeTallentControler* BulletTimeTallentControler::create(BigBall3D* ball) {
    auto* controler = engine::GameObject::create(OBJECT_NAME)->addComponent<BulletTimeTallentControler>();
    controler->ball = ball;
    return controler;
}

float BulletTimeTallentControler::step(float timeScale, bool slowing, float deltaTime) {
    // The fraction is capped at 1, so a long frame lands on the target instead of passing it.
    if (slowing) return timeScale + (SLOW_SCALE - timeScale) * std::min(1.0f, SLOW_RATE * deltaTime);
    timeScale += (1 - timeScale) * std::min(1.0f, RECOVER_RATE * deltaTime);
    // Easing closes only part of the gap each time, so the snap supplies the exact 1 that update()
    // compares against before ending.
    return timeScale > SNAP_ABOVE ? 1.0f : timeScale;
}

void BulletTimeTallentControler::start() {
    _startTime = engine::Time::time();
    SoundManager::playSound(SoundManager::bulletTime, 0, 0.8f, 1);
}

void BulletTimeTallentControler::update() {
    BigBall3D* b = ball.get();
    if (!b) {
        engine::destroy(gameObject());
        return;
    }
    // A bullet time of no length has nothing to slow.
    const bool slowing = duration > 0 && engine::Time::time() - _startTime <= duration;
    b->timeScale = step(b->timeScale, slowing, engine::Time::deltaTime());
    if (!slowing && b->timeScale == 1) engine::destroy(gameObject());
}
