/*
 * Runs three small components frame by frame and fixes when and how they act: one removes bones,
 * one fires random animation triggers and one keeps an object beside a model. The player bodies
 * and the frame stepping come from PlayerBodyTest. Each component spends its first frame starting,
 * which the frame counts allow for.
 */
#include <gtest/gtest.h>

#include "PlayerBodyFixture.h"
#include "core/AlignWithModel.h"
#include "core/AniTriggerForPlayerModel.h"
#include "core/OptimizeArmature.h"

using engine::Vector3;

namespace {

class ModelHelpersTest : public PlayerBodyTest {};

TEST_F(ModelHelpersTest, UselessBonesGoOneAFrameAfterAFrameThenTheComponent) {
    Body b = makePlayer("p");
    engine::Ref<engine::GameObject> handL =
        b.animator->bone(controller->skeleton().indexOf("hand.L"))->gameObject();
    engine::Ref<engine::GameObject> handR =
        b.animator->bone(controller->skeleton().indexOf("hand.R"))->gameObject();
    auto* optimize = b.root->addComponent<OptimizeArmature>();
    // By frame: the first only waits, hand.L goes in the second, the empty entry uses up the
    // third, hand.R goes in the fourth and the component itself in the fifth.
    optimize->uselessObjects = {handL, nullptr, handR};
    engine::Ref<OptimizeArmature> alive(optimize);
    steps(1);  // started, waits a frame
    EXPECT_TRUE(handL && handR);
    steps(1);
    EXPECT_FALSE(handL);
    EXPECT_TRUE(handR);
    steps(2);  // the missing entry still takes its frame
    EXPECT_FALSE(handR);
    EXPECT_TRUE(alive);
    steps(1);
    EXPECT_FALSE(alive);
}

TEST_F(ModelHelpersTest, MenuModelFiresARandomTriggerEachInterval) {
    Body b = makePlayer("menu");
    auto* fidget = b.root->addComponent<AniTriggerForPlayerModel>();
    fidget->interval = 0.5f;
    // A single name makes the random choice certain.
    fidget->triggerNames = {"Reset"};
    b.ani->play("Run");
    steps(31);  // started in the first frame: 0.5 s is not yet more than the interval
    EXPECT_EQ(b.animator->currentStateName(), "Run");
    steps(10);
    EXPECT_EQ(b.animator->currentStateName(), "Idle");  // the trigger's any-state transition

    fidget->triggerNames.clear();
    b.ani->play("Run");
    // Two seconds at 60 frames a second, or four intervals: with no names to choose from, Run must
    // simply go on.
    steps(120);
    EXPECT_EQ(b.animator->currentStateName(), "Run");
}

TEST_F(ModelHelpersTest, AlignedObjectFollowsTheModelSidewaysOnly) {
    Body b = makePlayer("p", {3, 0, 7});
    engine::GameObject* shadow = world.createObject("shadow");
    shadow->transform()->setPosition({0, 0.02f, -1});
    auto* align = shadow->addComponent<AlignWithModel>();
    align->target = b.root->transform();
    align->offset = {0.1f, 0.01f, 0.5f};
    steps(2);
    // Only x comes from the model: 3 + 0.1. The others are the object's own start plus the offset,
    // 0.02 + 0.01 and -1 + 0.5, so the model's z of 7 plays no part.
    EXPECT_TRUE(Vector3::Approximately(shadow->transform()->position(), {3.1f, 0.03f, -0.5f}, 1e-3f));
    b.root->transform()->setPosition({-2, 0, 7});
    steps(10);  // the offset is not added again every frame
    EXPECT_TRUE(Vector3::Approximately(shadow->transform()->position(), {-1.9f, 0.03f, -0.5f}, 1e-3f));
}

}  // namespace
