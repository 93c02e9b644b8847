#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Placed in the kick scene: on the early league kicks of a first season it marks the team-mate to pass
// to, and on one kick it opens the hint screen. One decision per kick scene, once the kick is set up.
class ShowInGameHint : public engine::Component {
public:
    void start() override;

private:
    engine::Routine decide();
};
