#include "content/EffectTemplates.h"

#include "ai/field/SlideTrail.h"
#include "content/ContentUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Primitives.h"

namespace {

engine::GameObject* buildGetBallEffect(engine::World& world) {
    return meshObject(
        world, "GetBallEffect", engine::primitives::cylinder(0.6f, 0.02f),
        engine::Material::create(engine::ShaderKind::Unlit, {1.0f, 0.95f, 0.55f, 1.0f}, "flash"));
}

engine::GameObject* buildSlideTrail(engine::World& world) {
    engine::GameObject* root = world.createObject("SlideTrail");
    auto* trail = root->addComponent<SlideTrail>();
    engine::GameObject* scale = childObject(world, "scale", root->transform(), {0, 0, 0});
    engine::GameObject* strip = meshObject(
        world, "strip", engine::primitives::box({0.14f, 0.002f, 1.0f}),
        engine::Material::create(engine::ShaderKind::Unlit, {0.33f, 0.42f, 0.22f, 1.0f}, "slideTrail"),
        scale->transform());
    strip->transform()->setLocalPosition({0, 0, 0.5f});  // from the origin forward, so z scale is the length
    trail->scaleTrans = scale->transform();
    trail->render = strip->getComponent<engine::Drawable>();
    trail->render->setEnabled(false);
    return root;
}

engine::GameObject* buildGridCell(engine::World& world) {
    return meshObject(world, "GridCell", engine::primitives::box({0.06f, 0.06f, 0.01f}),
                      engine::Material::create(engine::ShaderKind::Unlit, engine::Color::white, "cell"));
}

}  // namespace

void registerEffectTemplates(engine::World& world) {
    world.registerTemplate(kGetBallEffectTemplate, buildGetBallEffect);
    world.registerTemplate(kGridCellTemplate, buildGridCell);
    world.registerTemplate(SlideTrail::TEMPLATE, buildSlideTrail);
}
