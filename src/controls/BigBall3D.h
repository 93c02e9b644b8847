#pragma once
#include "engine/core/Component.h"

// The magnified ball of the touch-ball panel, as bullet time reads it. A stand-in until the touch panel
// lands: its own clock's scale, which only bullet time changes.
class BigBall3D : public engine::Component {
public:
    float timeScale = 1;
};
