#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// On tutorial kicks, a finger drags back from the ball over and over, and while the player presses an
// aim marker shows where the ball would go. Doing what the finger shows scores: its stroke is the drag
// the step's kick needs.
class DragBallTuto : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/DragBallTuto";
    static constexpr float TICK_FIRST = 0.2f;  // s
    static constexpr float TICK_EVERY = 4.5f;
    static constexpr float PRESS_AFTER = 0.2f;  // s into the tutorial before a press hides the finger

    static constexpr const char* MISSED_KEY = "tutoMissed";  // the retry's message after a miss
    static constexpr float FINGER_REACH = 0.9f;              // of its stroke the finger travels

    // The finger's move of each step, relative to the ball: back is -z, right +x.
    struct Step {
        engine::Vector3 fingerStart;
        engine::Vector3 dragDir;  // unit
        float dragLength;         // m
        // Above 0: the stroke is as long as the drag that gives this power, whatever the camera.
        float power = 0;
        // The point of the goal line the shot is aimed at; without it the stroke runs along dragDir.
        std::optional<float> goalX;
    };
    static Step stepOf(int tuto);

    // The finger's stroke on the pitch, for the ball there and the drag input's full-power length.
    struct Stroke {
        engine::Vector3 start;
        engine::Vector3 dir;  // unit, against the shot
        float length;         // m
        engine::Vector3 aim;  // where the ball goes: on the goal line along the shot
    };
    static Stroke strokeOf(int tuto, engine::Vector3 ball, float maxDragDis);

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
    Stroke stroke() const;

    int _step = 0;
    engine::RoutineHandle _moving;
};
