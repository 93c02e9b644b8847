#pragma once
#include <cstdint>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// One body part's geometry at rest, in the part's own space, as a skinned mesh takes it; bones are
// indices into the part's bone list.
struct PartGeometry {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv, uv2;
    std::vector<engine::Color> colors;
    std::vector<std::uint16_t> bones;
    std::vector<engine::Mesh::SecondBone> second;
    std::vector<std::uint32_t> triangles;

    void moveInto(engine::Mesh& mesh);
};

// What a ring wears: the place it reads in its part's texture (u round the ring, v along the rings in a
// row that wear the same) and its vertex colour (alpha 0 reads as skin on the character surface).
struct RingCloth {
    engine::Rect place{0, 0, 0, 0};
    engine::Color color = engine::Color::white;

    bool operator==(const RingCloth& o) const {
        return place.x == o.place.x && place.y == o.place.y && place.width == o.place.width &&
               place.height == o.place.height && color == o.color;
    }
};

// The bones a ring follows: its first, blended toward a second by weight.
struct RingBones {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    float weight = 0;
};

// A cross-section of a lofted surface: a rounded ring about its centre (a superellipse: power 2 an
// ellipse, higher squarer), halfWidth along side, frontDepth toward front and backDepth away from it.
struct LoftRing {
    engine::Vector3 centre;
    engine::Vector3 side{1, 0, 0};
    engine::Vector3 front{0, 0, 1};
    float halfWidth = 0;
    float frontDepth = 0;
    float backDepth = 0;
    float power = 2;
    float backPower = 2;
    RingCloth cloth;
    RingBones bones;
    // The surface folds here (a hem, a collar): normals from this ring on do not blend with those before.
    bool crease = false;

    LoftRing scaled(float by) const;
};

// A smooth surface through rings in order. Every ring has the same columns, spaced by arc length round
// the widest ring, so the texture keeps its proportions and its lines run straight along the part; a ring
// in the same place as the one before changes only what the surface wears; normals are smooth along and
// round it but at creases.
class Loft {
public:
    // columns round each ring; u is frontU at the front of a ring and grows toward +side when uTowardSide.
    Loft(int columns, float frontU, bool uTowardSide);

    Loft& add(const LoftRing& ring);
    // Rounds off an end: rings from the end ring to a point, depth beyond it, in steps.
    Loft& closeStart(float depth, int steps);
    Loft& closeEnd(float depth, int steps);

    const std::vector<LoftRing>& rings() const { return rings_; }
    // The surface's vertices and triangles after what out holds; uv2 is off any decal.
    void appendTo(PartGeometry& out) const;

private:
    std::vector<LoftRing> capOf(const LoftRing& end, engine::Vector3 axis, float depth, int steps) const;
    std::vector<float> columnAngles() const;

    int columns_;
    float frontU_;
    bool uTowardSide_;
    std::vector<LoftRing> rings_;
};
