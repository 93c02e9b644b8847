#pragma once
#include "engine/core/Component.h"

// What the quality components switch and the renderer is to honour: the renderer draws no post effects
// and no real-time shadows yet, so these only hold the state they are given.

// A camera's post-processing (fast anti-aliasing) layer: on while enabled.
class PostProcessLayer : public engine::Component {};

// A scene's post-processing volume: on while enabled.
class PostProcessVolume : public engine::Component {};

// How a light casts real-time shadows.
class LightShadows : public engine::Component {
public:
    enum class Mode { None, Hard, Soft };
    Mode mode = Mode::Soft;
};
