#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The power arrow at the ball: it lies along the drag object's forward axis, grows with the power and
// warms from minColor to maxColor.
class DragArrow : public engine::Component {
public:
    engine::Ref<engine::Transform> maskTrans;  // scaled along its x by the power
    engine::Ref<engine::SpriteRenderer> bodyImg;
    engine::Ref<engine::SpriteRenderer> headImg;
    engine::Ref<engine::Transform> headTrans;
    engine::Vector3 p0{0.0f, 0.0f, 0.0f};  // the head's local position at power 0
    engine::Vector3 p1{0.0f, 0.0f, 1.0f};  // and at power 1
    engine::Color minColor = engine::Color::white;
    engine::Color maxColor = engine::Color::red;

    void setPowerPercent(float v);
    void setVisible(bool on);
    bool visible() const;

    void start() override { setPowerPercent(0); }
};
