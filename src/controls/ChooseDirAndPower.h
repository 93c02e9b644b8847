#pragma once
#include <cstdint>
#include <functional>

#include "controls/DirAndPowerArrow.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The alternate aim input: an arrow at the ball sweeps to and fro between the posts and a tap stops it;
// the shot goes where it points at full power.
class ChooseDirAndPower : public engine::Component {
public:
    using CallBack = std::function<void(engine::Vector3 shootDir, float powerPercent)>;

    static constexpr const char* TEMPLATE = "prefabs/ChooseDirAndPower";
    static constexpr float ARROW_LIFT = 0.1f;  // m above the ball

    engine::Ref<DirAndPowerArrow> arrow;
    engine::Ref<engine::Transform> arrowTrans;
    engine::Ref<engine::Transform> leftPoint;
    engine::Ref<engine::Transform> rightPoint;
    engine::Ref<engine::Transform> startPoint;
    float rotSpd = 50;  // degrees per second
    float rotDir = 1;
    float extraAngleY = 15;
    CallBack callBack;

    static ChooseDirAndPower* create(CallBack callBack);

    engine::Vector3 getDirection() const;

    void start() override;
    void update() override;

private:
    void step();
    void updateDir();

    bool _dirChoosed = false;
    bool _powerChoosed = false;
    float _currentPower = 0;
    std::int64_t _frame = 0;
    std::int64_t _chooseDirFrame = 0;
};
