#pragma once
#include "core/MatchHelper.h"
#include "engine/math/Vector3.h"

// What a default loop reads of its player and the ball, taken once at the head of each decision frame.
struct BallFigures {
    // The design's names for these caches; members, so nothing of the implementation can clash.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    engine::Vector3 __meToBallDeltaPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 __meToBallDeltaPosNoY{0.0f, 0.0f, 0.0f};
    float __meToBallDis = 0;
    float __meToBallDisNoY = 0;
    engine::Vector3 __myVelNoY{0.0f, 0.0f, 0.0f};
    float __myVelMag = 0;
    float __myVelMagNoY = 0;
    // NOLINTEND(bugprone-reserved-identifier)

    void takeBallFigures(engine::Vector3 me, engine::Vector3 ball, engine::Vector3 velocity) {
        __meToBallDeltaPos = ball - me;
        __meToBallDeltaPosNoY = MatchHelper::getNoYVec(__meToBallDeltaPos);
        __meToBallDis = __meToBallDeltaPos.magnitude();
        __meToBallDisNoY = __meToBallDeltaPosNoY.magnitude();
        __myVelNoY = MatchHelper::getNoYVec(velocity);
        __myVelMag = velocity.magnitude();
        __myVelMagNoY = __myVelNoY.magnitude();
    }
};
