/*
 * Holds the builders of several small effects and registers each under its template name, through
 * which the world can make copies. The builders put their objects together from primitives with
 * unlit materials or from shotart sprites, and where a component drives the effect they also set
 * its references and values. Registration has to come before the first copy is asked for.
 */
#include "content/EffectTemplates.h"

#include <cmath>
#include "ai/field/SlideTrail.h"

#include "content/ContentUtil.h"
#include "content/ShootEffect.h"
#include "content/ShotArt.h"
#include "core/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Primitives.h"
#include "engine/math/Mathf.h"

namespace {

engine::GameObject* buildGetBallEffect(engine::World& world) {
    return meshObject(
        world, "GetBallEffect", engine::primitives::cylinder(0.6f, 0.02f),
        engine::Material::create(engine::ShaderKind::Unlit, {1.0f, 0.95f, 0.55f, 1.0f}, "flash"));
}

engine::GameObject* buildSlideTrail(engine::World& world) {
    engine::GameObject* root = world.createObject("SlideTrail");
    auto* trail = root->addComponent<SlideTrail>();
    // Stretching happens on this child and not on the strip. The strip is one unit long and pushed
    // forward by half, so it covers z 0 to 1; a z scale of 5 makes that 0 to 5 with the near end
    // still at the origin.
    engine::GameObject* scale = childObject(world, "scale", root->transform(), {0, 0, 0});
    engine::GameObject* strip = meshObject(
        world, "strip", engine::primitives::box({0.14f, 0.002f, 1.0f}),
        engine::Material::create(engine::ShaderKind::Unlit, {0.33f, 0.42f, 0.22f, 1.0f}, "slideTrail"),
        scale->transform());
    strip->transform()->setLocalPosition({0, 0, 0.5f});  // from the origin forward, so z scale is the length
    // The component was added before its children existed, so its references are filled in here.
    trail->scaleTrans = scale->transform();
    trail->render = strip->getComponent<engine::Drawable>();
    // Only the drawing is switched off; the object stays active, so the trail component can turn
    // it on.
    trail->render->setEnabled(false);
    return root;
}

engine::GameObject* buildGoalEffect(engine::World& world) {
    constexpr int kStars = 8;
    constexpr float kStarRing = 1.6f;  // m from the flash's centre
    engine::GameObject* root = world.createObject("GoalEffect");
    // In the goal mouth, a little in front of the line, at half the bar's height.
    root->transform()->setPosition(GameConfig::doorPos + engine::Vector3{0, 1.3f, -0.4f});
    shotart::spriteObject(world, "flash", root->transform(), shotart::sprite(shotart::disc(), 1.6f),
                          {1, 0.95f, 0.6f, 0.8f}, true);
    shotart::spriteObject(world, "ring", root->transform(), shotart::sprite(shotart::ring(), 2.2f),
                          {1, 1, 1, 0.7f}, true);
    for (int i = 0; i < kStars; ++i) {
        // Spreads the stars evenly over a full turn, 45 degrees apart for eight.
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kStars;
        engine::GameObject* star =
            shotart::spriteObject(world, "star", root->transform(), shotart::sprite(shotart::disc(), 0.35f),
                                  {1, 0.8f, 0.2f, 1}, true);
        // The ring is flattened to 0.6 of its width, so star 0 sits at {1.6, 0, 0} and star 2 at
        // {0, 0.96, 0}. With the root 1.3 above the goal's origin, the lowest star's centre is
        // still 0.34 above it.
        star->transform()->setLocalPosition({kStarRing * std::cos(a), 0.6f * kStarRing * std::sin(a), 0});
    }
    auto* effect = root->addComponent<ShootEffect>();
    effect->duration = 0.9f;
    effect->growth = 2.0f;
    return root;
}

engine::GameObject* buildGridCell(engine::World& world) {
    return meshObject(world, "GridCell", engine::primitives::box({0.06f, 0.06f, 0.01f}),
                      engine::Material::create(engine::ShaderKind::Unlit, engine::Color::white, "cell"));
}

}  // namespace

// The slide trail's name comes from its own class, the others from this module's header.
void registerEffectTemplates(engine::World& world) {
    world.registerTemplate(kGetBallEffectTemplate, buildGetBallEffect);
    world.registerTemplate(kGoalEffectTemplate, buildGoalEffect);
    world.registerTemplate(kGridCellTemplate, buildGridCell);
    world.registerTemplate(SlideTrail::TEMPLATE, buildSlideTrail);
}
