/*
 * Checks the built-in shapes triangle by triangle, then the rules a mesh applies to its index
 * lists. The first test goes through a table of shapes and compares bounds, winding and normals
 * for each. The second feeds one small mesh bad and good triangles, then shrinks its vertices
 * under a list already accepted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"

using engine::Mesh;
using engine::Vector3;

namespace {

// One row of the shape table: make builds the mesh, inside a callable so that shapes with and
// without arguments fit the same loop, and size is the extent its bounds must have.
struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
};

// Culling drops faces that wind the wrong way, so a primitive built inside out shows
// its far side: every face must wind clockwise from outside, along its normals.
TEST(Primitives, FacesWindOutwardAlongTheirNormalsAndSizesAreTheUsualOnes) {
    // The stubby capsule asks for a height of 0.6 with a radius of 0.5. Its two round ends alone
    // take 2 * 0.5 = 1, so it comes out 1 tall.
    const PrimitiveCase cases[] = {
        {"plane", [] { return engine::primitives::plane(); }, {10, 0, 10}},
        {"box", [] { return engine::primitives::box(); }, {1, 1, 1}},
        {"sphere", [] { return engine::primitives::sphere(); }, {1, 1, 1}},
        {"cylinder", [] { return engine::primitives::cylinder(); }, {1, 2, 1}},
        {"capsule", [] { return engine::primitives::capsule(); }, {1, 2, 1}},
        {"tall box",
         [] {
             return engine::primitives::box({2, 4, 0.5f});
         },
         {2, 4, 0.5f}},
        {"stubby capsule", [] { return engine::primitives::capsule(0.5f, 0.6f); }, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Mesh> m = c.make();
        ASSERT_TRUE(m->isDrawable());
        EXPECT_TRUE(Vector3::Approximately(m->bounds().size(), c.size, 1e-4f));
        EXPECT_TRUE(Vector3::Approximately(m->bounds().center, Vector3::zero, 1e-4f));
        const auto& v = m->vertices();
        const auto& n = m->normals();
        std::vector<std::uint32_t> tris = m->triangles();
        ASSERT_GE(tris.size(), 6u);
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            Vector3 a = v[tris[t]], b = v[tris[t + 1]], k = v[tris[t + 2]];
            // The order of the factors matters: swapping them would turn the face direction around
            // and accept shapes built inside out.
            Vector3 face = Vector3::Cross(b - a, k - a).normalized();
            Vector3 normal = (n[tris[t]] + n[tris[t + 1]] + n[tris[t + 2]]).normalized();
            // A dot product of 0.5 allows 60 degrees between face and averaged normals, since
            // smooth normals on curved shapes lean away from the flat face.
            ASSERT_GT(Vector3::Dot(face, normal), 0.5f) << "triangle " << t / 3;
            Vector3 centroid = (a + b + k) / 3.0f;
            // The flat plane is left out: its centroids lie in the plane itself, so their dot
            // product with the face direction is 0.
            if (c.size.y > 0) {  // closed shapes around the origin face away from it
                ASSERT_GT(Vector3::Dot(face, centroid), 0.0f) << "triangle " << t / 3;
            }
        }
    }
}

TEST(Mesh, BadTrianglesAreRefusedAndAShrunkMeshIsNotDrawn) {
    Mesh m;
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // Refused in turn: index 3 with only three vertices, a count that is no multiple of three, and
    // a sub-mesh that doesn't exist yet.
    EXPECT_FALSE(m.setTriangles({0, 1, 3}));
    EXPECT_FALSE(m.setTriangles({0, 1}));
    EXPECT_FALSE(m.setTriangles({0, 1, 2}, 1));
    std::uint32_t before = m.version();
    EXPECT_TRUE(m.setTriangles({0, 1, 2}));
    EXPECT_GT(m.version(), before);
    m.recalculateNormals();
    // The edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1), which is back.
    EXPECT_TRUE(Vector3::Approximately(m.normals()[0], Vector3::back));
    EXPECT_TRUE(m.isDrawable());
    m.setVertices({{0, 0, 0}, {0, 1, 0}});  // the triangle now names a vertex that is gone
    EXPECT_FALSE(m.isDrawable());
    m.setSubMeshCount(2);
    EXPECT_EQ(m.subMeshCount(), 2);
    EXPECT_TRUE(m.triangles(1).empty());
    // Reading a sub-mesh out of range gives an empty list, just as a new one without triangles
    // does.
    EXPECT_TRUE(m.triangles(7).empty());
}

}  // namespace
