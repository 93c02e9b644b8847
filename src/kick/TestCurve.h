#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/LineRenderer.h"

// A developer aid: in developer mode, a yellow smoothed line through the start, centre and end
// transforms, with points a twentieth of the start-to-end distance apart.
class TestCurve : public engine::Component {
public:
    engine::Ref<engine::Transform> startTrans;
    engine::Ref<engine::Transform> endTrans;
    engine::Ref<engine::Transform> centerTrans;
    float horRatio = 0.3f;
    float verRatio = 0.3f;

    void update() override;

private:
    engine::Ref<engine::LineRenderer> _line;
};
