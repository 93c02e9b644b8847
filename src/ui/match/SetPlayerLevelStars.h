#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

// Colours the three stars under it ("star1" to "star3", each with its images) for the current star points.
class SetPlayerLevelStars : public engine::Component {
public:
    engine::Color c1{0.35f, 0.35f, 0.35f, 1.0f};  // unlit
    engine::Color c2{1.0f, 0.82f, 0.23f, 1.0f};   // lit

    // The star images under root for a point count.
    static void paint(engine::Transform& root, int points, engine::Color unlit, engine::Color lit);

    void start() override;
};
