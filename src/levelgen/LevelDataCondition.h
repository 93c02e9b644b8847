#pragma once
#include "core/KickEnums.h"

// A request to the league kick generator. A forced kind is used as it is: no draw, no per-match caps.
struct LevelDataCondition {
    bool forceUseThisKickType = false;
    // Otherwise the generator writes the kind it drew back here.
    KickType kickType = KickType::NORMAL;
};
