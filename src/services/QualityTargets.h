#pragma once
#include "engine/core/Component.h"

// What the quality components switch besides the lights' shadows: the renderer always smooths edges by
// multisampling and draws no post effects, so these only hold the state they are given.

// A camera's post-processing (fast anti-aliasing) layer: on while enabled.
class PostProcessLayer : public engine::Component {};

// A scene's post-processing volume: on while enabled.
class PostProcessVolume : public engine::Component {};
