/*
 * Compares what an animator puts on a body's bones with poses sampled straight from the
 * controller's clips. The controller supplies the skeleton, the clips and the flags for animated
 * channels, so one bone index fits a body, a pose and the flags alike. It has to be loaded before
 * the helpers are used, because they reach the skeleton and clips through it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

// A world with bodies of the test rig driven by the test player's controller, at 60 frames a second.
class BodyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        controller_ = engine::AnimationAssets::loadController("anim/test_player");
        // A failed load ends the set-up here, before makeBody dereferences the controller.
        ASSERT_TRUE(controller_);
        body_ = makeBody("body");
    }

    // Further bodies made by a test share the one controller, while each gets its own bones and
    // animator.
    engine::Animator* makeBody(const std::string& name) {
        engine::GameObject* go = world_.createObject(name);
        skeleton().build(*go->transform());
        auto* animator = go->addComponent<engine::Animator>();
        animator->setController(controller_);
        return animator;
    }

    const engine::Skeleton& skeleton() const { return controller_->skeleton(); }
    int boneIndex(std::string_view bone) const { return skeleton().indexOf(bone); }
    engine::Transform* bone(engine::Animator* a, std::string_view name) const {
        return a->bone(boneIndex(name));
    }
    // The name must belong to a clip of the controller, as the lookup's result is dereferenced
    // directly.
    const engine::AnimationClip& clip(std::string_view name) const {
        return *controller_->clips().findClip(name);
    }

    // The local pose a clip gives at a normalised time (looping clips wrap).
    engine::Pose clipPose(std::string_view name, double normalizedTime) const {
        // Starting from the rest pose gives every bone a defined value before the clip is sampled
        // over it.
        engine::Pose pose = skeleton().restPose();
        const engine::AnimationClip& c = clip(name);
        // Normalised time is scaled to seconds: 0.5 in a clip 2 seconds long samples at 1 second.
        c.sample(static_cast<float>(normalizedTime * c.length()), pose);
        return pose;
    }

    // Every animated channel of the body's bones matches pose.
    ::testing::AssertionResult showsPose(engine::Animator* a, const engine::Pose& pose,
                                         float degrees = 0.05f) const {
        for (int i = 0; i < skeleton().boneCount(); ++i) {
            engine::Transform* t = a->bone(i);
            const engine::BonePose& want = pose[static_cast<std::size_t>(i)];
            // The flags belong to the controller, not to one clip; a channel without its flag is
            // skipped, so it cannot fail the comparison.
            if (controller_->animatedRotations()[static_cast<std::size_t>(i)] &&
                !engine::Quaternion::Approximately(t->localRotation(), want.rotation, degrees))
                return ::testing::AssertionFailure() << "rotation of " << skeleton().bones()[i].name;
            if (controller_->animatedPositions()[static_cast<std::size_t>(i)] &&
                !engine::Vector3::Approximately(t->localPosition(), want.position, 1e-4f))
                return ::testing::AssertionFailure() << "position of " << skeleton().bones()[i].name;
        }
        return ::testing::AssertionSuccess();
    }

    static constexpr float kFrame = 1.0f / 60;

    engine::World world_;
    std::shared_ptr<const engine::AnimatorController> controller_;
    engine::Animator* body_ = nullptr;
};
