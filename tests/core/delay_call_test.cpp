/*
 * Tests one-off delayed callbacks. A positive delay lives on an object named "DelayCall" in the
 * current world, which counts scaled time frame by frame, calls back once and disappears. A delay
 * of zero or less calls back at once and creates no object.
 */
#include <gtest/gtest.h>

#include <any>

#include "core/DelayCall.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::World;

namespace {

TEST(DelayCallTest, NoDelayCallsBackBeforeReturningWithItsArgument) {
    World world;
    int got = 0;
    DelayCall::call([&](const std::any& p) { got = std::any_cast<int>(p); }, 0.0f, 5);
    EXPECT_EQ(got, 5);
    // A negative delay acts like zero: 5 + 2 = 7 before call returns.
    DelayCall::call([&](const std::any& p) { got += std::any_cast<int>(p); }, -1.0f, 2);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(world.find("DelayCall"), nullptr);
}

TEST(DelayCallTest, CallsBackOnceOnTheFirstFrameTheDelayHasPassed) {
    World world;
    world.step();
    float madeAt = engine::Time::time();
    int calls = 0;
    float calledAt = -1;
    DelayCall::call(
        [&] {
            ++calls;
            calledAt = engine::Time::time();
        },
        0.25f);
    EXPECT_NE(world.find("DelayCall"), nullptr);
    for (int i = 0; i < 60; ++i)
        world.step();
    EXPECT_EQ(calls, 1);
    EXPECT_GE(calledAt - madeAt, 0.25f - 1e-6f);
    // The call may come late by less than one frame, because the delay is only checked once per
    // frame.
    EXPECT_LT(calledAt - madeAt, 0.25f + 1.0f / 60.0f);
    EXPECT_EQ(world.find("DelayCall"), nullptr);
}

TEST(DelayCallTest, TimeScaleZeroHoldsThePendingCall) {
    World world;
    bool called = false;
    DelayCall::call([&] { called = true; }, 0.1f);
    engine::Time::setTimeScale(0);
    world.runFrames(100);
    EXPECT_FALSE(called);
    engine::Time::setTimeScale(1);
    // Ten frames of 1/60 s cover the 0.1 s delay, which needs about six.
    world.runFrames(10);
    EXPECT_TRUE(called);
}

TEST(DelayCallTest, ASceneLoadDropsThePendingCall) {
    World world;
    world.registerScene("KickScene", [](World&) {});
    bool called = false;
    DelayCall::call([&] { called = true; }, 0.1f);
    world.loadScene("KickScene");
    // Thirty frames are 0.5 s, so a surviving call would have fired long before.
    world.runFrames(30);
    EXPECT_FALSE(called);
    EXPECT_EQ(world.find("DelayCall"), nullptr);
}

}  // namespace
