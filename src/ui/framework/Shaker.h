#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// The trembling award box: it shakes ever wider and faster around its place with a rising rattle for
// 2.5 s, then opens (a sound), goes, and tells callBack. Added to an object at run time.
class Shaker : public engine::Component {
public:
    float spd = 20;  // the longest step of a frame
    float radius = 4;
    engine::Vector3 _orgPos{0, 0, 0};
    float time = 2.5f;
    float _startTime = 0;
    bool _started = false;
    std::function<void()> callBack;
    int frame = 0;
    float _vol = 0.35f;
    float _pitch = 1;

    void playSound();

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine begin();
    void open();
};
