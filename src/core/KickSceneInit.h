#pragma once
#include "core/ACam.h"
#include "core/KickEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The kick scene's builder, reached through instance(): the nine gameplay cameras set by the scene, the
// kick's camera kind and the one enabled camera. It sits in core so that the shot input and the AI, below
// the kick folder, can reach the enabled camera; the set-up itself (building the kick from its level
// data, KickSceneSetUp) derives from it in src/kick.
class KickSceneInit : public engine::Component {
public:
    static KickSceneInit* instance() { return _instance.get(); }

    engine::Ref<ACam> leftCornorCam;
    engine::Ref<ACam> rightCornorCam;
    engine::Ref<ACam> leftSideCornorCam;
    engine::Ref<ACam> rightSideCornorCam;
    engine::Ref<ACam> forwardCam;
    engine::Ref<ACam> leftSideCam;
    engine::Ref<ACam> rightSideCam;
    engine::Ref<ACam> leftSidePassCam;
    engine::Ref<ACam> rightSidePassCam;

    CamType camType = CamType::FORWARD;
    // The one enabled gameplay camera; a corner camera handing over to the forward camera writes it.
    engine::Ref<ACam> enableCam;
    bool inited = false;

    // The scene's camera of a kind.
    ACam* camOfType(CamType type) const;
    // The kick's enabled gameplay camera, or null (no kick scene, or no camera enabled yet).
    static ACam* enabledCam() {
        KickSceneInit* scene = instance();
        return scene ? scene->enableCam.get() : nullptr;
    }

    // Builds the kick from its level data; builds it again in place after a revive.
    virtual void init() {}
    virtual void reBuild() {}

    void awake() override { _instance = this; }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

private:
    static inline engine::Ref<KickSceneInit> _instance;
};
