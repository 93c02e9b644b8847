#pragma once
#include "engine/core/Component.h"

// On some player templates: a team-mate's root capsule is widened to 0.5 m a frame after he starts,
// once his side is known.
class SetPlayerCollideRadius : public engine::Component {
public:
    void start() override;

private:
    engine::Routine widen();
};
