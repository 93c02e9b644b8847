#pragma once
#include "engine/core/Component.h"

// "Touch to switch the camera": shown in the first replay watched from the list, gone at the first
// finger lifted, and never shown again.
class Touch2SwitchCamHint : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    bool _gone = false;
};
