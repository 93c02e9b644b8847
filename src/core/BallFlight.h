#pragma once
#include "core/BallPredictUtil.h"
#include "core/GameConfig.h"
#include "engine/math/Vector3.h"

// The game's own flight model, applied once per frame on top of the physics world's gravity: sidespin
// bends the path in the ground plane, an extra gravity makes every ball fall faster, and a dip pulls a
// high shot down just before it would clear the bar.
struct BallFlight {
    // 9.81 * 0.1 in single precision.
    static constexpr float DEFAULT_EXTRA_GRAVITY = -(9.81f * 0.1f);

    struct State {
        engine::Vector3 position{0.0f, 0.0f, 0.0f};
        engine::Vector3 velocity{0.0f, 0.0f, 0.0f};
        engine::Vector3 angularVelocity{0.0f, 0.0f, 0.0f};
        engine::Vector3 shootPos{0.0f, 0.0f, 0.0f};
        engine::Vector3 doorPos = GameConfig::doorPos;    // the goal object's place
        float ballRadius = BallPredictUtil::REST_HEIGHT;  // the match ball rests at its radius
        float spinRatio = 1;
        float dropRatio = 1;
        float dropRatioByTalent = 0;  // m/s², nothing at 0 or less
        float extraGravity = DEFAULT_EXTRA_GRAVITY;
        float bounce = 0.6f;  // the predictor's, for the dip test's look-ahead
    };

    struct Step {
        engine::Vector3 velocity;
        engine::Vector3 velDeltaBySpin;  // m/s²; zero above 10 m/s² and for dt 0
        float realGravity;               // what every prediction assumes until the next step
    };

    static Step step(const State& s, float dt);

    // The dip test: the ball heads for the goal from within 13.5 m, high, and on its present course would
    // reach the goal line no lower than 1.8 radii under the bar. movedDis is the ground-plane travel since
    // the shot; the look-ahead uses s's position and velocity with realGravity and velDeltaBySpin.
    static bool needDrop(const State& s, engine::Vector3 vel, engine::Vector3 movedDis,
                         engine::Vector3 ballPos, float realGravity, engine::Vector3 velDeltaBySpin);
};
