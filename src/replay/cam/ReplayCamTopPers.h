#pragma once
#include "core/ABaseCam.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "replay/cam/ReplayCamSupport.h"

// High over the ball, its view kept on the attacking half in front of the goal.
class ReplayCamTopPers : public ABaseCam {
public:
    static constexpr float HALF_WIDTH = 24.44f + 6;

    engine::Ref<engine::Transform> targetTrans;  // the ball
    engine::Plane plane{engine::Vector3::up, engine::Vector3::zero};

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override { followBall(true); }
    void followBall(bool lerp);

private:
    float _orgFOV = 60;
    replay_cam::FirstFrameLink _firstFrame;
};
