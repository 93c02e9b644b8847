#pragma once
#include "engine/math/Vector3.h"

class APlayer;
class FakeMovingBall;

// The kicker's automatic first-time shot: the shot state for where and when the ball meets him, with
// automatic shot data, and the kick in play. A stand-in until the field-player AI is built, whole as the
// shot states rely on it.
class SetAutoShootAICommand {
public:
    static constexpr float CROSS_ANGLE = 35;  // degrees a pass may be off square for the side-footed shot

    // contact: where the ball meets him; time: seconds until then (0: the ball at his feet); pass: the
    // scripted pass that brings it, if any.
    void excute(APlayer& player, engine::Vector3 contact, float time, FakeMovingBall* pass = nullptr);
};
