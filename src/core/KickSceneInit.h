#pragma once
#include "core/ACam.h"
#include "engine/core/Ref.h"

// What the kick scene's set-up leaves for the rest of the kick: the gameplay camera it enabled. A
// stand-in until the set-up is built; until then a scene records its own camera here.
class KickSceneInit {
public:
    // Null before a camera is enabled and once it is destroyed.
    static ACam* enableCam() { return _enableCam.get(); }
    static void setEnableCam(ACam* cam) { _enableCam = cam; }

private:
    static inline engine::Ref<ACam> _enableCam;
};
