#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/BodyLoft.h"
#include "content/BodyRig.h"
#include "content/BodyShapes.h"
#include "content/KitLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

using engine::Vector2;
using engine::Vector3;

namespace {

const engine::SkinnedMeshRenderer& part(engine::GameObject* body, const std::string& path) {
    engine::Transform* t = body->transform()->find(path);
    EXPECT_TRUE(t) << path;
    return *t->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
}
const engine::Mesh& partMesh(engine::GameObject* body, const std::string& path) {
    return *part(body, path).sharedMesh;
}
// Where a bone's joint is at rest (the bodies are built at the origin, at rest).
Vector3 joint(engine::GameObject* body, const std::string& bone) {
    std::vector<engine::Transform*> open{body->transform()};
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i]->gameObject()->name() == bone) return open[i]->position();
        for (int c = 0; c < open[i]->childCount(); ++c)
            open.push_back(open[i]->child(c));
    }
    ADD_FAILURE() << "no bone " << bone;
    return Vector3::zero;
}
std::size_t nearest(const engine::Mesh& mesh, Vector3 to) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < mesh.vertices().size(); ++i)
        if ((mesh.vertices()[i] - to).sqrMagnitude() < (mesh.vertices()[best] - to).sqrMagnitude()) best = i;
    return best;
}
float degreesBetween(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * 57.2958f;
}

// Whether a triangle of decal coordinates reaches the decal's square (its edges count: the decal draws
// them): no axis of the square or of the triangle separates them.
bool reachesDecal(const std::array<Vector2, 3>& t) {
    auto apart = [&](Vector2 axis) {
        float lo = 1e9f, hi = -1e9f, boxLo = 1e9f, boxHi = -1e9f;
        for (const Vector2& p : t)
            lo = std::min(lo, Vector2::Dot(p, axis)), hi = std::max(hi, Vector2::Dot(p, axis));
        for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}})
            boxLo = std::min(boxLo, Vector2::Dot(c, axis)), boxHi = std::max(boxHi, Vector2::Dot(c, axis));
        return hi < boxLo - 1e-4f || lo > boxHi + 1e-4f;
    };
    if (apart({1, 0}) || apart({0, 1})) return false;
    for (int k = 0; k < 3; ++k) {
        Vector2 e = t[(k + 1) % 3] - t[k];
        if (apart({-e.y, e.x})) return false;
    }
    return true;
}

TEST(BodyShapes, TheNumberIsOnTheBackAndNoTriangleOfTheFrontReachesIt) {
    engine::World world;
    const engine::Mesh& trunk = partMesh(buildPlayerBody(world), BodyPaths::BODY_PART);
    const auto& uv2 = trunk.uv2();
    const auto& v = trunk.vertices();
    const auto& tris = trunk.triangles(0);
    int front = 0, back = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const std::array<std::uint32_t, 3> k{tris[i], tris[i + 1], tris[i + 2]};
        const bool onFront = v[k[0]].z > 0 || v[k[1]].z > 0 || v[k[2]].z > 0;
        const bool reaches = reachesDecal({uv2[k[0]], uv2[k[1]], uv2[k[2]]});
        if (onFront && reaches) ++front;
        if (!onFront && reaches) ++back;
    }
    EXPECT_EQ(front, 0);
    EXPECT_GT(back, 20);
}

// Each place on the body reads its kit where the kit generator paints it: the shirt's front, sides and back
// at their quarters of u, the shorts, the shorts' legs with their stripe on the outer side, the socks, and
// skin where no cloth is; the keeper's sleeves run down to his wrists.
TEST(BodyShapes, EachPlaceOfTheBodyWearsItsPartOfTheKit) {
    engine::World world;
    engine::GameObject* player = buildPlayerBody(world);
    engine::GameObject* keeper = buildKeeperBody(world);
    const engine::Rect skin{KitLayout::WHITE_U, KitLayout::WHITE_V, 0, 0};
    const engine::Rect shorts{0.03f, 0.06f, 0.94f, 0.42f};
    struct Row {
        const char* what;
        engine::GameObject* body;
        std::string part;
        std::string bone;
        Vector3 offset;  // from the bone's joint
        engine::Rect place;
        float u;  // round the part, -1 for any
    };
    const Row rows[] = {
        {"chest",
         player,
         BodyPaths::BODY_PART,
         "chest",
         {0, 0.05f, 0.2f},
         KitLayout::inset(KitLayout::SHIRT),
         0.125f},
        {"left flank",
         player,
         BodyPaths::BODY_PART,
         "chest",
         {-0.3f, 0, 0},
         KitLayout::inset(KitLayout::SHIRT),
         0.375f},
        {"back",
         player,
         BodyPaths::BODY_PART,
         "chest",
         {0, 0.05f, -0.2f},
         KitLayout::inset(KitLayout::SHIRT),
         0.625f},
        {"right flank",
         player,
         BodyPaths::BODY_PART,
         "chest",
         {0.3f, 0, 0},
         KitLayout::inset(KitLayout::SHIRT),
         0.875f},
        {"seat", player, BodyPaths::BODY_PART, "body.down", {0, -0.03f, -0.2f}, shorts, 0.625f},
        {"neck", player, BodyPaths::BODY_PART, "neck", {0, 0.09f, 0.07f}, skin, -1},
        {"sleeve",
         player,
         BodyPaths::ARM_PART_L,
         "upperarm.L",
         {-0.1f, -0.06f, 0},
         KitLayout::inset(KitLayout::SLEEVE),
         -1},
        {"forearm", player, BodyPaths::ARM_PART_L, "forearm.L", {0, -0.1f, 0.1f}, skin, -1},
        {"keeper's forearm",
         keeper,
         BodyPaths::ARM_PART_R,
         "forearm.R",
         {0, -0.1f, 0.1f},
         KitLayout::inset(KitLayout::SLEEVE),
         -1},
        {"outer thigh",
         player,
         BodyPaths::LEG_PART_L,
         "thigh.L",
         {-0.2f, -0.08f, 0},
         KitLayout::inset(KitLayout::LEG_SHORTS),
         0.75f},
        {"inner thigh",
         player,
         BodyPaths::LEG_PART_R,
         "thigh.R",
         {-0.2f, -0.08f, 0},
         KitLayout::inset(KitLayout::LEG_SHORTS),
         0.25f},
        {"knee", player, BodyPaths::LEG_PART_R, "shin.R", {0, 0, 0.1f}, skin, -1},
        {"shin",
         player,
         BodyPaths::LEG_PART_R,
         "shin.R",
         {0, -0.2f, 0.1f},
         KitLayout::inset(KitLayout::SOCK),
         -1},
        {"hand", player, BodyPaths::HAND_PART_L, "hand.L", {0, -0.08f, 0.1f}, skin, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const engine::Mesh& mesh = partMesh(r.body, r.part);
        const std::size_t i = nearest(mesh, joint(r.body, r.bone) + r.offset);
        const Vector2 uv = mesh.uv()[i];
        EXPECT_GE(uv.x, r.place.xMin() - 1e-5f);
        EXPECT_LE(uv.x, r.place.xMax() + 1e-5f);
        EXPECT_GE(uv.y, r.place.yMin() - 1e-5f);
        EXPECT_LE(uv.y, r.place.yMax() + 1e-5f);
        EXPECT_EQ(mesh.colors()[i].a, r.place.width > 0 ? 1.0f : 0.0f) << "cloth, or skin";
        if (r.u >= 0) {
            EXPECT_NEAR((uv.x - r.place.x) / r.place.width, r.u, 0.04f);
        }
    }
}

// A joint bends the surface round it: vertices at the joint follow both bones about evenly, those well away
// one bone alone.
TEST(BodyShapes, JointsBlendTheirTwoBonesAndLimbsFollowOne) {
    engine::World world;
    engine::GameObject* player = buildPlayerBody(world);
    struct Row {
        const char* part;
        const char* joint;  // the lower bone, whose joint it is
        const char* upper;
        float away;        // a height from the joint where one bone alone leads
        const char* lead;  // that bone
    };
    const Row rows[] = {{BodyPaths::LEG_PART_R, "shin.R", "thigh.R", 0.2f, "thigh.R"},
                        {BodyPaths::LEG_PART_R, "shin.R", "thigh.R", -0.17f, "shin.R"},
                        {BodyPaths::ARM_PART_L, "forearm.L", "upperarm.L", 0.14f, "upperarm.L"},
                        {BodyPaths::ARM_PART_L, "forearm.L", "upperarm.L", -0.08f, "forearm.L"},
                        {BodyPaths::BODY_PART, "spine", "body.down", -0.15f, "body.down"},
                        {BodyPaths::BODY_PART, "chest", "spine", 0.12f, "chest"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.joint) + " " + std::to_string(r.away));
        const engine::SkinnedMeshRenderer& renderer = part(player, r.part);
        const engine::Mesh& mesh = *renderer.sharedMesh;
        auto name = [&](std::uint16_t b) { return renderer.bones[b]->gameObject()->name(); };
        const Vector3 at = joint(player, r.joint);
        int blended = 0, single = 0;
        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            const Vector3 p = mesh.vertices()[i];
            if ((Vector3{p.x, at.y, p.z} - at).magnitude() > 0.25f) continue;  // round this limb
            const engine::Mesh::SecondBone second = mesh.secondBones()[i];
            if (std::fabs(p.y - at.y) < 0.015f) {
                ++blended;
                EXPECT_EQ(name(mesh.boneIndices()[i]), r.upper);
                EXPECT_EQ(name(second.index), r.joint);
                EXPECT_NEAR(second.weight, 0.5f, 0.2f);
            }
            if (std::fabs(p.y - (at.y + r.away)) < 0.03f) {
                ++single;
                EXPECT_EQ(name(mesh.boneIndices()[i]), r.lead);
                EXPECT_EQ(second.weight, 0.0f);
            }
        }
        EXPECT_GT(blended, 8);
        EXPECT_GT(single, 8);
    }
}

// No facet shows at the size of the menu figures: round the trunk and along the limbs neighbouring normals
// turn by little, and every triangle faces the way its normals do (the boot is drawn one-sided).
TEST(BodyShapes, SurfacesAreSmoothAndFaceOutward) {
    engine::World world;
    engine::GameObject* player = buildPlayerBody(world);
    for (const char* path : {BodyPaths::BODY_PART, BodyPaths::ARM_PART_L, BodyPaths::LEG_PART_R}) {
        SCOPED_TRACE(path);
        const engine::Mesh& mesh = partMesh(player, path);
        const auto& n = mesh.normals();
        const auto& tris = mesh.triangles(0);
        float worst = 0;
        for (std::size_t t = 0; t < tris.size(); t += 3)
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, degreesBetween(n[tris[t + k]], n[tris[t + (k + 1) % 3]]));
        EXPECT_LT(worst, 30.0f);
    }
    PartGeometry boot = bootShape();
    ASSERT_FALSE(boot.triangles.empty());
    for (std::size_t t = 0; t < boot.triangles.size(); t += 3) {
        const Vector3 a = boot.vertices[boot.triangles[t]], b = boot.vertices[boot.triangles[t + 1]],
                      c = boot.vertices[boot.triangles[t + 2]];
        const Vector3 normals = boot.normals[boot.triangles[t]] + boot.normals[boot.triangles[t + 1]] +
                                boot.normals[boot.triangles[t + 2]];
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), normals), 0) << "triangle " << t / 3;
    }
}

// A tube with a fold: normals are unit and outward on its sides, along its axis on the fold's band and at
// its rounded end; columns are spaced evenly round it, and every triangle faces the way of its normals.
TEST(BodyLoft, NormalsFollowTheSurfaceAndColumnsSpreadEvenly) {
    Loft tube(8, 0.0f, true);
    auto ring = [](float y, float r, bool crease) {
        LoftRing made;
        made.centre = {0, y, 0};
        made.halfWidth = made.frontDepth = made.backDepth = r;
        made.crease = crease;
        made.cloth.place = {0, 0, 1, 1};
        return made;
    };
    tube.add(ring(0, 1, false)).add(ring(1, 1, false)).add(ring(1, 1, true)).add(ring(1, 0.5f, false));
    tube.add(ring(1, 0.5f, true)).add(ring(2, 0.5f, false)).closeEnd(0.5f, 6);
    PartGeometry g;
    tube.appendTo(g);
    ASSERT_EQ(g.vertices.size(), (6u + 6u) * 9u);
    for (std::size_t i = 0; i < g.vertices.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = g.vertices[i], n = g.normals[i];
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        const std::size_t row = i / 9;
        if (row == 0 || row == 1 || row == 4) {
            EXPECT_TRUE(Vector3::Approximately(n, Vector3{p.x, 0, p.z}.normalized(), 1e-3f)) << "the sides";
        }
        if (row == 2 || row == 3) {
            EXPECT_TRUE(Vector3::Approximately(n, Vector3::up, 1e-3f)) << "the fold";
        }
        if (row == 11) {
            EXPECT_TRUE(Vector3::Approximately(n, Vector3::up, 1e-3f)) << "the end";
        }
        if (row == 0) {
            EXPECT_NEAR(g.uv[i].x, static_cast<float>(i % 9) / 8.0f, 1e-5f);
        }
    }
    // Columns a quarter turn apart from u = 0 at the front.
    EXPECT_TRUE(Vector3::Approximately(g.vertices[0], {0, 0, 1}, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(g.vertices[2], {1, 0, 0}, 1e-3f));
    for (std::size_t t = 0; t < g.triangles.size(); t += 3) {
        const Vector3 a = g.vertices[g.triangles[t]], b = g.vertices[g.triangles[t + 1]],
                      c = g.vertices[g.triangles[t + 2]];
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), g.normals[g.triangles[t]]), 0);
    }
}

}  // namespace
