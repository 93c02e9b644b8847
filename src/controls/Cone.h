#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Mesh.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The flat fan on the ground that flashes the allowed goal sector when a release is refused. Its mesh is
// rebuilt every frame while it shows; the segment count is fixed when it is created.
class Cone : public engine::Component {
public:
    static constexpr float FLASH_SPEED = 3;  // radians of the flash's sine per second

    float anglefov = 30;  // half angle, degrees
    float degreeY = 0;    // yaw of the middle, degrees
    float dist_min = 1;
    float dist_max = 4;

    int quality() const { return _quality; }
    const engine::Mesh* mesh() const { return _mesh.get(); }
    void setVisible(bool on);
    bool visible() const { return _visible; }
    // Shows it and fades it in and out once (about a second), from transparent again if it was flashing.
    void flash();

    void awake() override;
    void update() override;

private:
    void rebuild();
    void setAlpha(float a);
    engine::Routine fade();

    int _quality = 2;
    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uv;
    std::vector<std::uint32_t> _triangles;
    bool _visible = true;
    bool _built = false;
    std::array<float, 4> _builtShape{};
};
