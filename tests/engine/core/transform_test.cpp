/*
 * Checks the transform hierarchy: conversion between local and world space, lookup by path,
 * sibling order and the storing of rotations. Poses are set on a parent and read through a child,
 * or the other way round, so both directions of the conversion are covered. Results of matrix
 * arithmetic are compared with a tolerance, while the rotation round trip must be exact.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::World;

namespace {

void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, WorldAndLocalThroughARotatedScaledParent) {
    World world;
    GameObject* parent = world.createObject("p");
    GameObject* child = world.createObject("c");
    parent->transform()->setPosition({0, 0, 40});
    parent->transform()->setRotation(Quaternion::Euler(0, 90, 0));  // +z turns toward +x
    parent->transform()->setLocalScale({2, 2, 2});
    // With false the child keeps its local values and moves with the new parent; by default it
    // keeps its world pose.
    child->transform()->setParent(parent->transform(), false);
    child->transform()->setLocalPosition({0, 0, 1});
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent to (2,
    // 0, 40).
    expectNear(child->transform()->position(), {2, 0, 40});
    expectNear(child->transform()->forward(), {1, 0, 0});

    child->transform()->setPosition({0, 1, 40});
    // One unit above the parent in the world, halved by the parent's scale of 2; a turn about y
    // leaves it upright.
    expectNear(child->transform()->localPosition(), {0, 0.5f, 0});
    expectNear(parent->transform()->inverseTransformPoint({2, 0, 40}), {0, 0, 1});

    // Re-parenting with the world pose kept
    child->transform()->setParent(nullptr);
    expectNear(child->transform()->position(), {0, 1, 40});
    // Its local scale was 1 below a parent of scale 2, so leaving that parent has to turn it into
    // 2.
    expectNear(child->transform()->lossyScale(), {2, 2, 2});
}

// The world-to-local matrix is worked out when asked for: it follows every move of the transform and of
// its parents made since it was last read.
TEST(Transform, InverseFollowsMovesOfItselfAndItsParents) {
    World world;
    GameObject* root = world.createObject("root");
    engine::Transform* t = world.createObject("c")->transform();
    t->setParent(root->transform(), false);
    t->setLocalPosition({0, 0, 1});
    const Vector3 p{3, 1, 2};
    std::function<void()> moves[] = {
        [&] {
            root->transform()->setPosition({5, 0, 0});
        },
        [&] { root->transform()->setRotation(Quaternion::Euler(0, 90, 0)); },
        [&] {
            t->setLocalScale({2, 1, 1});
        },
    };
    for (auto& move : moves) {
        // Read before each move on purpose, so that an inverse remembered from this call would be
        // out of date after it. The moves add up: the local point goes from (3, 1, 1) to (-2, 1,
        // 1), (-2, 1, -3) and (-1, 1, -3).
        Vector3 before = t->inverseTransformPoint(p);
        move();
        Vector3 local = t->inverseTransformPoint(p);
        EXPECT_FALSE(Vector3::Approximately(local, before));
        expectNear(t->transformPoint(local), p);
        expectNear(t->worldToLocalMatrix().multiplyPoint3x4(p), local);
    }
}

TEST(Transform, FindByPathAndSiblingOrder) {
    World world;
    GameObject* root = world.createObject("root");
    GameObject* armature = world.createObject("Armature");
    GameObject* a = world.createObject("body.down");
    GameObject* b = world.createObject("spine");
    armature->transform()->setParent(root->transform());
    a->transform()->setParent(armature->transform());
    b->transform()->setParent(armature->transform());
    // Only the slash separates names; the dot is part of the child's name.
    EXPECT_EQ(root->transform()->find("Armature/body.down"), a->transform());
    EXPECT_EQ(root->transform()->find("Armature/none"), nullptr);
    EXPECT_EQ(root->transform()->find("Armature"), armature->transform());
    EXPECT_EQ(b->transform()->siblingIndex(), 1);
    // The order becomes spine, body.down, which pushes the former first child to index 1.
    b->transform()->setAsFirstSibling();
    EXPECT_EQ(armature->transform()->child(0), b->transform());
    EXPECT_EQ(a->transform()->siblingIndex(), 1);
    a->transform()->setSiblingIndex(0);
    EXPECT_EQ(armature->transform()->child(0), a->transform());
}

TEST(Transform, ParentingIntoOwnSubtreeIsRefused) {
    World world;
    GameObject* a = world.createObject("a");
    GameObject* b = world.createObject("b");
    b->transform()->setParent(a->transform());
    // Would make a loop of parents. The call leaves a as it was, a root.
    a->transform()->setParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

// A local rotation is normalised unless it is of unit length already; one read back and written again
// (the replay posing bones) is exactly the same.
TEST(Transform, LocalRotationIsNormalisedOnceAndRoundTripsExactly) {
    World world;
    engine::Transform* t = world.createObject("t")->transform();
    // Three times too long: (0, 1.8, 0, 2.4) has length 3 and is stored as (0, 0.6, 0, 0.8).
    t->setLocalRotation({0, 0.6f * 3, 0, 0.8f * 3});
    Quaternion once = t->localRotation();
    EXPECT_NEAR(Quaternion::Dot(once, once), 1, 1e-6f);
    EXPECT_TRUE(Quaternion::Approximately(once, {0, 0.6f, 0, 0.8f}));
    const Quaternion unit[] = {once, Quaternion::Euler(10, 20, 30),
                               Quaternion::Normalize({0.1f, 0.2f, 0.3f, 0.9f})};
    for (const Quaternion& q : unit) {
        t->setLocalRotation(q);
        // Compared without tolerance: normalising a unit rotation again could change its last
        // bits.
        EXPECT_EQ(t->localRotation(), q);
    }
    // Length zero cannot be normalised, so identity is stored instead.
    t->setLocalRotation({0, 0, 0, 0});
    EXPECT_EQ(t->localRotation(), Quaternion::identity);
}

}  // namespace
