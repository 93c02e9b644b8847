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
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = width;
    line->positions.resize(points);
    line->setSharedMaterial(material);
    return line;
}

}  // namespace

void NetCloth::build(Vector3 corner, Vector3 across, Vector3 up, Vector3 outward, float cellSize,
                     std::shared_ptr<engine::Material> material, float strandWidth) {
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

void NetCloth::update() {
    ClothSphere ball;
    float scale = transform()->lossyScale().x;
    bool pushed = sphere && sphere->gameObject()->activeInHierarchy() && scale > 0;
    if (pushed) {
        ball.center = transform()->inverseTransformPoint(sphere->position());
        ball.radius = sphereRadius * sphere->lossyScale().x / scale;
    }
    stepCloth(_grid, settings, engine::Time::deltaTime(), pushed ? &ball : nullptr);
    draw();
}

void NetCloth::onDisable() {
    restCloth(_grid);
    draw();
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
