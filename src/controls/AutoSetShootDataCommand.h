#pragma once
#include "engine/math/Vector3.h"

class APlayer;

// The shot data of a team-mate's automatic shot after too many passes: the first free aim point from the
// left post side, at full power, struck by the ball's height.
class AutoSetShootDataCommand {
public:
    static constexpr float KEEPER_RADIUS = 1;  // m kept from the keeper

    void excute(APlayer* player, engine::Vector3 ballPos);
};
