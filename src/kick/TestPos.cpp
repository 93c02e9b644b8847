/*
 * Lays out a kick formation as coloured cells so that it can be looked at. build() destroys the
 * cells of the last run, constructs a formation and then walks the static grid list, making a cell
 * for each entry and recolouring it where the grid indices match. objList holds the cells that
 * were made, and build() relies on it to find what to remove.
 */
#include "kick/TestPos.h"

#include "core/KickLevelData.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "levelgen/PlayerPosForNormal.h"

namespace {

constexpr engine::Color kCellTint{0.8f, 0.8f, 0.5f, 0.3f};
constexpr float kScale = 0.01f;
constexpr int kEnemeys = 2;

void tint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    if (auto* drawn = go->getComponentInChildren<engine::Drawable>()) {
        if (auto m = drawn->material()) m->setColor(c);
    }
}

}  // namespace

void TestPos::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Space) || engine::Input::getMouseButtonDown(0)) build();
}

engine::GameObject* TestPos::cell(float x, float z, engine::Color c) {
    engine::GameObject* go = engine::World::current()->instantiate(cellTemplate, transform());
    if (!go) return nullptr;
    // z runs down the screen: with the default sizes x = -1..1 spans -3.6..3.6, while z = 0 lands
    // at y = 6.4 and z = 1 at y = -6.4.
    go->transform()->setLocalPosition(
        engine::Vector3{x * screenWidth * 0.5f, -(z * screenHeight - screenHeight * 0.5f), 0} * kScale);
    tint(go, c);
    objList.emplace_back(go);
    return go;
}

void TestPos::build() {
    for (const auto& go : objList) {
        if (go) engine::destroy(go.get());
    }
    objList.clear();
    KickLevelData data;
    const int friends = engine::Random::Range(2, 6);
    PlayerPosForNormal formation(friends, kEnemeys, data);
    for (const PosGrid& g : PlayerPosForNormal::grids) {
        engine::GameObject* go = cell(g.pos.x, g.pos.z, kCellTint);
        if (formation.bGrid && g.index == formation.bGrid->index) tint(go, engine::Color::white);
        // Opponents are tinted last, so red wins over white on a shared cell.
        for (const PosGrid* e : formation.enemeyGrids) {
            if (e && e->index == g.index) tint(go, engine::Color::red);
        }
    }
}
