#pragma once
#include "core/BallDropPoint.h"
#include "core/BallFlight.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class BallBody;
class MovePredict;

// The match ball. Its body falls under the physics world's gravity; once per frame, in the late step,
// the game's flight model corrects the body's velocity (BallFlight). Everyone reasoning about the
// flight reads its state here.
class Ball : public engine::Component {
public:
    static Ball* instance() { return _instance.get(); }

    engine::Ref<engine::GameObject> door;
    bool grounded = false;
    float dropRatio = 1;  // dip strength, set at each shot from the foot skill
    float spinRatio = 1;  // curve strength, likewise
    engine::Vector3 shootPos{0.0f, 0.0f, 0.0f};
    float dropRatioByTalent = 0;  // m/s² while the ball-drop talent acts
    engine::Vector3 deltaVel{0.0f, 0.0f, 0.0f};
    // Sampled in the frame step, so contact handlers of the next physics steps see the velocity before
    // the contact.
    engine::Vector3 ballVel{0.0f, 0.0f, 0.0f};
    engine::Vector3 ballAngleVel{0.0f, 0.0f, 0.0f};
    float extraGravity = BallFlight::DEFAULT_EXTRA_GRAVITY;
    engine::Vector3 velDeltaBySpin{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> tail;

    float ballRadius() const { return _ballRadius; }
    MovePredict* predict() const;
    float startTime() const { return _startTime; }
    // The vertical acceleration of the last flight step; before the first, the model's own.
    float realGravity() const { return _hasStepped ? _realGravity : extraGravity + GameConfig::gravity; }

    // Marks the start of a shot and shows the trail.
    void reset();
    void resetKinematic();
    // The trail renderer of tail.
    void setEnableTail(bool on);
    // The ball's mesh and its trail.
    void setVisible(bool on);
    bool onlyCollideGround() const { return _onlyCollideGround; }
    void setOnlyCollideGround(bool on);
    float movedDis() const;
    float movedDisNoY() const;
    bool needDrop(engine::Vector3 vel, engine::Vector3 movedDis, engine::Vector3 ballPos) const;
    // The same record on every call, overwritten by the next.
    BallDropPoint& getDropPoint(float y);

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void followPause();
    BallFlight::State flightState() const;

    static inline engine::Ref<Ball> _instance;

    engine::Ref<BallBody> _rig;
    float _ballRadius = 0;
    engine::Ref<MovePredict> _predict;
    engine::Ref<engine::Transform> _doorTrans;
    float _startTime = 0;
    engine::Vector3 _lastVel{0.0f, 0.0f, 0.0f};
    bool _isKinematicBeforePause = false;
    bool _paused = false;
    float _realGravity = BallFlight::DEFAULT_EXTRA_GRAVITY + GameConfig::gravity;
    bool _hasStepped = false;
    BallDropPoint _dropPoint;
    bool _onlyCollideGround = false;
};
