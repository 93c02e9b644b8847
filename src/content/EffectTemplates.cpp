#include "content/EffectTemplates.h"

#include "content/ContentUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Primitives.h"

namespace {

engine::GameObject* buildGetBallEffect(engine::World& world) {
    return meshObject(
        world, "GetBallEffect", engine::primitives::cylinder(0.6f, 0.02f),
        engine::Material::create(engine::ShaderKind::Unlit, {1.0f, 0.95f, 0.55f, 1.0f}, "flash"));
}

engine::GameObject* buildGridCell(engine::World& world) {
    return meshObject(world, "GridCell", engine::primitives::box({0.06f, 0.06f, 0.01f}),
                      engine::Material::create(engine::ShaderKind::Unlit, engine::Color::white, "cell"));
}

}  // namespace

void registerEffectTemplates(engine::World& world) {
    world.registerTemplate(kGetBallEffectTemplate, buildGetBallEffect);
    world.registerTemplate(kGridCellTemplate, buildGridCell);
}
