#pragma once
#include "engine/math/Vector3.h"

class APlayer;

// The shot data of a first-time or urgent shot: the free aim point nearest in angle to the preferred
// direction, hard and nearly central.
class AutoSetUrgentShootDataCommand {
public:
    static constexpr float KEEPER_RADIUS = 0.6f;  // m kept from the keeper

    // ballPos: where the ball will be met; bestDir: a preferred horizontal direction, zero for none.
    void excute(APlayer* player, engine::Vector3 ballPos, engine::Vector3 bestDir);
};
