/*
 * Assembles the ball and its separate shadow object. buildBall makes the visible sphere, adds the
 * physical body, then the flight, contact, prediction and shot components, and last two trail
 * children, "tail" and "trail", which are switched independently. The shadow is not made along
 * with the ball: the ball only carries its template name, and buildBallShadow builds the object.
 * Body values come from BallTemplate, and the widths of trails and shadow scale with its radius.
 */
#include "content/BallTemplate.h"

#include "content/ContentUtil.h"
#include "controls/Shoot.h"
#include "core/Ball.h"
#include "core/BallCollision.h"
#include "core/BallFakeShadow.h"
#include "core/BallTrail.h"
#include "core/Layers.h"
#include "core/MovePredict.h"
#include "core/NetCollider.h"
#include "core/PhysicsBallBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "services/QualityComponents.h"

using engine::Color;
using engine::GameObject;
using engine::Material;

namespace {

constexpr float kTrailTime = 0.4f;
// At rest this comes to 1.2 x 0.95 = 1.14 ball radii, so the shadow is a little wider than the
// ball.
constexpr float kShadowRadius = BallTemplate::radius * 1.2f;  // at rest it shows at 0.95 of this

void body(GameObject& ball) {
    auto* collider = ball.addComponent<engine::SphereCollider>();
    collider->setRadius(BallTemplate::radius);
    collider->setMaterial({BallTemplate::friction, BallTemplate::friction, BallTemplate::bounciness});
    auto* rig = ball.addComponent<engine::Rigidbody>();
    rig->setMass(BallTemplate::mass);
    rig->setDrag(BallTemplate::drag);
    rig->setAngularDrag(BallTemplate::angularDrag);
    rig->setMaxAngularVelocity(BallTemplate::maxAngularVelocity);
    ball.addComponent<PhysicsBallBody>();
}

engine::GameObject* tail(engine::World& world, GameObject& ball) {
    GameObject* go = childObject(world, "tail", ball.transform(), engine::Vector3::zero);
    auto* trail = go->addComponent<engine::TrailRenderer>();
    trail->time = kTrailTime;
    // 1.6 radii is 0.8 of the ball's width, so the trail starts narrower than the ball and tapers
    // to nothing.
    trail->startWidth = BallTemplate::radius * 1.6f;
    trail->endWidth = 0.0f;
    trail->startColor = {1.0f, 1.0f, 1.0f, 0.45f};
    trail->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    // Only the renderer is off and the object stays active, whereas the rewind trail below is
    // switched off as a whole object.
    trail->setEnabled(false);
    go->addComponent<BallTrail>()->trail = trail;
    return go;
}

// The streak the ball leaves while the revive rewinds it; the rewind switches it on and off.
void rewindTrail(engine::World& world, GameObject& ball) {
    GameObject* go = childObject(world, "trail", ball.transform(), engine::Vector3::zero);
    auto* trail = go->addComponent<engine::TrailRenderer>();
    trail->time = kTrailTime;
    trail->startWidth = BallTemplate::radius * 1.2f;
    trail->endWidth = 0.0f;
    trail->startColor = {0.7f, 0.9f, 1.0f, 0.5f};
    trail->endColor = {0.7f, 0.9f, 1.0f, 0.0f};
    go->setActive(false);
}

}  // namespace

GameObject* buildBallShadow(engine::World& world) {
    // Black at 0.35 alpha darkens the grass instead of covering it, which is why the material is
    // marked transparent.
    auto material = Material::create(engine::ShaderKind::Unlit, {0.0f, 0.0f, 0.0f, 0.35f}, "ball shadow");
    material->transparent = true;
    GameObject* go =
        meshObject(world, "BallShadow", engine::primitives::cylinder(kShadowRadius, 0.002f, 20), material);
    go->addComponent<BallFakeShadow>();
    return go;
}

GameObject* buildBall(engine::World& world) {
    GameObject* ball = meshObject(world, "Ball", engine::primitives::sphere(BallTemplate::radius),
                                  Material::create(engine::ShaderKind::Lit, Color::white, "ball"));
    ball->getComponent<engine::MeshRenderer>()->castShadows = true;
    // The tag is NetCollider's own constant, so the name set on the ball and the name the net
    // knows cannot drift apart.
    ball->setTag(NetCollider::BALL_TAG);
    ball->setLayer(Layers::getLayerMask(Layers::BALL));
    body(*ball);
    Ball* flight = ball->addComponent<Ball>();
    ball->addComponent<BallCollision>();
    ball->addComponent<MovePredict>();
    ball->addComponent<Shoot>();
    // This must be the object that holds the TrailRenderer: BallTestShot looks the renderer up on
    // it to clear the streak between shots.
    flight->tail = tail(world, *ball);
    rewindTrail(world, *ball);
    ball->addComponent<QualityForFakeBallShadow>()->shadowTemplate = kBallShadowTemplate;
    return ball;
}
