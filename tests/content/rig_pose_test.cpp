/*
 * Poses the bodies' skeletons directly from their animation clips and measures where the bones end
 * up, with no animator or physics involved. A test first calls use() to load a set and build its
 * skeleton, then either poses that body and reads world positions, or samples two clips and
 * compares the poses bone by bone. The set, the body and the bone list belong together and are
 * replaced together by the next use(). Pose entries and bones share one index order, which pose()
 * relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/AnimationAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

// A skeleton of one of the bodies' animation sets posed by hand from its clips.
class RigPose : public ::testing::Test {
protected:
    // Has to run before the other helpers. Each call builds a new body in the same world, and
    // body_ and bones_ then refer to the newest one only.
    void use(const char* set) {
        set_ = engine::AnimationAssets::loadSet(set);
        ASSERT_TRUE(set_);
        body_ = world_.createObject("body");
        set_->skeleton().build(*body_->transform());
        bones_ = set_->skeleton().bind(*body_->transform());
    }
    const engine::AnimationClip& clip(const std::string& name) {
        const engine::AnimationClip* c = set_->findClip(name);
        EXPECT_TRUE(c) << name;
        // A missing clip is recorded as a failure, but a reference still has to be returned, so
        // the set's first clip stands in.
        return c ? *c : set_->clips().front();
    }
    engine::Pose sample(const std::string& name, float normalized) {
        // Sampling writes over the rest pose, so every bone has a defined value even where a clip
        // leaves it alone.
        engine::Pose pose = set_->skeleton().restPose();
        const engine::AnimationClip& c = clip(name);
        // The fraction is scaled by the clip's length: 0.5 of a two-second clip samples it at one
        // second.
        c.sampleClamped(normalized * c.length(), pose);
        return pose;
    }
    void pose(const std::string& name, float normalized) {
        engine::Pose p = sample(name, normalized);
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            // Clip values are relative to the parent bone, so they go in as local ones; at() then
            // reads the resulting world position.
            bones_[i]->setLocalPosition(p[i].position);
            bones_[i]->setLocalRotation(p[i].rotation);
        }
    }
    Vector3 at(const char* path) { return body_->transform()->find(path)->position(); }
    // Taking the lower sole lets the other foot lift in a stride while one still has to be on the
    // grass.
    float lowerSole() {
        return std::min(at("Armature/body.down/thigh.L/shin.L/foot.L/ShoesBottom").y,
                        at("Armature/body.down/thigh.R/shin.R/foot.R/ShoesBottom").y);
    }

    engine::World world_;
    std::shared_ptr<const engine::AnimationSet> set_;
    engine::GameObject* body_ = nullptr;
    std::vector<engine::Transform*> bones_;
};

// Standing clips keep a sole on the grass all through: no floating, no sinking.
TEST_F(RigPose, StandingAndRunningKeepAFootOnTheGround) {
    struct Row {
        const char* set;
        const char* clip;
    };
    const Row rows[] = {{"anim/player_body", "Stand"},         {"anim/player_body", "Idle"},
                        {"anim/player_body", "Stand2"},        {"anim/player_body", "DefenceStand"},
                        {"anim/player_body", "WaitBall"},      {"anim/player_body", "FreeKickStand"},
                        {"anim/player_body", "Wall1"},         {"anim/player_body", "Walk"},
                        {"anim/player_body", "DefenceWalk"},   {"anim/keeper_body", "Stand"},
                        {"anim/keeper_body", "IdleForKeeper"}, {"anim/keeper_body", "ShuffleLeft"}};
    for (const Row& r : rows) {
        use(r.set);
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
            pose(r.clip, t);
            // The tolerance works both ways: 4 cm above the ground counts as floating, 4 cm below
            // as sinking.
            EXPECT_NEAR(lowerSole(), 0, 0.04f) << r.clip << " at " << t;
        }
    }
}

// The "_L" clips are the "_R" ones seen in a mirror: sides swapped, sideways offsets and turns negated.
TEST_F(RigPose, LeftClipsMirrorTheRightOnes) {
    use("anim/player_body");
    const engine::Skeleton& s = set_->skeleton();
    int pairs = 0;
    for (const engine::AnimationClip& left : set_->clips()) {
        const std::string& name = left.name();
        // The length check comes first because size() - 2 would wrap around for a name shorter
        // than two characters.
        if (name.size() < 3 || name.substr(name.size() - 2) != "_L") continue;
        // A left clip without a right partner is passed over and not counted.
        if (!set_->findClip(name.substr(0, name.size() - 2) + "_R")) continue;
        ++pairs;
        std::string right = name.substr(0, name.size() - 2) + "_R";
        for (float t : {0.0f, 0.3f, 0.7f}) {
            engine::Pose l = sample(name, t), r = sample(right, t);
            for (int i = 0; i < s.boneCount(); ++i) {
                std::string bone = s.bones()[static_cast<std::size_t>(i)].name;
                std::string other = bone;
                // "thigh.L" is compared with "thigh.R", and a bone without a side suffix with
                // itself. Both checks read bone, not other, so the second can't undo the first
                // swap.
                if (bone.ends_with(".L")) other.replace(bone.size() - 1, 1, "R");
                if (bone.ends_with(".R")) other.replace(bone.size() - 1, 1, "L");
                const engine::BonePose& a = l[static_cast<std::size_t>(i)];
                const engine::BonePose& b = r[static_cast<std::size_t>(s.indexOf(other))];
                // A mirror across the plane x = 0 keeps a rotation's x and w and negates y and z.
                // Positions negate x alone, so (0.1, 0.9, 0) matches (-0.1, 0.9, 0).
                engine::Quaternion m{b.rotation.x, -b.rotation.y, -b.rotation.z, b.rotation.w};
                ASSERT_TRUE(engine::Quaternion::Approximately(a.rotation, m, 0.1f)) << name << " " << bone;
                ASSERT_TRUE(
                    Vector3::Approximately({-a.position.x, a.position.y, a.position.z}, b.position, 1e-4f))
                    << name << " " << bone;
            }
        }
    }
    // Keeps the test from passing on few or no pairs if the clip names change.
    EXPECT_GT(pairs, 40);
}

// The keeper's saves go to his left (the game mirrors the model for the right): the flying dives reach
// up along the body, the close saves end a step to his left, the get-ups from beside his feet.
TEST_F(RigPose, KeeperSavesGoToHisLeft) {
    use("anim/keeper_body");
    const char* handL = "Armature/body.down/spine/chest/shoulder.L/upperarm.L/forearm.L/hand.L/handL";
    const char* head = "Armature/body.down/spine/chest/neck/head";
    for (const char* fly : {"SaveLowFly", "SaveMiddleFly", "SaveHighFly", "SaveTopFly"}) {
        // Read at the clip's end, where the flight is at full stretch. Negative x is his left.
        pose(fly, 1);
        EXPECT_GT(at(handL).y, at(head).y) << fly;
        EXPECT_LT(at(handL).x, 0) << fly;
    }
    for (const char* save : {"SaveCloseLow", "SaveCloseMiddle", "SaveCloseHigh", "KeeperTooLateLow"}) {
        pose(save, 0.3f);
        EXPECT_LT(at("Armature/body.down").x, -0.4f) << save;
        pose(save, 1);
        // The root itself has to have moved, with the hips back within 5 cm of it sideways.
        EXPECT_LT(at("Armature").x, -0.1f) << save << " ends where he got up";
        EXPECT_NEAR(at("Armature/body.down").x, at("Armature").x, 0.05f) << save;
    }
    // The first frame has him still lying down: hips below 0.3 and more than 0.6 out to his left.
    pose("SaveLowGetUp", 0);
    EXPECT_LT(at("Armature/body.down").x, -0.6f);
    EXPECT_LT(at("Armature/body.down").y, 0.3f);
}

}  // namespace
