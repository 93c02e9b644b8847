#pragma once
#include <optional>

#include "core/KickLevelData.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The base of the nine gameplay cameras, as the rules below the camera code read it: which camera is
// enabled, whether it is a corner camera and on which side, the bounds of its view on the ground, and the
// kick's level data it films. The cameras and the scene set-up that enables one sit above those rules
// (they use them), so the set-up records the enabled camera here rather than only in KickSceneInit.
// Until the camera framework is built this base keeps the bounds its subclasses store and maps nothing.
class ACam : public engine::Component {
public:
    // The enabled gameplay camera; null before the set-up enables one and in a replay.
    static ACam* enableCam() { return _enableCam.get(); }
    static void setEnableCam(ACam* cam) { _enableCam = cam; }
    // The referee's view test: false without an enabled camera; otherwise whether pos lies right of the
    // view at its depth by more than offset, left of it by more than offset, or nearer than its near edge
    // (which takes no offset).
    static bool isBallOutOfCamera(engine::Vector3 pos, float offset);

    // The left camera of a pair (side and corner cameras).
    bool isLeftCam = false;

    // The camera component on the same object.
    engine::Camera* cam() const { return _cam.get(); }
    // The view's right and left limits on the ground at depth z, and its nearest z.
    virtual float getMaxX(float /*z*/) const { return _maxX; }
    virtual float getMinX(float /*z*/) const { return _minX; }
    virtual float minZ() const { return _minZ; }
    virtual bool isCornorCam() const { return false; }
    // The kick this camera films (LevelDataGenerator.data); null until the set-up hands it over.
    virtual const KickLevelData* levelData() const { return _levelData ? &*_levelData : nullptr; }
    void setLevelData(const KickLevelData& data) { _levelData = data; }

    void awake() override { _cam = getComponent<engine::Camera>(); }
    void onDestroy() override {
        if (_enableCam == this) _enableCam.reset();
    }

protected:
    float _minX = 0;
    float _maxX = 0;
    float _minZ = 0;

private:
    static inline engine::Ref<ACam> _enableCam;

    engine::Ref<engine::Camera> _cam;
    std::optional<KickLevelData> _levelData;
};
