/*
 * Turns a list of cross-section rings into a skinned surface. Rings are gathered in order, the
 * ends may be rounded off with shrinking rings, and appendTo() then sets every ring on one shared
 * list of column angles, as a row of a grid from which normals, texture coordinates and triangles
 * are worked out. Ends are closed after the body's rings are added, since the direction of a cap
 * comes from the two outermost rings. appendTo() leaves the rings as they are and writes after
 * what the output holds, so several lofts can share one PartGeometry.
 */
#include "content/BodyLoft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kSame = 1e-6f;

bool same(float a, float b) {
    return std::fabs(a - b) < kSame;
}

// Compares place and shape only: cloth, bones and crease may differ, which is how a repeated ring
// changes them without adding surface.
bool coincident(const LoftRing& a, const LoftRing& b) {
    return Vector3::Approximately(a.centre, b.centre, kSame) && same(a.halfWidth, b.halfWidth) &&
           same(a.frontDepth, b.frontDepth) && same(a.backDepth, b.backDepth) && same(a.power, b.power) &&
           same(a.backPower, b.backPower) && Vector3::Approximately(a.side, b.side, kSame) &&
           Vector3::Approximately(a.front, b.front, kSame);
}

bool isPoint(const LoftRing& r) {
    return r.halfWidth < kSame && r.frontDepth < kSame && r.backDepth < kSame;
}

// std::pow of a negative base with a fractional exponent is NaN, so the power is taken of the size
// and the sign put back.
float signedPow(float x, float e) {
    return std::copysign(std::pow(std::fabs(x), e), x);
}

// A column's place on the unit ring of a shape: x along side, y along front.
Vector2 unitPoint(float angle, float power, float backPower) {
    const float s = std::sin(angle), c = std::cos(angle);
    // Power 2 gives exponent 1, a plain ellipse; power 4 gives 0.5, so at 45 degrees 0.707 becomes
    // 0.841 and the ring bulges toward a square's corner. The halves meet at the sides whatever
    // their powers, as both reach (1, 0) and (-1, 0) there.
    const float e = 2.0f / (c >= 0 ? power : backPower);
    return {signedPow(s, e), signedPow(c, e)};
}

Vector3 pointOf(const LoftRing& r, Vector2 unit) {
    const float depth = unit.y >= 0 ? r.frontDepth : r.backDepth;
    return r.centre + r.side * (r.halfWidth * unit.x) + r.front * (depth * unit.y);
}

// The unit points of every column for each shape of ring met, worked out once per shape.
class UnitColumns {
public:
    // Keeps a reference to the angles, so the caller's vector must outlive this object.
    explicit UnitColumns(const std::vector<float>& angles) : angles_(angles) {}
    const std::vector<Vector2>& of(const LoftRing& r) {
        for (const Shape& s : shapes_)
            if (s.power == r.power && s.backPower == r.backPower) return s.points;
        Shape s{r.power, r.backPower, {}};
        s.points.reserve(angles_.size());
        for (float a : angles_)
            s.points.push_back(unitPoint(a, r.power, r.backPower));
        shapes_.push_back(std::move(s));
        // Valid only until a call that adds another shape, since growing shapes_ can move its
        // elements; appendTo() is done with it before asking for the next ring's.
        return shapes_.back().points;
    }

private:
    struct Shape {
        float power, backPower;
        std::vector<Vector2> points;
    };
    const std::vector<float>& angles_;
    std::vector<Shape> shapes_;
};

// The rings' points, row by row.
class Grid {
public:
    Grid(std::size_t rows, std::size_t columns) : columns_(columns), points_(rows * columns) {}
    Vector3* operator[](std::size_t row) { return points_.data() + row * columns_; }

private:
    std::size_t columns_;
    std::vector<Vector3> points_;
};

}  // namespace

// Hands the arrays over by move: treat the geometry as spent afterwards.
void PartGeometry::moveInto(engine::Mesh& mesh) {
    mesh.setVertices(std::move(vertices));
    mesh.setNormals(std::move(normals));
    mesh.setUv(std::move(uv));
    mesh.setUv2(std::move(uv2));
    mesh.setColors(std::move(colors));
    mesh.setBoneIndices(std::move(bones));
    mesh.setSecondBones(std::move(second));
    mesh.setTriangles(std::move(triangles));
}

LoftRing LoftRing::scaled(float by) const {
    LoftRing r = *this;
    r.halfWidth *= by;
    r.frontDepth *= by;
    r.backDepth *= by;
    return r;
}

Loft::Loft(int columns, float frontU, bool uTowardSide)
    : columns_(std::max(3, columns)), frontU_(frontU), uTowardSide_(uTowardSide) {}

Loft& Loft::add(const LoftRing& ring) {
    rings_.push_back(ring);
    return *this;
}

// The cap's rings turn its normal by equal steps, however flat the cap: on an ellipse of radial half-axis
// a and depth b, the normal at parameter phi leans by psi where tan psi = (a / b) tan phi.
std::vector<LoftRing> Loft::capOf(const LoftRing& end, Vector3 axis, float depth, int steps) const {
    const float radius = std::max({end.halfWidth, end.frontDepth, end.backDepth});
    // How flat the cap is: 1 for a round one, less for a shallow one. A ring of no size falls back
    // to 1 rather than dividing by zero.
    const float flat = radius > 0 ? depth / radius : 1.0f;
    std::vector<LoftRing> cap;
    for (int k = 1; k <= steps; ++k) {
        const float psi =
            static_cast<float>(k) / static_cast<float>(steps) * std::numbers::pi_v<float> * 0.5f;
        // With radius 0.1, depth 0.05 and 2 steps, the first psi is 45 degrees and phi atan(0.5),
        // about 26.6: the ring shrinks to 0.894 and sits 0.022 out. The last step avoids the
        // tangent of a right angle and is scaled by exactly 0, so that isPoint() recognises it.
        const float phi = k == steps ? psi : std::atan(flat * std::tan(psi));
        LoftRing r = end.scaled(k == steps ? 0.0f : std::cos(phi));
        r.centre = end.centre + axis * (depth * std::sin(phi));
        // A crease copied from the end ring would fold the surface at each step of the cap.
        r.crease = false;
        cap.push_back(r);
    }
    return cap;
}

Loft& Loft::closeStart(float depth, int steps) {
    if (rings_.size() < 2) return *this;
    // Points out of the body, from the second ring to the first, so the two centres must differ.
    const Vector3 axis = (rings_[0].centre - rings_[1].centre).normalized();
    std::vector<LoftRing> cap = capOf(rings_[0], axis, depth, steps);
    // capOf() works from the end ring outward; here the point has to come first, so its rings go
    // in reversed.
    rings_.insert(rings_.begin(), cap.rbegin(), cap.rend());
    return *this;
}

Loft& Loft::closeEnd(float depth, int steps) {
    if (rings_.size() < 2) return *this;
    const std::size_t n = rings_.size();
    const Vector3 axis = (rings_[n - 1].centre - rings_[n - 2].centre).normalized();
    std::vector<LoftRing> cap = capOf(rings_[n - 1], axis, depth, steps);
    rings_.insert(rings_.end(), cap.begin(), cap.end());
    return *this;
}

// The columns' angles: equal steps of arc length round the widest ring, from u = 0.
std::vector<float> Loft::columnAngles() const {
    const LoftRing* widest = &rings_.front();
    for (const LoftRing& r : rings_)
        if (r.halfWidth + r.frontDepth + r.backDepth >
            widest->halfWidth + widest->frontDepth + widest->backDepth)
            widest = &r;
    // Four samples a column: arc[k] is the distance round the ring at sample k, found by adding up
    // chords.
    const int samples = columns_ * 4;
    const float turn = 2.0f * std::numbers::pi_v<float>;
    std::vector<float> arc(static_cast<std::size_t>(samples) + 1, 0.0f);
    Vector3 last = pointOf(*widest, unitPoint(0, widest->power, widest->backPower));
    for (int k = 1; k <= samples; ++k) {
        const float a = turn * static_cast<float>(k) / static_cast<float>(samples);
        const Vector3 p = pointOf(*widest, unitPoint(a, widest->power, widest->backPower));
        arc[static_cast<std::size_t>(k)] = arc[static_cast<std::size_t>(k) - 1] + (p - last).magnitude();
        last = p;
    }
    const float perimeter = arc.back();
    std::vector<float> angles;
    angles.reserve(static_cast<std::size_t>(columns_) + 1);
    for (int c = 0; c <= columns_; ++c) {
        const float u = static_cast<float>(c) / static_cast<float>(columns_);
        // Turns u into a share of the perimeter measured from the front, wrapped into 0 to 1. With
        // frontU 0.25 toward +side, column 0 gives -0.25 and so 0.75, and the last column gives
        // 0.75 too, closing the ring.
        float along = (u - frontU_) * (uTowardSide_ ? 1.0f : -1.0f);
        along -= std::floor(along);
        const float target = along * perimeter;
        const auto at = std::lower_bound(arc.begin(), arc.end(), target);
        // A target of 0 finds entry 0, which has no entry before it; starting at 1 keeps k - 1 in
        // range.
        const auto k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, at - arc.begin()));
        const float span = arc[k] - arc[k - 1];
        const float t = span > 0 ? (target - arc[k - 1]) / span : 0.0f;
        angles.push_back(turn * (static_cast<float>(k - 1) + t) / static_cast<float>(samples));
    }
    return angles;
}

void Loft::appendTo(PartGeometry& out) const {
    if (rings_.size() < 2) return;
    const std::vector<float> angles = columnAngles();
    const auto n = static_cast<std::size_t>(columns_);
    const std::size_t count = rings_.size();
    UnitColumns units(angles);
    // One column more than asked for: the last lies where the first does, but carries u = 1
    // instead of 0, so the texture does not run backward over the closing quad.
    Grid grid(count, n + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<Vector2>& unit = units.of(rings_[i]);
        for (std::size_t c = 0; c <= n; ++c)
            grid[i][c] = pointOf(rings_[i], unit[c]);
    }

    // Texture v: along each row of rings wearing the same, by distance, growing upward.
    std::vector<float> v(count, 0.5f);
    for (std::size_t a = 0; a < count;) {
        std::size_t b = a;
        while (b + 1 < count && rings_[b + 1].cloth == rings_[a].cloth)
            ++b;
        std::vector<float> along(b - a + 1, 0.0f);
        for (std::size_t k = a + 1; k <= b; ++k) {
            float d = 0;
            // About four columns spread round the ring stand for the distance between rows. Their
            // sum needs no averaging, as only its share of the run's total is used.
            for (std::size_t c = 0; c < n; c += std::max<std::size_t>(1, n / 4))
                d += (grid[k][c] - grid[k - 1][c]).magnitude();
            along[k - a] = along[k - a - 1] + d;
        }
        const bool up = rings_[b].centre.y >= rings_[a].centre.y;
        for (std::size_t k = a; k <= b; ++k) {
            // A run without length, such as a single ring, keeps the 0.5 set above. Otherwise
            // steps of 1 and 3 give v 0, 0.25 and 1, or 1, 0.75 and 0 when the run goes downward.
            if (along.back() <= 0) break;
            const float t = along[k - a] / along.back();
            v[k] = up ? t : 1.0f - t;
        }
        a = b + 1;
    }

    // Neighbours for normals: the nearest ring either side that is not in the same place, within the fold.
    auto neighbour = [&](std::size_t i, int step) {
        std::size_t j = i;
        for (;;) {
            // A crease belongs to the ring that starts the fold: going back stops on that ring,
            // going forward stops just before it. Returning i itself means there is no neighbour
            // on that side.
            if (step < 0 && (j == 0 || rings_[j].crease)) return i;
            if (step > 0 && (j + 1 >= count || rings_[j + 1].crease)) return i;
            j = step < 0 ? j - 1 : j + 1;
            if (!coincident(rings_[j], rings_[i])) return j;
        }
    };
    auto around = [&](std::size_t i, std::size_t c) {
        // Columns 0 and n share a place, so each steps over the other; both then get the same
        // normal and the seam does not show.
        const std::size_t next = c == n ? 1 : c + 1, prev = c == 0 ? n - 1 : c - 1;
        return grid[i][next] - grid[i][prev];
    };
    // Which way round the cross product points outward, from a ring with a body about it.
    float outward = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t p = neighbour(i, -1), q = neighbour(i, 1);
        if (isPoint(rings_[i]) || p == q) continue;
        const Vector3 radial = grid[i][0] - rings_[i].centre;
        const float d = Vector3::Dot(Vector3::Cross(around(i, 0), grid[q][0] - grid[p][0]), radial);
        // Too near zero to trust the sign, so the next ring is tried; if none will do, outward
        // stays 1.
        if (std::fabs(d) < kSame) continue;
        outward = d > 0 ? 1.0f : -1.0f;
        break;
    }

    // Indices count from the vertices already in out.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    const std::size_t added = count * (n + 1);
    out.vertices.reserve(out.vertices.size() + added);
    out.normals.reserve(out.normals.size() + added);
    out.uv.reserve(out.uv.size() + added);
    out.uv2.reserve(out.uv2.size() + added);
    out.colors.reserve(out.colors.size() + added);
    out.bones.reserve(out.bones.size() + added);
    out.second.reserve(out.second.size() + added);
    for (std::size_t i = 0; i < count; ++i) {
        const LoftRing& r = rings_[i];
        const std::size_t p = neighbour(i, -1), q = neighbour(i, 1);
        for (std::size_t c = 0; c <= n; ++c) {
            Vector3 normal;
            if (isPoint(r)) {
                // A point has no way round it to cross with, so its normal runs from the
                // neighbouring ring to the point: the one after for a starting point, otherwise
                // the one before.
                normal = (r.centre - rings_[p == i ? q : p].centre).normalized();
            } else if (p == q) {
                // With neither neighbour the direction along the surface is unknown; straight out
                // from the centre has to serve.
                normal = (grid[i][c] - r.centre).normalized();
            } else {
                normal = (Vector3::Cross(around(i, c), grid[q][c] - grid[p][c]) * outward).normalized();
            }
            const float u = static_cast<float>(c) / static_cast<float>(n);
            out.vertices.push_back(grid[i][c]);
            out.normals.push_back(normal);
            out.uv.push_back(
                {r.cloth.place.x + r.cloth.place.width * u, r.cloth.place.y + r.cloth.place.height * v[i]});
            out.uv2.push_back({-1, -1});
            out.colors.push_back(r.cloth.color);
            out.bones.push_back(r.bones.first);
            out.second.push_back({r.bones.second, r.bones.weight});
        }
    }

    // Every quad winds the same way round the surface: the way that faces its normals, found once.
    const auto stride = static_cast<std::uint32_t>(n + 1);
    bool flip = false;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (coincident(rings_[i], rings_[i + 1]) || isPoint(rings_[i]) || isPoint(rings_[i + 1])) continue;
        const std::uint32_t a = base + static_cast<std::uint32_t>(i) * stride;
        const Vector3& pa = out.vertices[a];
        const Vector3 face = Vector3::Cross(out.vertices[a + 1] - pa, out.vertices[a + stride + 1] - pa);
        if (face.sqrMagnitude() < 1e-14f) continue;
        // A face turned against the sum of its corners' normals means that every triangle must be
        // reversed.
        flip = Vector3::Dot(face, out.normals[a] + out.normals[a + 1] + out.normals[a + stride + 1]) < 0;
        break;
    }
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (flip) std::swap(b, c);
        out.triangles.insert(out.triangles.end(), {a, b, c});
    };
    out.triangles.reserve(out.triangles.size() + (count - 1) * n * 6);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // Repeated rings keep their own vertices but get no quads between them, so a change of
        // cloth is a sharp line and not a blend.
        if (coincident(rings_[i], rings_[i + 1])) continue;
        const bool fromPoint = isPoint(rings_[i]), toPoint = isPoint(rings_[i + 1]);
        const std::uint32_t row = base + static_cast<std::uint32_t>(i) * stride;
        for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(n); ++c) {
            const std::uint32_t a = row + c, b = row + c + 1, d = row + stride + c + 1, e = row + stride + c;
            // At a point a whole row lies in one place, so one triangle of each quad has no area:
            // a and b meet when starting from a point, d and e when ending in one.
            if (!fromPoint) triangle(a, b, d);
            if (!toPoint) triangle(a, d, e);
        }
    }
}
