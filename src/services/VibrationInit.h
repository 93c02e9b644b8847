#pragma once
#include "engine/core/Component.h"

// Prepares the phone's vibration service from a short-lived object; a failure only means no vibrations.
class VibrationInit : public engine::Component {
public:
    static void init();

    void start() override;
};
