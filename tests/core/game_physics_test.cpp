/*
 * Checks the game's physics setup from two sides: which layers collide, and whether the rules'
 * queries find the goal's volumes in a real physics world. The fixture applies the setup before
 * each test, and an ASSERT stops the test if that fails. The first case only reads the collision
 * table; the second builds the goal from its template and asks MatchHelper and PhysicsSeam about
 * it.
 */
#include <gtest/gtest.h>

#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "content/Templates.h"
#include "core/GamePhysics.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/PhysicsSeam.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

class GamePhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GamePhysics::setUp()); }

    static bool collide(const char* a, const char* b) {
        // The engine stores which pairs are ignored, so the answer is turned round. It takes layer
        // numbers, and that is what getLayerMask returns; maskOf serves the ray queries below.
        return !engine::Physics::GetIgnoreLayerCollision(Layers::getLayerMask(a), Layers::getLayerMask(b));
    }
};

TEST_F(GamePhysicsTest, LayersCollideAsTheGameNeeds) {
    struct Pair {
        const char* a;
        const char* b;
        bool collide;
    };
    const Pair pairs[] = {
        {Layers::BALL, Layers::GROUND, true},
        {Layers::BALL, "Default", true},  // posts, nets, boards
        {Layers::BALL, Layers::KEEPER, true},
        {Layers::BALL, Layers::ENEMEY, true},
        {Layers::BALL, Layers::GOAL_TRIGGER, true},
        {Layers::BALL, Layers::BOUNDARY, true},
        {Layers::BALL, Layers::BALL_TRIGGER, true},
        {Layers::ONLY_COLLIDE_GROUND, Layers::GROUND, true},
        {Layers::ONLY_COLLIDE_GROUND, "Default", false},  // a held ball passes the frame
        {Layers::ONLY_COLLIDE_GROUND, Layers::BOUNDARY, false},
        {Layers::ONLY_COLLIDE_GROUND, Layers::ENEMEY, false},
        {Layers::ONLY_COLLIDE_BALL, Layers::BALL, true},
        {Layers::ONLY_COLLIDE_BALL, Layers::GROUND, false},
        {Layers::ONLY_COLLIDE_GROUND_AND_BALL, Layers::GROUND, true},
        {Layers::ONLY_COLLIDE_GROUND_AND_BALL, Layers::ENEMEY, false},
        {Layers::ENEMEY, Layers::FRIEND, false},  // the AI keeps players apart
        {Layers::KEEPER, Layers::ENEMEY, false},
        {Layers::FRIEND, Layers::GROUND, true},
        {Layers::POST_TRIGGER, Layers::BALL, false},  // query volumes only
        {Layers::DOOR_DANGER_TRIGGER, Layers::BALL, false},
        {Layers::INTERACT_2D, Layers::BALL, false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(collide(p.a, p.b), p.collide) << p.a << " / " << p.b;
    // The number itself is fixed, not just the pairs.
    EXPECT_EQ(Layers::getLayerMask(Layers::BALL), 9);
}

TEST_F(GamePhysicsTest, RulesQueryTheGoalsVolumesThroughTheWorld) {
    engine::World world;
    world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
    // Templates must be registered before one can be instantiated by name, and a frame runs before
    // the first query.
    registerTemplates(world);
    world.instantiate(kDoorTemplate);
    world.step();
    engine::Transform* ball = world.createObject("ball")->transform();
    ball->setPosition({1, BallTemplate::radius, 20});
    // Heading for the goal mouth, and just wide of it.
    EXPECT_TRUE(MatchHelper::isBallInDangerTrigger(*ball, {0, 0, 1}, 35));
    // From z = 20 a reach of 15 m ends at z = 35, short of the line at z = 40; 35 m goes past it.
    EXPECT_FALSE(MatchHelper::isBallInDangerTrigger(*ball, {0, 0, 1}, 15));
    // Over the 20 m to the line this heading drifts 0.4 * 20 = 8 m, to x = 9, well outside the
    // posts.
    EXPECT_FALSE(MatchHelper::isBallInDangerTrigger(*ball, {0.4f, 0, 1}, 35));
    // The keeper's look along the line finds the posts.
    engine::Ray alongTheLine({0, 0.5f, 40}, {1, 0, 0});
    EXPECT_TRUE(PhysicsSeam::raycast(alongTheLine, 4, Layers::maskOf(Layers::POST_TRIGGER)));
    // Together the two lengths place the post's volume between 3 and 4 m from the middle of the
    // goal.
    EXPECT_FALSE(PhysicsSeam::raycast(alongTheLine, 3, Layers::maskOf(Layers::POST_TRIGGER)));
}

}  // namespace
