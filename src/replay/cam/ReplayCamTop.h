#pragma once
#include "core/ABaseCam.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "replay/cam/OrthoFollow.h"
#include "replay/cam/ReplayCamSupport.h"

// Straight down on the pitch, orthographic, following the ball within a dead zone and the pitch's bounds.
class ReplayCamTop : public ABaseCam {
public:
    OrthoFollow frame;                           // minX .. offsetZ as placed for this camera
    engine::Ref<engine::Transform> targetTrans;  // the ball
    engine::Plane plane{engine::Vector3::up, engine::Vector3::zero};
    engine::Vector3 camTranPos{0.0f, 0.0f, 0.0f};  // its own placement at creation
    engine::Quaternion camTranRot{0.0f, 0.0f, 0.0f, 1.0f};

    ReplayCamTop();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override { followBall(); }
    // One framing pass: the ball followed, then the bounds kept.
    void followBall();

protected:
    float _yaw = 0;  // the yaw a falling pitch keeps

private:
    replay_cam::FirstFrameLink _firstFrame;
};

// Looking forward at an angle that rises from 45 to 55 degrees as the ball comes back from the goal.
class ReplayCamForward : public ReplayCamTop {
public:
    ReplayCamForward();
};

// From beyond the goal looking back (placed turned round), at 40 to 45 degrees; it keeps its own yaw.
class ReplayCamBack : public ReplayCamTop {
public:
    engine::Vector3 orgRotate{0.0f, 0.0f, 0.0f};
    ReplayCamBack();
    void awake() override;
};
