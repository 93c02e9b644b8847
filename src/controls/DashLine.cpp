/*
 * Draws a line between two points and scrolls its texture over time.
 */
#include "controls/DashLine.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Material.h"

using engine::Vector3;

void DashLine::update() {
    engine::LineRenderer* r = line();
    if (!r) return;
    if (auto m = r->material()) m->mainTextureOffset = {-engine::Time::time() * scrollSpeed, 0};
}

void DashLine::setPos(Vector3 p1, Vector3 p2) {
    engine::LineRenderer* r = line();
    if (!r) return;
    r->positions = {p1, p2};
    r->startColor = startColor;
    r->endColor = transparentColor;
    const Vector3 d = p2 - p1;
    // The angle to the z axis, 0 to 90 degrees, raises the repeats from single to double: with
    // scaleSize 5, 4 m along z gives 10, along x 20.
    const float m = std::min(Vector3::Angle(d, Vector3::forward), Vector3::Angle(d, Vector3::back));
    if (auto mat = r->material())
        mat->mainTextureScale = {(m / 90 + 1) * d.magnitude() * scaleSize * 0.5f, 1};
}
