#pragma once
#include "content/BallTemplate.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// The developer scene's striker: launches the same curled shot from a fixed spot as a shot of the
// player's would, and again every few seconds on a fresh kick.
class BallTestShot : public engine::Component {
public:
    engine::Vector3 spot{-9.0f, BallTemplate::radius, 17.0f};
    engine::Vector3 velocity{4.0f, 6.6f, 25.2f};
    engine::Vector3 spin{7.0f, 14.0f, 0.0f};  // rad/s: top spin and side spin
    float spinRatio = 0.9f;                   // the curve of a kicker without foot skill
    float dropRatio = 0.5f;
    float firstShotAt = 0.5f;  // seconds after the scene starts
    float repeatEvery = 4.0f;

    // Puts the ball on the spot and strikes it.
    void shoot();

    void start() override;
};
