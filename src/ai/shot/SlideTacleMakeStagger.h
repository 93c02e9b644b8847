#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Goes with a challenge at a dribbler's legs: when the tackler's kicking shoe reaches the carrier early in
// his touch he stumbles ("RunStagger"). It removes itself once that happened or can no longer happen.
class SlideTacleMakeStagger : public engine::Component {
public:
    static constexpr float HIT_DIS = 0.2f;     // metres from the shoe to the carrier
    static constexpr float BEHIND_DIS = 0.4f;  // ... when the tackler comes from behind him
    static constexpr float LATEST = 0.4f;      // of the touch's progress

    engine::Ref<engine::Transform> footTrans;
    std::string aniName;
    engine::Ref<BaseAI> ai;

    void start() override;
    void update() override;
};
