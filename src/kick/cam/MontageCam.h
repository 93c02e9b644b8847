#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The scripted camera of the built-in first-run replay: the kicker from the side, then from behind, then
// the ball in flight; after the goal the celebration camera takes over.
class MontageCam : public engine::Component {
public:
    static constexpr const char* kTemplate = "prefabs/MontageCam";
    static MontageCam* create();

    // The tick from which the kicker is seen from behind.
    static constexpr int kRearViewTick = 93;
    // Frames the ball view runs on after the win.
    static constexpr int kFramesAfterWin = 30;

    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> camTrans;
    engine::Ref<engine::Transform> ballTrans;
    float height = 2.5f;
    float dis = 5;
    engine::Vector3 dir{1, 0, 0};
    float _startTime = 0;
    int shootFrame = 0;
    int goalFrame = 0;
    bool _needUpdate = true;
    int _frame = 0;

    void start() override;
    void update() override { tick(true); }

private:
    // One step towards the view of the replay's frame; without easing it jumps there.
    void tick(bool ease);
};
