#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Color.h"

// The sweeping arrow of the alternate aim input; its power bar fills along its x.
class DirAndPowerArrow : public engine::Component {
public:
    engine::Ref<engine::Transform> mask;
    engine::Ref<engine::SpriteRenderer> powerImg;
    engine::Color minColor = engine::Color::white;
    engine::Color maxColor = engine::Color::red;

    void setPowerPercent(float v);

    void start() override { setPowerPercent(0); }
};
