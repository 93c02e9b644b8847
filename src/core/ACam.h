#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Light.h"

// The gameplay camera of a kick, as the shot input reads it: its camera, its light, and whether it films
// from a corner. A stand-in until the gameplay cameras are built; a scene with one fixed camera uses it
// as it is, a corner camera answers isCornorCam true.
class ACam : public engine::Component {
public:
    engine::Ref<engine::Light> light;  // optional
    engine::Ref<engine::Camera> cam;   // the camera on the same object

    virtual bool isCornorCam() const { return false; }

    void awake() override { cam = getComponent<engine::Camera>(); }
};
