#pragma once
#include <any>
#include <functional>

#include "engine/core/Component.h"

// Runs a callback once after a delay in scaled time. The pending call lives on a one-shot object of
// the current scene, so a scene load drops it and a time scale of 0 holds it.
class DelayCall : public engine::Component {
public:
    using Callback = std::function<void(const std::any& param)>;

    // A delay of 0 or less calls back at once, before returning.
    static void call(Callback callBack, float delay, std::any param = {});
    static void call(std::function<void()> callBack, float delay);

    DelayCall(Callback callBack, float delay, std::any param);

    void update() override;

private:
    float _startTime;
    float _delay;
    Callback _callback;
    std::any _param;
};
