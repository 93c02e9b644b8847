#pragma once
#include "engine/math/Vector3.h"

class APlayer;

// The shot data of a team-mate's automatic shot: at the goal's centre, struck on the ball's left side so
// that it curls.
class SetToDoorShootDataCoomand {
public:
    void excute(APlayer* player, engine::Vector3 ballPos);
};
