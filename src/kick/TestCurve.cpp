#include "kick/TestCurve.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

constexpr int kParts = 20;

// The quadratic curve from a to b that passes through c half-way.
Vector3 through(Vector3 a, Vector3 c, Vector3 b, float t) {
    const Vector3 control = c * 2.0f - (a + b) * 0.5f;
    const float u = 1 - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

}  // namespace

void TestCurve::update() {
    if (!engine::World::current()->developerMode() || !startTrans || !endTrans || !centerTrans) return;
    if (!_line) {
        _line = gameObject()->addComponent<engine::LineRenderer>();
        _line->startColor = engine::Color::yellow;
        _line->endColor = engine::Color::yellow;
    }
    const Vector3 a = startTrans->position();
    const Vector3 b = endTrans->position();
    const Vector3 c = centerTrans->position();
    const float dis = (b - a).magnitude();
    if (dis <= 0) return;
    // Points a twentieth of the straight distance apart along the curve, measured in fine steps.
    _line->positions.assign(1, a);
    float walked = 0;
    Vector3 last = a;
    for (int i = 1; i <= kParts * 8; ++i) {
        const Vector3 p = through(a, c, b, static_cast<float>(i) / (kParts * 8));
        walked += (p - last).magnitude();
        last = p;
        if (walked >= dis / kParts) {
            _line->positions.push_back(p);
            walked = 0;
        }
    }
    if (_line->positions.back() != b) _line->positions.push_back(b);
}
