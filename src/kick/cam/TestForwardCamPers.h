#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// A developer tool for laying out the orthographic forward camera: it outlines the camera's view of the
// ground in yellow and keeps targetTrans on the pitch position of `ratio`.
class TestForwardCamPers : public engine::Component {
public:
    float _camMaxZ = 0;
    float _camMinZ = 0;
    engine::Vector3 ratio{0, 0, 0};
    engine::Ref<engine::Transform> targetTrans;
    engine::Vector3 topLeft{0, 0, 0};
    engine::Vector3 topRight{0, 0, 0};
    engine::Vector3 bottomLeft{0, 0, 0};
    engine::Vector3 bottomRight{0, 0, 0};

    float getMaxX(float z) const;
    float getMinX(float z) const;

    void start() override;
    void update() override;
};
