#pragma once
#include "engine/core/Component.h"

// The ball-drop talent: while the finger stays down a flying shot dips. A stand-in until the talents are
// built: the object is made after each shot and does nothing.
class BallDropTalent : public engine::Component {
public:
    static BallDropTalent* create();
};
