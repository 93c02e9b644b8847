#pragma once
#include "core/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

// Puts the game's frame rate back when a developer scene starts.
class SetFPSInEditor : public engine::Component {
public:
    void start() override { engine::Time::setTargetFrameRate(GameConfig::FRAME_RATE); }
};
