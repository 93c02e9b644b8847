#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: the scorer's knee slide. A stand-in until the field-player AI is built.
class SlideCeleAI : public StandStillAI {
public:
    bool isSlide = false;  // the slide itself is under way
};
