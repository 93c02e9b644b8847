#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Light.h"

// Every camera of the kick scene, gameplay and replay alike: switching the component switches its camera,
// its own light and its fast anti-aliasing with it.
class ABaseCam : public engine::Component {
public:
    engine::Ref<engine::Light> light;  // optional, set by the scene
    engine::Ref<engine::Camera> cam;   // the camera on this object

    void awake() override;
    void onEnable() override;
    void onDisable() override;

protected:
    void switchLight(bool on);
};
