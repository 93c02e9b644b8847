#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// A dashed line whose dashes run along it: the texture scrolls with game time.
class DashLine : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "dashline/DashLine";

    float scrollSpeed = 2;
    std::string _mainTex = "_MainTex";
    float scaleSize = 5;
    engine::Color startColor{1.0f, 1.0f, 1.0f, 0.35f};
    engine::Color transparentColor{1.0f, 1.0f, 1.0f, 0.0f};

    // Dashes keep their size along the line, a little longer on a line across the pitch.
    void setPos(engine::Vector3 p1, engine::Vector3 p2);
    engine::LineRenderer* line() const { return getComponent<engine::LineRenderer>(); }

    void update() override;
};
