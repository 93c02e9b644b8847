#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

// A strand between two knots, at least one of them free.
struct ClothLink {
    int a = 0;
    int b = 0;
    float rest = 0;    // rest length
    float limit2 = 0;  // squared length it may reach before it pulls
    float shareA = 0;  // the share of a pull each end takes: none when pinned, half when both are free
    float shareB = 0;
};

// A net panel as a grid of knots joined by strands to their neighbours, in the panel's own space. The
// border is tied to the frame; the rest hangs in its rest shape until something pushes it out.
struct ClothGrid {
    int columns = 0;
    int rows = 0;
    std::vector<engine::Vector3> rest;
    std::vector<engine::Vector3> pos;
    std::vector<engine::Vector3> prev;  // the place one step ago (Verlet)
    std::vector<std::uint8_t> pinned;
    float strandAcross = 0;                     // rest length along a row
    float strandUp = 0;                         // rest length along a column
    engine::Vector3 outward{0.0f, 0.0f, 1.0f};  // unit; the way a push bulges the panel
    std::vector<ClothLink> links;               // row by row, each knot's strand across then up

    int index(int column, int row) const { return row * columns + column; }
};

struct ClothSettings {
    float stiffness = 0.5f;    // share of a strand's stretch taken back per pass
    int passes = 4;            // strand passes per step
    float anchor = 30.0f;      // 1/s², pull of a knot back to its rest place
    float damping = 4.0f;      // 1/s
    float maxDistance = 0.9f;  // furthest a knot strays from rest; a harder push goes through the net
    float maxStep = 1.0f / 120.0f;
    // Settled: every knot this near its rest place (m) and slower than sleepSpeed (m/s).
    float sleepReach = 0.002f;
    float sleepSpeed = 0.01f;
};

// The sphere that pushes the net, in the grid's space.
struct ClothSphere {
    engine::Vector3 center{0.0f, 0.0f, 0.0f};
    float radius = 0;
};

// A panel from corner spanning `across` and `up`, split into cells of about cellSize; the border is pinned.
ClothGrid makeClothGrid(engine::Vector3 corner, engine::Vector3 across, engine::Vector3 up,
                        engine::Vector3 outward, float cellSize);
// Moves the knots on by dt (in steps of at most maxStep); a null sphere pushes nothing.
void stepCloth(ClothGrid& grid, const ClothSettings& settings, float dt, const ClothSphere* sphere);
// Every knot back to its rest place, at rest.
void restCloth(ClothGrid& grid);
// The largest distance of a knot from its rest place.
float clothBulge(const ClothGrid& grid);
// Whether the last step of dt left every knot at rest, as the settings' sleep limits say.
bool clothSettled(const ClothGrid& grid, const ClothSettings& settings, float dt);
// Whether the sphere would push any knot where the knots are now.
bool clothPushedBy(const ClothGrid& grid, const ClothSphere& sphere);
