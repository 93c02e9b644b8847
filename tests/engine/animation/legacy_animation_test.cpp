// The clip player of plain objects: a hint that pulses plays a clip on a child, freezes at speed 0 and
// holds its pose while switched off.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

// The time one world step is expected to add, at 60 steps a second.
constexpr float kFrame = 1.0f / 60;

// Builds a hint object with a ring below it and a looping one-second clip on the hint. The clip
// finds the ring by its path relative to the hint, so the parent must be set for the track to
// reach it. Scale runs from 1 to 3 and z from 0 to -2, so at t seconds into the cycle a test
// expects 1 + 2t and -2t.
class LegacyAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = world.createObject("hint");
        child = world.createObject("ring");
        child->transform()->setParent(root->transform(), false);
        anim = root->addComponent<engine::LegacyAnimation>();
        engine::LegacyClip clip;
        clip.name = "pulse";
        clip.length = 1;
        clip.loop = true;
        engine::LegacyTrack track;
        track.path = "ring";
        track.scales = {{0, Vector3::one}, {1, Vector3::one * 3}};
        track.positions = {{0, Vector3::zero}, {1, {0, 0, -2}}};
        clip.tracks = {track};
        anim->addClip(clip);
    }
    float scale() const { return child->transform()->localScale().x; }

    engine::World world;
    engine::GameObject* root = nullptr;
    engine::GameObject* child = nullptr;
    engine::LegacyAnimation* anim = nullptr;
};

TEST_F(LegacyAnimationTest, PlaysFromTheStartAndWrapsALoopingClip) {
    ASSERT_TRUE(anim->play("pulse"));
    EXPECT_FLOAT_EQ(scale(), 1);  // the first pose at once
    // The pose at 0 was applied by play itself, so all 30 frames count: 0.5 s gives a scale of 2
    // and a z of -1.
    world.runFrames(30);
    EXPECT_NEAR(scale(), 1 + 2 * 30 * kFrame, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().z, -2 * 30 * kFrame, 1e-4);
    world.runFrames(36);  // 1.1 s in: wrapped to 0.1 s
    EXPECT_NEAR(scale(), 1 + 2 * 0.1f, 1e-3);
    EXPECT_EQ(anim->playingClip(), "pulse");
}

TEST_F(LegacyAnimationTest, SpeedZeroFreezesAndSwitchingOffHoldsThePose) {
    anim->play("pulse");
    world.runFrames(12);
    // Restarts the clip that is already 12 frames in; the frozen scale of 1 below depends on it.
    anim->play("pulse");
    anim->setSpeed(0);
    world.runFrames(20);
    EXPECT_FLOAT_EQ(scale(), 1);  // frozen on the first frame
    anim->setSpeed(1);
    world.runFrames(6);
    const float held = scale();
    EXPECT_NEAR(held, 1 + 2 * 6 * kFrame, 1e-4);
    // Switching off keeps the clip's time as well as the pose: 6 frames before and 6 after make
    // 0.2 s, a scale of 1.4.
    anim->setEnabled(false);
    world.runFrames(20);
    EXPECT_FLOAT_EQ(scale(), held);
    anim->setEnabled(true);
    world.runFrames(6);
    EXPECT_NEAR(scale(), 1 + 2 * 12 * kFrame, 1e-4);  // carries on from where it stopped
}

TEST_F(LegacyAnimationTest, AutomaticClipStartsWhenEnabledAndAnUnknownClipChangesNothing) {
    LogCapture log;
    EXPECT_FALSE(anim->play("nope"));
    EXPECT_TRUE(log.mentions("nope"));
    EXPECT_FALSE(anim->isPlaying());

    engine::GameObject* other = world.createObject("other");
    auto* late = other->addComponent<engine::LegacyAnimation>();
    late->addClip({"idle", 1, false, {}});
    late->playAutomatically = "idle";
    // Switched off before the first step, so the automatic clip has no chance to start until it is
    // enabled again.
    late->setEnabled(false);
    world.runFrames(3);
    EXPECT_FALSE(late->isPlaying());
    late->setEnabled(true);
    world.step();
    EXPECT_TRUE(late->isPlaying());
    // 70 frames are about 1.17 s, past the end of the one-second clip.
    world.runFrames(70);  // a clip that does not loop ends
    EXPECT_FALSE(late->isPlaying());
}

}  // namespace
