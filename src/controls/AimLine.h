#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DashLine;
class DragBallDirtection;

// The aim-line item's scrolling dashed line from beyond the power arrow's head to the pitch boundary the
// shot would reach, shown while a drag is past the dead zone. It goes once the shot is chosen.
class AimLine : public engine::Component {
public:
    static constexpr float HALF_PITCH = 24.44f;  // m from the goal's middle to a touchline

    float maxDis = 50;
    float _ballRadius = 1;
    int boundaryLayer = 0;
    engine::Ref<DragBallDirtection> _dbd;
    engine::Ref<engine::Transform> ball;
    engine::Ref<engine::GameObject> _dashLine;

    DashLine* dashLine() const;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void refresh();
    void setShown(bool on);
};
