#pragma once
#include <memory>
#include <vector>

#include "core/ClothGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

// The cloth of one net part: a spring grid in the part's own space, drawn as its strands. While enabled
// it moves, pushed by the goal net's hidden ball; switched off it hangs at rest. Once it has settled it
// sleeps, drawn as it last was, until the hidden ball pushes it again.
class NetCloth : public engine::Component {
public:
    ClothSettings settings;
    // The pushing sphere: its centre follows the transform, its radius the transform's x scale.
    engine::Ref<engine::Transform> sphere;
    float sphereRadius = 0.45f;

    // Builds the grid and one line per row and per column under this object.
    void build(engine::Vector3 corner, engine::Vector3 across, engine::Vector3 up, engine::Vector3 outward,
               float cellSize, const std::shared_ptr<engine::Material>& material, float strandWidth);
    const ClothGrid& grid() const { return _grid; }
    bool asleep() const { return _asleep; }

    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    void draw();
    bool pushingSphere(ClothSphere& out) const;

    ClothGrid _grid;
    bool _asleep = false;
    std::vector<engine::Ref<engine::LineRenderer>> _rowLines;
    std::vector<engine::Ref<engine::LineRenderer>> _columnLines;
};
