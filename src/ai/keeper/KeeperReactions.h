#pragma once
#include "engine/math/Vector3.h"

class BaseKeeperAI;

// What the reactions at the end of a kick look at.
struct KeeperReactions {
    // A ray from the keeper along dir (his facing, or its reverse) meets a post's trigger within length.
    static bool postAhead(engine::Vector3 from, engine::Vector3 dir, float length);
};
