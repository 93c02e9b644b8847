#pragma once
#include <array>

#include "engine/math/Vector3.h"

class APlayer;

// The aim points of the AI's shots on the goal line: eleven points from just inside the left post to just
// inside the right one, and whether the keeper stands in the way of each.
struct ShootAimPoints {
    static constexpr int COUNT = 11;
    static constexpr float INSIDE_POST = 0.7f;  // m
    static constexpr float CAST_HEIGHT = 1;     // m
    static constexpr float CAST_LENGTH = 30;    // m

    // Left to right.
    static std::array<engine::Vector3, COUNT> candidates();
    // No keeper within radius of the line from the ball to the point.
    static bool isFree(engine::Vector3 ballPos, engine::Vector3 point, float radius);
    // With no free point: the side of the goal the shooter faces.
    static engine::Vector3 fallback(const APlayer& player, engine::Vector3 ballPos);
    // The horizontal vector from the ball to the point, never pointing away from the goal.
    static engine::Vector3 towardGoal(engine::Vector3 ballPos, engine::Vector3 point);
};
