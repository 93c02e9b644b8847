#pragma once
#include "core/ABaseCam.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "replay/cam/ReplayCamSupport.h"

// A fixed camera beside the goal area that turns after the ball and closes in as it nears the goal; on
// the far side of the pitch from the ball's start.
class ReplayCamSidePers : public ABaseCam {
public:
    replay_cam::PitchLinks pitch;                // linked by the cameras' creator
    engine::Ref<engine::Transform> targetTrans;  // the ball

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override { followBall(true); }
    void followBall(bool lerp);

private:
    float _orgFOV = 60;
    replay_cam::FirstFrameLink _firstFrame;
};
