/*
 * Sets up a still view of the pitch with the goal and a ball, for looking at and not for playing.
 * It reuses buildPitch and the goal's template, then adds a plain sphere and a camera aimed past
 * it at the goal.
 */
#include "content/PitchPreview.h"

#include "content/BallTemplate.h"
#include "content/ContentUtil.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Primitives.h"

using engine::Vector3;

namespace {

// Raised by its own radius, so the sphere just touches the grass at height 0.
constexpr Vector3 kBallPos{0.0f, BallTemplate::radius, 20.0f};
constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};

}  // namespace

void buildPitchPreview(engine::World& world) {
    buildPitch(world);
    world.instantiate(kDoorTemplate);

    // A picture of the ball on its spot, not the match ball.
    engine::GameObject* ball =
        meshObject(world, "Ball", engine::primitives::sphere(BallTemplate::radius),
                   engine::Material::create(engine::ShaderKind::Lit, engine::Color::white, "ball"));
    ball->transform()->setPosition(kBallPos);

    engine::GameObject* cam = world.createObject("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = kSky;
    // Six metres behind the ball and 1.9 m above its centre, so the ball lies in the foreground.
    cam->transform()->setPosition(kBallPos + Vector3{0.0f, 1.9f, -6.0f});
    cam->transform()->lookAt({0.0f, 0.8f, 40.0f});
}
