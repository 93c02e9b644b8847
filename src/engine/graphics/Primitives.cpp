/*
 * Generates the basic shapes as meshes. Each shape adds vertices with normals and uvs to a
 * Builder, joins them by the indices it gets back, and lets finish() move the arrays into a new
 * mesh. Sphere, capsule and the cylinder's side are lists of rings swept round y by revolve().
 * Callers need not care about winding, because triangle() settles it from the normals, but those
 * normals must point outward. Where faces meet at a hard edge, vertices are repeated so that each
 * face keeps its own normal.
 */
#include "engine/graphics/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine::primitives {
namespace {

// Collects vertices and triangles; each triangle is wound to face along the mean of
// its vertex normals, so no primitive can come out inside-out.
class Builder {
public:
    Builder() = default;
    // Room for a shape whose counts are known: an effect built mid-kick fills it without regrowing.
    Builder(std::size_t vertices, std::size_t indices) {
        positions_.reserve(vertices);
        normals_.reserve(vertices);
        uvs_.reserve(vertices);
        indices_.reserve(indices);
    }
    // The returned index is the vertex's place in the arrays, which triangle() and quad() expect;
    // vertices are not merged, even at equal positions.
    std::uint32_t vertex(Vector3 p, Vector3 n, Vector2 uv) {
        positions_.push_back(p);
        normals_.push_back(n);
        uvs_.push_back(uv);
        return static_cast<std::uint32_t>(positions_.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vector3 face = Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        // The squared length is that of twice the area, so triangles below an area of about 5e-8
        // are dropped.
        if (face.sqrMagnitude() < 1e-14f) return;  // a pole's sliver
        Vector3 outward = normals_[a] + normals_[b] + normals_[c];
        // For the default plane's first triangle the edges (10, 0, 0) and (10, 0, 10) give (0,
        // -100, 0), against the up normals, so b and c swap.
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }
    // The corners must go round the outline in order, either way, as the split runs from a to c.
    // Where two corners coincide at a pole, one half is dropped and the other closes the surface.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // Moves the arrays out, so a builder serves for one mesh. Vertices go in before triangles
    // because setTriangles checks the indices against them.
    std::shared_ptr<Mesh> finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->setVertices(std::move(positions_));
        mesh->setNormals(std::move(normals_));
        mesh->setUv(std::move(uvs_));
        mesh->setTriangles(std::move(indices_));
        return mesh;
    }

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<std::uint32_t> indices_;
};

Vector3 ringPoint(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Rings of a surface of revolution about y, from top to bottom, joined by quads.
struct Ring {
    float y;
    float radius;
    // Only x (radial) and y (vertical) are read; z is unused.
    Vector3 normalScale;  // radial and vertical parts of the normal
    float v;
};

void revolve(Builder& b, const std::vector<Ring>& rings, int slices) {
    std::vector<std::uint32_t> previous;
    for (const Ring& r : rings) {
        std::vector<std::uint32_t> current;
        // One vertex more than there are slices: the last lies on the first but has u = 1 instead
        // of 0, so the texture does not run backwards across the seam. 24 slices make 25 vertices.
        for (int s = 0; s <= slices; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(slices);
            float angle = u * 2.0f * Mathf::PI;
            Vector3 radial{std::cos(angle), 0.0f, std::sin(angle)};
            Vector3 n =
                Vector3{radial.x * r.normalScale.x, r.normalScale.y, radial.z * r.normalScale.x}.normalized();
            current.push_back(b.vertex(ringPoint(angle, r.radius, r.y), n, {u, r.v}));
        }
        // The first ring has none above it to join.
        if (!previous.empty()) {
            for (int s = 0; s < slices; ++s)
                b.quad(previous[s], previous[s + 1], current[s + 1], current[s]);
        }
        previous = std::move(current);
    }
}

// Closes an end with a flat fan. It has its own rim vertices, since the side's rim normals point
// outward and would shade the edge as round. ny is 1 for a top and -1 for a bottom.
void cap(Builder& b, float radius, float y, float ny, int slices) {
    Vector3 n{0.0f, ny, 0.0f};
    std::uint32_t centre = b.vertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    std::vector<std::uint32_t> ring;
    for (int s = 0; s <= slices; ++s) {
        float angle = static_cast<float>(s) / static_cast<float>(slices) * 2.0f * Mathf::PI;
        // Maps the rim to a circle filling the unit uv square: angle 0 gives (1, 0.5).
        ring.push_back(b.vertex(ringPoint(angle, radius, y), n,
                                {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)}));
    }
    for (int s = 0; s < slices; ++s)
        b.triangle(centre, ring[s], ring[s + 1]);
}

}  // namespace

std::shared_ptr<Mesh> plane(float width, float depth, int segments) {
    segments = std::max(1, segments);
    const auto row = static_cast<std::size_t>(segments) + 1;
    // Two triangles per cell: 2 segments make 9 vertices and 24 indices.
    Builder b(row * row, 6 * (row - 1) * (row - 1));
    std::vector<std::uint32_t> grid;
    grid.reserve(row * row);
    for (int j = 0; j <= segments; ++j) {
        for (int i = 0; i <= segments; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(segments);
            float v = static_cast<float>(j) / static_cast<float>(segments);
            grid.push_back(b.vertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::up, {u, v}));
        }
    }
    for (int j = 0; j < segments; ++j) {
        for (int i = 0; i < segments; ++i) {
            // The grid is stored row by row along x, so k + 1 is the next vertex in x and k + row
            // the next in z.
            const std::size_t k = static_cast<std::size_t>(j) * row + static_cast<std::size_t>(i);
            b.quad(grid[k], grid[k + 1], grid[k + row + 1], grid[k + row]);
        }
    }
    return b.finish("Plane");
}

std::shared_ptr<Mesh> box(Vector3 size) {
    // Six faces with 4 vertices and 6 indices each; corners are not shared, so faces stay flat.
    Builder b(24, 36);
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes that span the face: for x they are y and z.
        Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
        for (float side : {1.0f, -1.0f}) {
            Vector3 n = axes[axis] * side;
            // For size (2, 4, 6) the half size is (1, 2, 3), so the +x face has its centre at (1,
            // 0, 0), du (0, 2, 0) and dv (0, 0, 3).
            Vector3 centre = Vector3::Scale(n, h);
            Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
            std::uint32_t a = b.vertex(centre - du - dv, n, {0, 0});
            std::uint32_t c1 = b.vertex(centre + du - dv, n, {1, 0});
            std::uint32_t c2 = b.vertex(centre + du + dv, n, {1, 1});
            std::uint32_t d = b.vertex(centre - du + dv, n, {0, 1});
            b.quad(a, c1, c2, d);
        }
    }
    return b.finish("Box");
}

std::shared_ptr<Mesh> sphere(float radius, int slices, int stacks) {
    // Fewer than 3 slices enclose no volume, and fewer than 2 stacks leave no ring between the
    // poles.
    slices = std::max(3, slices);
    stacks = std::max(2, stacks);
    std::vector<Ring> rings;
    for (int i = 0; i <= stacks; ++i) {
        // Runs from 0 at the top pole to PI at the bottom. With 16 stacks, ring 8 is the equator,
        // with y near 0, the full radius and v 0.5.
        float theta = static_cast<float>(i) / static_cast<float>(stacks) * Mathf::PI;
        rings.push_back({radius * std::cos(theta),
                         radius * std::sin(theta),
                         {std::sin(theta), std::cos(theta), 0},
                         1.0f - static_cast<float>(i) / static_cast<float>(stacks)});
    }
    Builder b;
    revolve(b, rings, slices);
    return b.finish("Sphere");
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int slices) {
    slices = std::max(3, slices);
    float h = height * 0.5f;
    Builder b;
    // Both rings have purely radial normals, so the side shades smoothly round the axis and
    // straight along it.
    revolve(b, {{h, radius, {1, 0, 0}, 1.0f}, {-h, radius, {1, 0, 0}, 0.0f}}, slices);
    cap(b, radius, h, 1.0f, slices);
    cap(b, radius, -h, -1.0f, slices);
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> capsule(float radius, float height, int slices, int stacks) {
    slices = std::max(3, slices);
    // An odd count goes up by one, 5 to 6, so that a ring falls exactly on the equator where the
    // halves part.
    stacks = std::max(2, stacks + stacks % 2);
    // Half the straight part's length, as height includes both round ends: the defaults give 0.5.
    // A height under twice the radius gives 0 and the shape becomes a sphere.
    float middle = std::max(0.0f, height * 0.5f - radius);
    float total = 2.0f * (middle + radius);
    std::vector<Ring> rings;
    auto add = [&](int i, float offset) {
        float theta = static_cast<float>(i) / static_cast<float>(stacks) * Mathf::PI;
        float y = radius * std::cos(theta) + offset;
        // v follows the real height rather than the ring number, so the texture is not squeezed on
        // the straight part: by default the upper equator at y = 0.5 gets 0.75.
        rings.push_back({y,
                         radius * std::sin(theta),
                         {std::sin(theta), std::cos(theta), 0},
                         total > 0.0f ? (y + total * 0.5f) / total : 0.5f});
    };
    for (int i = 0; i <= stacks / 2; ++i)
        add(i, middle);
    // Starts at the equator again, so that ring exists twice, moved up and down, and the quads
    // between the two form the straight side. If middle is 0 they coincide and triangle() drops
    // those quads.
    for (int i = stacks / 2; i <= stacks; ++i)
        add(i, -middle);
    Builder b;
    revolve(b, rings, slices);
    return b.finish("Capsule");
}

}  // namespace engine::primitives
