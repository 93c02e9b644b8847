/*
 * Checks the layer rules behind collision filtering: names map to numbers and back, names combine
 * into bit masks, and pairs of layers can be set to ignore each other. Names and pairs are set
 * through static Physics calls, so the two tests that change them call Physics::resetSettings at
 * the end and check that the change is gone.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"

using namespace engine;

namespace {

struct Layers : ::testing::Test {};

TEST_F(Layers, DefaultNamesAndLookups) {
    struct Case {
        const char* name;
        int layer;
    };
    for (Case c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2}, Case{"Water", 4},
                   Case{"UI", 5}, Case{"ground", -1}, Case{"", -1}, Case{"default", -1}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        // The -1 of an unknown name has no way back, so only real layers are looked up in reverse.
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(Layers, NamedAtStartUpAndMasksSkipUnknownNames) {
    Physics::setLayerName(8, "ground");
    Physics::setLayerName(31, "TouchBallPanel");
    // Layer 40 is outside 0 to 31, so the name is not stored.
    Physics::setLayerName(40, "nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("TouchBallPanel"), 31);
    EXPECT_EQ(LayerMask::NameToLayer("nowhere"), -1);
    // "nope" adds no bit: 256 | 32 = 288.
    EXPECT_EQ(LayerMask::GetMask({"ground", "UI", "nope"}), (1 << 8) | (1 << 5));
    // Layer 31 is the sign bit of an int, so the comparison is made unsigned.
    EXPECT_EQ(static_cast<unsigned>(LayerMask::GetMask({"TouchBallPanel"})), 1u << 31);
    LayerMask mask = LayerMask::GetMask({"ground"});
    EXPECT_EQ(static_cast<int>(mask), 1 << 8);
    Physics::resetSettings();
    EXPECT_EQ(LayerMask::NameToLayer("ground"), -1);
}

TEST_F(Layers, CollisionMatrixIsSymmetric) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    // Clearing with the pair swapped must clear both directions.
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(3, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 3));
    Physics::IgnoreLayerCollision(3, 99);  // out of range: nothing
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 99));
    Physics::resetSettings();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
}

}  // namespace
