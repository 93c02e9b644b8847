#pragma once
#include "core/BaseAI.h"
#include "engine/core/Time.h"

// The scorer's knee-slide celebration. A stand-in until the field-player AI is built: the scorer stands
// where he is, and slide() only marks the slide, which the cameras that follow him read.
class SlideCeleAI : public BaseAI {
public:
    float slideStartTime = 0;

    bool isSlide() const { return _isSlide; }
    void slide() {
        _isSlide = true;
        slideStartTime = engine::Time::time();
    }

private:
    bool _isSlide = false;
};
