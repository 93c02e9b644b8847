#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// The kick scene's extras of the dart, coin and training modes: their displays, and the dartboard or the
// coins in the goal.
class DealWithDiffrentMode : public engine::Component {
public:
    static constexpr const char* DART_PREFIX = "prefabs/";
    static constexpr const char* DART_DROP = "prefabs/Dart3";
    static constexpr const char* COINS = "prefabs/DoorCoins";
    static constexpr float DROP_MAX_Z = 36.0f;

    // Every camera but the forward and side ones: the ball drops onto a flat board.
    static bool isForDropShoot();
    static bool isLeftCam();
    // Where the board stands, through the enabled camera.
    static engine::Vector3 getDartPos();

    void start() override;

private:
    engine::Routine placeDart();
};
