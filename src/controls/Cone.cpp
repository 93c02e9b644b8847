/*
 * Builds a flat ring sector as a mesh and flashes it by fading the material's alpha. awake fixes
 * the segment count and sizes the buffers, and update refills them through rebuild while the cone
 * is visible. flash shows it and starts the fade routine, which hides it again at the end.
 */
#include "controls/Cone.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

void Cone::awake() {
    // One segment for each 2 degrees of the half angle: 30 gives 15 segments, 32 vertices and 90
    // indices. A later change of anglefov stretches these segments and adds none.
    _quality = std::clamp(static_cast<int>(anglefov / 2), 2, 20);
    const auto q = static_cast<std::size_t>(_quality);
    _vertices.resize(2 * q + 2);
    _uv.resize(2 * q + 2);
    _triangles.resize(6 * q);
    auto* filter = getComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->addComponent<engine::MeshFilter>();
    if (!filter->mesh) filter->mesh = std::make_shared<engine::Mesh>("cone");
    _mesh = filter->mesh;
}

void Cone::update() {
    if (_visible) rebuild();
}

// The fan is built again only when its angles or radii changed since the last build.
void Cone::rebuild() {
    const std::array<float, 4> shape{anglefov, degreeY, dist_min, dist_max};
    // _built forces the first build even when all four values are zero, which is what _builtShape
    // starts with.
    if (_built && shape == _builtShape) return;
    _built = true;
    _builtShape = shape;
    const float q = static_cast<float>(_quality);
    for (int i = 0; i <= _quality; ++i) {
        // Runs from degreeY + anglefov down to degreeY - anglefov; with 0, 30 and 15 segments the
        // edges lie at 30, 26 and so on to -30.
        const float theta =
            (degreeY + anglefov - static_cast<float>(i) * 2 * anglefov / q) * engine::Mathf::Deg2Rad;
        const Vector3 dir{std::sin(theta), 0, std::cos(theta)};
        const auto v = 2 * static_cast<std::size_t>(i);
        _vertices[v] = dir * dist_min;
        _vertices[v + 1] = dir * dist_max;
        const float u = 1 - static_cast<float>(i) / q;
        _uv[v] = {u, 0};
        _uv[v + 1] = {u, 1};
    }
    for (int i = 0; i < _quality; ++i) {
        const auto t = 6 * static_cast<std::size_t>(i);
        const auto v = static_cast<std::uint32_t>(2 * i);
        // Even vertices are on the inner arc and odd ones on the outer. Both triangles of a
        // segment wind the same way, so they face the same side.
        _triangles[t] = v;
        _triangles[t + 1] = v + 2;
        _triangles[t + 2] = v + 1;
        _triangles[t + 3] = v + 2;
        _triangles[t + 4] = v + 3;
        _triangles[t + 5] = v + 1;
    }
    _mesh->setVertices(_vertices);
    _mesh->setUv(_uv);
    _mesh->setNormals(std::vector<Vector3>(_vertices.size(), Vector3::up));
    _mesh->setTriangles(_triangles);
    _mesh->recalculateBounds();
}

void Cone::setVisible(bool on) {
    _visible = on;
    if (auto* r = getComponent<engine::MeshRenderer>()) r->setEnabled(on);
}

void Cone::flash() {
    setVisible(true);
    // Ends a fade still running, or two would write the same alpha.
    stopAllRoutines();
    startRoutine(fade());
}

engine::Routine Cone::fade() {
    float t = 0;
    setAlpha(0);
    for (;;) {
        co_await engine::nextFrame();
        if (!_visible) break;
        t += engine::Time::deltaTime() * FLASH_SPEED;
        // The sine turns negative past pi, which at 3 radians per second is about 1.05 s.
        if (std::sin(t) < 0) break;
        setAlpha(std::sin(t));
    }
    setVisible(false);
}

void Cone::setAlpha(float a) {
    auto* r = getComponent<engine::MeshRenderer>();
    if (!r) return;
    if (auto m = r->material()) m->setColor({1, 1, 1, a});
}
