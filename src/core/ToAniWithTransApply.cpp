/*
 * Waits for one animation to end, starts the next, passes body and root to ApplyPosByAni and then
 * reports to the caller. create() fills the fields that start() reads; start() leaves a callback
 * with AniEndDetector, and that callback launches switchToNext(). _over marks an instance as
 * retired, so a late callback does nothing.
 */
#include "core/ToAniWithTransApply.h"

#include <utility>

#include "core/AniEndDetector.h"
#include "core/ApplyPosByAni.h"
#include "core/KickPlaying.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr const char* kBodyPath = "Armature/body.down";

}  // namespace

ToAniWithTransApply* ToAniWithTransApply::create(engine::Transform* rootTrans, engine::Animator* ani,
                                                 std::string currentAniName, std::string nextAniName,
                                                 Callback onSwitchedToNextAni, float crossFadeTime) {
    if (!ani) {
        engine::Log::error("ToAniWithTransApply: no animator for " + currentAniName);
        return nullptr;
    }
    for (ToAniWithTransApply* old : ani->gameObject()->getComponents<ToAniWithTransApply>())
        old->finish();
    auto* c = ani->gameObject()->addComponent<ToAniWithTransApply>();
    c->rootTrans = rootTrans;
    c->ani = ani;
    c->currentAniName = std::move(currentAniName);
    c->nextAniName = std::move(nextAniName);
    c->onDone = std::move(onSwitchedToNextAni);
    c->crossFadeTime = crossFadeTime;
    return c;
}

// Dropping onDone keeps a replaced instance from ever reporting. A second call returns at once.
void ToAniWithTransApply::finish() {
    if (_over) return;
    _over = true;
    onDone = nullptr;
    stopAllRoutines();
    engine::destroy(this);
}

void ToAniWithTransApply::onDestroy() {
    onDone = nullptr;
}

void ToAniWithTransApply::start() {
    // The detector's callback can come after this component is gone, so it holds a Ref and tests
    // it before use.
    engine::Ref<ToAniWithTransApply> self(this);
    auto done = [self] {
        if (self && !self->_over) self->startRoutine(self->switchToNext());
    };
    // Without a detector (the animator lacks the state) nothing would ever call back: go on at once.
    if (!AniEndDetector::create(ani.get(), currentAniName, done, nullptr)) startRoutine(switchToNext());
}

engine::Routine ToAniWithTransApply::switchToNext() {
    engine::Animator* a = ani.get();
    if (!a) {
        finish();
        co_return;
    }
    if (crossFadeTime > 0) {
        a->crossFadeInFixedTime(nextAniName, crossFadeTime);
    } else {
        a->play(nextAniName);
    }
    if (engine::Transform* body = a->transform()->find(kBodyPath)) {
        ApplyPosByAni::instance()->apply(body, rootTrans.get());
    } else {
        engine::Log::error("ToAniWithTransApply on " + name() + ": no " + kBodyPath);
    }
    // At least two frames pass before the callback, even when play is already running.
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    while (!isKickPlaying())
        co_await engine::nextFrame();
    // finish() empties onDone, so the callback is taken out first. It is called last, when _over
    // is set: a new chain created from inside it finds this one already retired.
    Callback callback = std::move(onDone);
    finish();
    if (callback) callback();
}
