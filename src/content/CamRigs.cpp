/*
 * Builds a camera rig as two objects: a root that carries the rig component named by the template
 * argument, and a child called "Camera" that carries the engine camera with its post-processing
 * and quality components. Both public builders go through the same template, so the two rigs
 * differ only in component and name.
 */
#include "content/CamRigs.h"

#include "content/ContentUtil.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "kick/cam/CeleCam.h"
#include "kick/cam/MontageCam.h"
#include "services/QualityComponents.h"
#include "services/QualityTargets.h"

namespace {

constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};

// Drawn over the gameplay cameras, which it follows in the scene.
constexpr float kDepth = 1;

template <class Rig>
engine::GameObject* rig(engine::World& world, const char* name, float fieldOfView) {
    engine::GameObject* go = world.createObject(name);
    engine::GameObject* child = childObject(world, "Camera", go->transform(), engine::Vector3::zero);
    auto* camera = child->addComponent<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->backgroundColor = kSky;
    camera->depth = kDepth;
    child->addComponent<PostProcessLayer>();
    child->addComponent<QualityForFastAA2>();
    // Added last, when the child and its camera already exist, so the rig component never joins a
    // half-built rig.
    go->addComponent<Rig>();
    return go;
}

}  // namespace

engine::GameObject* buildCeleCamRig(engine::World& world) {
    return rig<CeleCam>(world, "CeleCam", 40);
}

engine::GameObject* buildMontageCamRig(engine::World& world) {
    return rig<MontageCam>(world, "MontageCam", 40);
}
