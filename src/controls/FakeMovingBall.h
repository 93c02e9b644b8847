#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BallBody;

// A scripted incoming pass: the ball is put at a start point and flies to targetPos in time seconds on a
// kinematic path with its collider off, until the receiving state takes it (OnDone).
// The installer adds it to the ball, sets its fields, then calls init.
class FakeMovingBall : public engine::Component {
public:
    // Start-height rules.
    static constexpr int USE_CAL_Y = 0;        // the height a fall from rest needs to reach targetPos in time
    static constexpr int USE_RAN_LOWER_Y = 1;  // a draw in [playerTall / 5, playerTall * 1.35]
    static constexpr int USE_BOTTOM_Y = 2;     // rolling at ball height
    static constexpr int USE_RAN_LOWER_Y2 = 3;  // a draw in [playerTall / 5, playerTall]
    // The shortest flight; a shorter (or no) time is raised to it.
    static constexpr float MIN_TIME = 0.1f;

    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};
    // From targetPos towards where the pass comes from; init leaves the unit horizontal direction used.
    engine::Vector3 moveDir{0.0f, 0.0f, 0.0f};
    float time = 3;  // s
    engine::Vector3 startPos{0.0f, 0.0f, 0.0f};
    float playerTall = 1.8f;
    float gravity = -9.81f;
    float dis = 10;  // init leaves the horizontal distance used
    int yType = USE_CAL_Y;
    bool autoDestroyWhenArrive = false;
    bool canMove = true;

    void init();

    // A pass as the receiving states set one up.
    struct Pass {
        engine::Vector3 targetPos;
        float time;
        engine::Vector3 moveDir;  // normalised by launch
        int yType;
        float dis;
        float playerTall = 1.8f;
        bool autoDestroyWhenArrive = false;
    };
    // Adds the flight to the ball and starts it.
    static FakeMovingBall* launch(engine::GameObject& ball, const Pass& pass);

    engine::Vector3 ballVel() const { return _vel; }
    bool arrived() const { return _arrived; }
    // Ends the flight: the collider comes back and the component goes; the body stays kinematic.
    void OnDone();

    void fixedUpdate() override;
    void lateUpdate() override;

private:
    engine::Vector3 chooseStart(float& drawnDistance);
    bool heldBySession() const;

    float _radius = 0;
    engine::Ref<BallBody> _rig;
    float _startTime = 0;
    float _flown = 0;     // flight time advanced so far
    float _lastStep = 0;  // game time the flight was last advanced (or held) to
    engine::Vector3 _rotateDir{0.0f, 0.0f, 0.0f};
    engine::Vector3 _vel{0.0f, 0.0f, 0.0f};
    bool _arrived = false;
    bool _started = false;
};
