/*
 * Holds a callback in a component that compares the clock with its start time on every update and
 * destroys its own object once the delay is up.
 */
#include "core/DelayCall.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void DelayCall::call(Callback callBack, float delay, std::any param) {
    if (delay <= 0) {
        if (callBack) callBack(param);
        return;
    }
    engine::GameObject::create("DelayCall")
        ->addComponent<DelayCall>(std::move(callBack), delay, std::move(param));
}

void DelayCall::call(std::function<void()> callBack, float delay) {
    // Checked before wrapping, because the lambda around an empty function would itself count as
    // callable.
    if (!callBack) return;
    call([fn = std::move(callBack)](const std::any&) { fn(); }, delay);
}

DelayCall::DelayCall(Callback callBack, float delay, std::any param)
    : _startTime(engine::Time::time()),
      _delay(delay),
      _callback(std::move(callBack)),
      _param(std::move(param)) {}

void DelayCall::update() {
    // With a start at 10.0 and a delay of 0.5, the first update at 10.5 or later fires.
    if (engine::Time::time() - _startTime < _delay) return;
    engine::destroy(gameObject());
    // Forget both before calling: the callback may schedule again or load a scene.
    Callback callback = std::exchange(_callback, nullptr);
    std::any param = std::exchange(_param, {});
    if (callback) callback(param);
}
