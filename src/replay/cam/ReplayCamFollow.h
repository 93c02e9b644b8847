#pragma once
#include "core/ABaseCam.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "replay/cam/ReplayCamSupport.h"

// Beside and behind the ball, at its own height and turn, widening as the ball leaves the goal.
class ReplayCamFollow : public ABaseCam {
public:
    replay_cam::PitchLinks pitch;               // linked by the cameras' creator
    engine::Ref<engine::Transform> tagetTrans;  // the ball

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override { followBall(true); }
    void followBall(bool lerp);

private:
    replay_cam::FirstFrameLink _firstFrame;
};
