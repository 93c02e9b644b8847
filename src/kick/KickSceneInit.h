#pragma once
#include "core/ACam.h"
#include "core/KickEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PutKickScenePlayers;

// Builds the kick from its level data when the kick scene starts: enables the one gameplay camera of
// the kick's kind, lets it place the ball, has the players placed, and adds the kick to the match in
// progress. A revive builds the same kick again in place. Switched off in a replay, which rebuilds its
// scene from the recording.
class KickSceneInit : public engine::Component {
public:
    static KickSceneInit* instance() { return _instance.get(); }

    // The nine gameplay cameras, set with the scene.
    engine::Ref<ACam> leftCornorCam;
    engine::Ref<ACam> rightCornorCam;
    engine::Ref<ACam> leftSideCornorCam;
    engine::Ref<ACam> rightSideCornorCam;
    engine::Ref<ACam> forwardCam;
    engine::Ref<ACam> leftSideCam;
    engine::Ref<ACam> rightSideCam;
    engine::Ref<ACam> leftSidePassCam;
    engine::Ref<ACam> rightSidePassCam;
    engine::Ref<PutKickScenePlayers> putPlayer;
    CamType camType = CamType::FORWARD;

    // The one enabled gameplay camera; a corner camera handing the kick to the forward camera writes it.
    ACam* enableCam() const { return ACam::enableCam(); }
    void setEnableCam(ACam* cam) { ACam::setEnableCam(cam); }
    // The first build has finished.
    bool inited() const { return _inited; }

    ACam* camOf(CamType type) const;

    void init();
    // After a revive: the players go, the same kick is built again.
    void reBuild();

    void awake() override { _instance = this; }
    void start() override;
    void onDestroy() override;

private:
    void enableCamera(CamType type);

    static inline engine::Ref<KickSceneInit> _instance;
    bool _inited = false;
};
