#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A developer tool, in developer mode only: the secondary button replays the last stored shot, with the
// variations set here added to it each time.
class RepeatLastShoot : public engine::Component {
public:
    static inline engine::Vector3 shootDir{0.0f, 0.0f, 0.0f};
    static inline float powerPercent = 0;
    static inline engine::Vector2 touchPoint{0.0f, 0.0f};
    static void resetStatics();

    engine::Vector2 extraTouchPoint{0.0f, 0.0f};
    float extraShootRotAngle = 0;  // degrees about the vertical
    float extraShootPower = 0;

    // Stores the shot in the settings.
    static void saveData(engine::Vector3 shootDir, float powerPercent, engine::Vector2 touchPoint);

    void start() override;
    void update() override;

private:
    void repeat();
};
