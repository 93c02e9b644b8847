#pragma once
#include "core/ABaseCam.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "replay/cam/ReplayCamSupport.h"

// Behind the scorer, 3 m up, looking past him at the ball; it steps back once the goal is in.
class ReplayCamFollowPlayer : public ABaseCam {
public:
    replay_cam::PitchLinks pitch;               // linked by the cameras' creator
    engine::Ref<engine::Transform> tagetTrans;  // set by the scene, not read
    float distance() const { return _distance; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override { followPlayer(true); }
    void followPlayer(bool lerp);

private:
    float _distance = 2;
    replay_cam::FirstFrameLink _firstFrame;
};
