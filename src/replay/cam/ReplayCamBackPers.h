#pragma once
#include "core/ABaseCam.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "replay/cam/ReplayCamSupport.h"

// Behind the goal, looking back at the kick within turn limits; once the ball is in the net it keeps
// looking where the ball went in. With lockAngleX it stays near its own pitch and zooms with the ball.
class ReplayCamBackPers : public ABaseCam {
public:
    replay_cam::PitchLinks pitch;  // linked by the cameras' creator
    bool lockAngleX = false;
    engine::Ref<engine::Transform> targetTrans;  // the ball
    engine::Plane plane{engine::Vector3::up, engine::Vector3::zero};

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override { followBall(true); }
    void followBall(bool lerp);
    engine::Vector3 outPos() const { return _outPos; }

private:
    float _orgFOV = 60;
    engine::Vector3 _orgAngle{0.0f, 0.0f, 0.0f};
    engine::Vector3 _outPos{0.0f, 0.0f, 0.0f};
    replay_cam::FirstFrameLink _firstFrame;
};
