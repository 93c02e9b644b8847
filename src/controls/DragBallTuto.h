#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// On tutorial kicks, a finger drags back from the ball over and over, and while the player presses an
// aim marker shows where the ball would go.
class DragBallTuto : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/DragBallTuto";
    static constexpr float TICK_FIRST = 0.2f;  // s
    static constexpr float TICK_EVERY = 4.5f;
    static constexpr float PRESS_AFTER = 0.2f;  // s into the tutorial before a press hides the finger

    // The finger's move of each step, relative to the ball: back is -z, right +x.
    struct Step {
        engine::Vector3 fingerStart;
        engine::Vector3 dragDir;  // unit
        float dragLength;
    };
    static Step stepOf(int tuto);

    engine::Ref<engine::Transform> _finger;
    engine::Ref<engine::Transform> _aim;
    engine::Ref<engine::Transform> ball;
    float _startTime = 0;
    engine::Ref<engine::GameObject> _view;
    bool isWorking = false;
    bool _destroyed = false;

    // Only on a tutorial kick that is not a replay.
    static DragBallTuto* tryCreate();

    void beiginTuto();
    // Shows exactly the finger's child "sprite" + n; -1 shows none.
    void showFingerSprite(int n);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void tick();
    engine::Routine fingerMove();

    int _step = 0;
    engine::RoutineHandle _moving;
};
