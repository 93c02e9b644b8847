#include "core/ClothGrid.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

// A strand stretched less than this share of its rest length is left as it is: the pull would not
// show, and the square root is saved.
constexpr float kStretchBand = 1e-4f;

int cellsAlong(float length, float cellSize) {
    if (!(cellSize > 0) || !(length > 0)) return 1;
    return std::max(1, static_cast<int>(std::lround(length / cellSize)));
}

// Strands are slack nets: they pull when stretched and never push.
void tighten(ClothGrid& g, const ClothLink& link, float stiffness) {
    Vector3 d = g.pos[link.b] - g.pos[link.a];
    float length2 = d.sqrMagnitude();
    if (length2 <= link.limit2) return;
    Vector3 fix = d * ((1.0f - link.rest / std::sqrt(length2)) * stiffness);
    g.pos[link.a] += fix * link.shareA;
    g.pos[link.b] -= fix * link.shareB;
}

void link(ClothGrid& g, int a, int b, float rest) {
    float freeA = g.pinned[a] ? 0.0f : 1.0f, freeB = g.pinned[b] ? 0.0f : 1.0f;
    if (freeA + freeB == 0) return;  // tied to the frame at both ends: never moves
    float limit = rest * (1.0f + kStretchBand);
    g.links.push_back({a, b, rest, limit * limit, freeA / (freeA + freeB), freeB / (freeA + freeB)});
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
        for (const ClothLink& l : g.links)
            tighten(g, l, s.stiffness);
    }
}

// How far out of the way the sphere would move the knot at p along the outward axis (0: not at all).
float pushOf(const ClothGrid& g, const ClothSphere& sphere, Vector3 p) {
    Vector3 d = p - sphere.center;
    float along = Vector3::Dot(d, g.outward);
    float side = d.sqrMagnitude() - along * along;
    float r2 = sphere.radius * sphere.radius;
    if (side >= r2) return 0;
    float surface = std::sqrt(r2 - side);
    return along < surface ? surface - along : 0;
}

// Knots under the sphere move out along the panel's outward axis to its far surface: pushed sideways
// they would slip round the ball. The sphere goes last so the ball always wins, except against the
// net's furthest reach, which it holds until the ball has gone past.
void push(ClothGrid& g, const ClothSettings& s, const ClothSphere* sphere) {
    bool pushing = sphere && sphere->radius > 0;
    float reach2 = s.maxDistance * s.maxDistance;
    for (std::size_t i = 0; i < g.pos.size(); ++i) {
        if (g.pinned[i]) continue;
        if (pushing) g.pos[i] += g.outward * pushOf(g, *sphere, g.pos[i]);
        Vector3 off = g.pos[i] - g.rest[i];
        float off2 = off.sqrMagnitude();
        if (off2 > reach2) g.pos[i] = g.rest[i] + off * (s.maxDistance / std::sqrt(off2));
    }
}

int substeps(float dt, const ClothSettings& s) {
    return static_cast<int>(std::ceil(dt / s.maxStep));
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
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            if (c + 1 < g.columns) link(g, g.index(c, r), g.index(c + 1, r), g.strandAcross);
            if (r + 1 < g.rows) link(g, g.index(c, r), g.index(c, r + 1), g.strandUp);
        }
    }
    g.pos = g.rest;
    g.prev = g.rest;
    return g;
}

void stepCloth(ClothGrid& grid, const ClothSettings& settings, float dt, const ClothSphere* sphere) {
    if (!(dt > 0) || settings.maxStep <= 0) return;
    int steps = substeps(dt, settings);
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

bool clothSettled(const ClothGrid& grid, const ClothSettings& settings, float dt) {
    if (!(dt > 0) || settings.maxStep <= 0) return false;
    float h = dt / static_cast<float>(substeps(dt, settings));
    float reach2 = settings.sleepReach * settings.sleepReach;
    float move = settings.sleepSpeed * h;
    float move2 = move * move;
    for (std::size_t i = 0; i < grid.pos.size(); ++i) {
        if ((grid.pos[i] - grid.rest[i]).sqrMagnitude() > reach2) return false;
        if ((grid.pos[i] - grid.prev[i]).sqrMagnitude() > move2) return false;
    }
    return true;
}

bool clothPushedBy(const ClothGrid& grid, const ClothSphere& sphere) {
    if (!(sphere.radius > 0)) return false;
    for (std::size_t i = 0; i < grid.pos.size(); ++i) {
        if (!grid.pinned[i] && pushOf(grid, sphere, grid.pos[i]) > 0) return true;
    }
    return false;
}
