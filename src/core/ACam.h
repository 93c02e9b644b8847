#pragma once
#include <optional>

#include "core/KickLevelData.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Light.h"
#include "engine/math/Vector3.h"

// The gameplay camera of a kick, as the rules below the camera code read it: its camera, its light,
// whether it films from a corner and from which side, the bounds of its view on the ground and the kick's
// level data. A stand-in until the gameplay cameras are built: a scene with one fixed camera uses it as it
// is, a corner camera answers isCornorCam true, and the bounds are what a subclass stores.
class ACam : public engine::Component {
public:
    engine::Ref<engine::Light> light;  // optional
    engine::Ref<engine::Camera> cam;   // the camera on the same object
    // The left camera of a pair (side and corner cameras).
    bool isLeftCam = false;

    // The referee's view test, here because the referee sits above the rules that ask it: false without
    // an enabled gameplay camera (KickSceneInit::enableCam); otherwise whether pos lies right of the view
    // at its depth by more than offset, left of it by more than offset, or nearer than its near edge
    // (which takes no offset).
    static bool isBallOutOfCamera(engine::Vector3 pos, float offset);

    virtual bool isCornorCam() const { return false; }
    // The view's right and left limits on the ground at depth z, and its nearest z.
    virtual float getMaxX(float /*z*/) const { return _maxX; }
    virtual float getMinX(float /*z*/) const { return _minX; }
    virtual float minZ() const { return _minZ; }
    // The kick this camera films (LevelDataGenerator.data); null until the set-up hands it over.
    virtual const KickLevelData* levelData() const { return _levelData ? &*_levelData : nullptr; }
    void setLevelData(const KickLevelData& data) { _levelData = data; }

    void awake() override { cam = getComponent<engine::Camera>(); }

protected:
    float _minX = 0;
    float _maxX = 0;
    float _minZ = 0;

private:
    std::optional<KickLevelData> _levelData;
};
