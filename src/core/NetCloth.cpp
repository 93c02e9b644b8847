/*
 * Moves one net panel as a grid of points and shows it through line renderers, one per row and one
 * per column. After build, each awake frame reads the ball, steps the grid, copies the points into
 * the lines and then asks whether the cloth has settled. Only the grid is simulated and the lines
 * just mirror it, so a change to the grid shows only after draw.
 */
#include "core/NetCloth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/LineRenderer.h"

using engine::Vector3;

namespace {

engine::LineRenderer* strand(engine::Transform* parent, const std::shared_ptr<engine::Material>& material,
                             float width, std::size_t points) {
    engine::GameObject* go = parent->world().createObject("strand");
    go->transform()->setParent(parent, false);
    auto* line = go->addComponent<engine::LineRenderer>();
    // The grid's points are in the parent's space, so the line must read them as local.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = width;
    // Sized here because draw writes the points by index and does not resize.
    line->positions.resize(points);
    line->setSharedMaterial(material);
    return line;
}

}  // namespace

void NetCloth::build(Vector3 corner, Vector3 across, Vector3 up, Vector3 outward, float cellSize,
                     const std::shared_ptr<engine::Material>& material, float strandWidth) {
    _grid = makeClothGrid(corner, across, up, outward, cellSize);
    _rowLines.clear();
    _columnLines.clear();
    for (int r = 0; r < _grid.rows; ++r)
        _rowLines.emplace_back(
            strand(transform(), material, strandWidth, static_cast<std::size_t>(_grid.columns)));
    for (int c = 0; c < _grid.columns; ++c)
        _columnLines.emplace_back(
            strand(transform(), material, strandWidth, static_cast<std::size_t>(_grid.rows)));
    draw();
}

// The hidden ball in the grid's space, while it is in play.
bool NetCloth::pushingSphere(ClothSphere& out) const {
    float scale = transform()->lossyScale().x;
    // A scale of zero, below zero or NaN fails this test, which also guards the division below.
    if (!sphere || !sphere->gameObject()->activeInHierarchy() || !(scale > 0)) return false;
    out.center = transform()->inverseTransformPoint(sphere->position());
    // World size over the net's scale: 0.45 on a sphere scaled 2 under a net scaled 0.5 gives 1.8.
    out.radius = sphereRadius * sphere->lossyScale().x / scale;
    return true;
}

void NetCloth::update() {
    ClothSphere ball;
    bool pushed = pushingSphere(ball);
    if (_asleep) {
        if (!pushed || !clothPushedBy(_grid, ball)) return;
        _asleep = false;
    }
    float dt = engine::Time::deltaTime();
    stepCloth(_grid, settings, dt, pushed ? &ball : nullptr);
    draw();
    _asleep = clothSettled(_grid, settings, dt);
}

void NetCloth::onEnable() {
    _asleep = false;
}

void NetCloth::onDisable() {
    restCloth(_grid);
    // Drawn here because update does not run while the component is off.
    draw();
    _asleep = false;
}

void NetCloth::draw() {
    for (int r = 0; r < _grid.rows && r < static_cast<int>(_rowLines.size()); ++r) {
        if (engine::LineRenderer* line = _rowLines[static_cast<std::size_t>(r)].get()) {
            for (int c = 0; c < _grid.columns; ++c)
                line->positions[static_cast<std::size_t>(c)] =
                    _grid.pos[static_cast<std::size_t>(_grid.index(c, r))];
        }
    }
    for (int c = 0; c < _grid.columns && c < static_cast<int>(_columnLines.size()); ++c) {
        if (engine::LineRenderer* line = _columnLines[static_cast<std::size_t>(c)].get()) {
            for (int r = 0; r < _grid.rows; ++r)
                line->positions[static_cast<std::size_t>(r)] =
                    _grid.pos[static_cast<std::size_t>(_grid.index(c, r))];
        }
    }
}
