#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TrailRenderer;
}

// The ball's trail in replays: off for the first frames of playback, so the ball's jump to its recorded
// start leaves no streak. Outside a replay it removes itself.
class BallTrail : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> trail;
    float orgTime = 0;

    void start() override;
    void lateUpdate() override;
};
