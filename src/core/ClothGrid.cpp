#include "core/ClothGrid.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

int cellsAlong(float length, float cellSize) {
    if (!(cellSize > 0) || !(length > 0)) return 1;
    return std::max(1, static_cast<int>(std::lround(length / cellSize)));
}

// Strands are slack nets: they pull when stretched and never push.
void tighten(ClothGrid& g, int a, int b, float restLength, float stiffness) {
    Vector3 d = g.pos[b] - g.pos[a];
    float length = d.magnitude();
    if (length <= restLength || length == 0) return;
    float freeA = g.pinned[a] ? 0.0f : 1.0f, freeB = g.pinned[b] ? 0.0f : 1.0f;
    if (freeA + freeB == 0) return;
    Vector3 fix = d * ((1.0f - restLength / length) * stiffness / (freeA + freeB));
    g.pos[a] += fix * freeA;
    g.pos[b] -= fix * freeB;
}

void integrate(ClothGrid& g, const ClothSettings& s, float dt) {
    float keep = std::max(0.0f, 1.0f - s.damping * dt);
    for (std::size_t i = 0; i < g.pos.size(); ++i) {
        if (g.pinned[i]) continue;
        Vector3 now = g.pos[i];
        Vector3 pull = (g.rest[i] - now) * (s.anchor * dt * dt);
        g.pos[i] = now + (now - g.prev[i]) * keep + pull;
        g.prev[i] = now;
    }
}

void tightenAll(ClothGrid& g, const ClothSettings& s) {
    for (int pass = 0; pass < s.passes; ++pass) {
        for (int r = 0; r < g.rows; ++r) {
            for (int c = 0; c < g.columns; ++c) {
                if (c + 1 < g.columns)
                    tighten(g, g.index(c, r), g.index(c + 1, r), g.strandAcross, s.stiffness);
                if (r + 1 < g.rows) tighten(g, g.index(c, r), g.index(c, r + 1), g.strandUp, s.stiffness);
            }
        }
    }
}

// Knots under the sphere move out along the panel's outward axis to its far surface: pushed sideways
// they would slip round the ball. The sphere goes last so the ball always wins, except against the
// net's furthest reach, which it holds until the ball has gone past.
void push(ClothGrid& g, const ClothSettings& s, const ClothSphere* sphere) {
    for (std::size_t i = 0; i < g.pos.size(); ++i) {
        if (g.pinned[i]) continue;
        if (sphere && sphere->radius > 0) {
            Vector3 d = g.pos[i] - sphere->center;
            float along = Vector3::Dot(d, g.outward);
            float side = d.sqrMagnitude() - along * along;
            float r2 = sphere->radius * sphere->radius;
            if (side < r2) {
                float surface = std::sqrt(r2 - side);
                if (along < surface) g.pos[i] += g.outward * (surface - along);
            }
        }
        Vector3 off = g.pos[i] - g.rest[i];
        float reach = off.magnitude();
        if (reach > s.maxDistance) g.pos[i] = g.rest[i] + off * (s.maxDistance / reach);
    }
}

}  // namespace

ClothGrid makeClothGrid(Vector3 corner, Vector3 across, Vector3 up, Vector3 outward, float cellSize) {
    ClothGrid g;
    g.outward = outward.normalized();
    int cellsAcross = cellsAlong(across.magnitude(), cellSize);
    int cellsUp = cellsAlong(up.magnitude(), cellSize);
    g.columns = cellsAcross + 1;
    g.rows = cellsUp + 1;
    g.strandAcross = across.magnitude() / static_cast<float>(cellsAcross);
    g.strandUp = up.magnitude() / static_cast<float>(cellsUp);
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            g.rest.push_back(corner + across * (static_cast<float>(c) / static_cast<float>(cellsAcross)) +
                             up * (static_cast<float>(r) / static_cast<float>(cellsUp)));
            bool border = c == 0 || r == 0 || c == g.columns - 1 || r == g.rows - 1;
            g.pinned.push_back(border ? 1 : 0);
        }
    }
    g.pos = g.rest;
    g.prev = g.rest;
    return g;
}

void stepCloth(ClothGrid& grid, const ClothSettings& settings, float dt, const ClothSphere* sphere) {
    if (!(dt > 0) || settings.maxStep <= 0) return;
    int steps = static_cast<int>(std::ceil(dt / settings.maxStep));
    float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        integrate(grid, settings, h);
        tightenAll(grid, settings);
        push(grid, settings, sphere);
    }
}

void restCloth(ClothGrid& grid) {
    grid.pos = grid.rest;
    grid.prev = grid.rest;
}

float clothBulge(const ClothGrid& grid) {
    float most = 0;
    for (std::size_t i = 0; i < grid.pos.size(); ++i)
        most = std::max(most, Vector3::Distance(grid.pos[i], grid.rest[i]));
    return most;
}
