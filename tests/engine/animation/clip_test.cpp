/*
 * Parses small animation sets from XML text and samples their clips straight into poses, with no
 * world or animator involved. One set serves the sampling tests: its first clip has keyframe
 * tracks for a single bone, its second has whole key poses with easing and a loop. Samples start
 * from the rest pose, so a bone that the clip leaves alone shows its rest value. The last test
 * feeds in faulty documents and checks that parsing yields nothing and logs both the path and the
 * reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LogCapture.h"
#include "engine/animation/AnimationSet.h"

using engine::AnimationSet;
using engine::Pose;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Bone "a" has keyframe tables; "b" rests at a yaw of 10 degrees and is only named by some poses.
constexpr const char* kSet = R"(<animationSet>
  <skeleton root="Armature">
    <bone name="a" pos="0 1 0"/>
    <bone name="b" parent="a" pos="0 0.5 0" euler="0 10 0"/>
  </skeleton>
  <clip name="Keys" length="2">
    <track bone="a">
      <key t="0" pos="0 1 0" euler="0 0 0"/>
      <key t="1" pos="2 1 0" euler="0 90 0"/>
      <key t="2" pos="2 1 4"/>
    </track>
    <event t="1" name="late"/>
    <event t="0.5" name="early"/>
  </clip>
  <clip name="Poses" length="1" loop="true">
    <pose t="0"><bone name="a" euler="0 0 0"/></pose>
    <pose t="0.5" ease="linear"><bone name="a" euler="0 90 0"/><bone name="b" euler="0 30 0"/></pose>
    <pose t="1"><bone name="a" euler="0 0 0"/></pose>
  </clip>
</animationSet>)";

std::shared_ptr<AnimationSet> load() {
    return AnimationSet::parse(kSet, "anim/sample");
}

// One angle is enough to compare rotations here because the sample data turns bones about y only.
float yaw(const Quaternion& q) {
    return q.eulerAngles().y;
}

struct KeySample {
    float time;
    Vector3 position;
    float yaw;
};

TEST(AnimationClip, KeyframeTablesAtAndBetweenKeys) {
    auto set = load();
    ASSERT_TRUE(set);
    const engine::AnimationClip* clip = set->findClip("Keys");
    ASSERT_TRUE(clip);
    // Between keys the values blend linearly: at 0.5, x is half way from 0 to 2 and the yaw half
    // way from 0 to 90. The key at 2 gives no rotation, so at 1.5 the position moves on to z = 2
    // while the yaw holds 90.
    const KeySample samples[] = {
        {0, {0, 1, 0}, 0},  {0.5f, {1, 1, 0}, 45},
        {1, {2, 1, 0}, 90}, {1.5f, {2, 1, 2}, 90},  // past the last rotation key it holds
        {3, {2, 1, 4}, 90},                         // beyond the end a clip that does not loop clamps
        {-1, {0, 1, 0}, 0},
    };
    for (const KeySample& s : samples) {
        // Each row needs a fresh rest pose: sample leaves untracked bones as they are, so values
        // from an earlier row could hide a fault.
        Pose pose = set->skeleton().restPose();
        clip->sample(s.time, pose);
        EXPECT_TRUE(Vector3::Approximately(pose[0].position, s.position, 1e-5f)) << "t=" << s.time;
        EXPECT_NEAR(yaw(pose[0].rotation), s.yaw, 1e-3f) << "t=" << s.time;
        EXPECT_NEAR(yaw(pose[1].rotation), 10, 1e-3f) << "untracked bone keeps its pose, t=" << s.time;
    }
}

TEST(AnimationClip, ParametricPosesEaseBetweenKeyPosesAndLoopWraps) {
    auto set = load();
    ASSERT_TRUE(set);
    const engine::AnimationClip* clip = set->findClip("Poses");
    ASSERT_TRUE(clip);
    // Time 0.125 is a quarter of the way to the pose at 0.5, which gives 90 * 0.1464, about 13.2
    // degrees. Bone b covers the same share of its way from 10 to 30 and reaches about 12.9.
    float q = 90 * (1 - std::cos(engine::Mathf::PI / 4)) / 2;  // sine in-out at a quarter of the way
    struct Row {
        float time;
        float yawA;
        float yawB;
    };
    // 1.25 and -0.75 both wrap to 0.25, so they must give the same angles as that row, also for a
    // time below zero.
    const Row rows[] = {
        {0, 0, 10},      {0.125f, q, 10 + 20 * q / 90},
        {0.25f, 45, 20}, {0.5f, 90, 30},
        {0.75f, 45, 20},  // linear out of the middle pose; b back to rest where the last pose leaves it out
        {1.25f, 45, 20}, {-0.75f, 45, 20},  // wrapped
    };
    for (const Row& r : rows) {
        Pose pose = set->skeleton().restPose();
        clip->sample(r.time, pose);
        EXPECT_NEAR(yaw(pose[0].rotation), r.yawA, 1e-2f) << "t=" << r.time;
        EXPECT_NEAR(yaw(pose[1].rotation), r.yawB, 1e-2f) << "t=" << r.time;
    }
}

TEST(AnimationClip, EventsAreSortedByTime) {
    auto set = load();
    ASSERT_TRUE(set);
    // The XML lists the event at 1 before the one at 0.5, so file order would fail here.
    const auto& events = set->findClip("Keys")->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "early");
    EXPECT_EQ(events[1].name, "late");
}

TEST(AnimationSetXml, BadDataIsRefusedWithThePathAndTheReason) {
    const std::string skeleton = R"(<skeleton><bone name="a"/><bone name="b" parent="a"/></skeleton>)";
    // Wraps a clip in a valid skeleton of bones a and b, so that only the clip can be the cause of
    // the refusal.
    auto doc = [&](const std::string& clip) {
        return "<animationSet>" + skeleton + clip + "</animationSet>";
    };
    struct Case {
        std::string xml;
        // A part of the message the error must contain, not its whole text.
        std::string reason;
    };
    const Case cases[] = {
        {"<animationSet><skeleton><bone name=\"b\" parent=\"a\"/></skeleton></animationSet>", "parent"},
        {doc(R"(<clip name="c" length="1"><track bone="z"><key t="0" pos="0 0 0"/></track></clip>)"),
         "unknown bone"},
        {doc(R"(<clip name="c" length="1"><track bone="a"><key t="0.5" pos="0 0 0"/><key t="0.2" pos="0 0 0"/></track></clip>)"),
         "not after"},
        {doc(R"(<clip name="c" length="1"><track bone="a"><key t="2" pos="0 0 0"/></track></clip>)"),
         "outside"},
        {doc(R"(<clip name="c"><track bone="a"><key t="0" pos="0 0 0"/></track></clip>)"), "length"},
        {doc(R"(<clip name="c" length="1"><track bone="a"><key t="0" pos="0 x 0"/></track></clip>)"),
         "3 numbers"},
        {doc(R"(<clip name="c" length="1"><track bone="a"><key t="0" pos="0 0 0"/></track><pose t="0"/></clip>)"),
         "tracks and poses"},
        {doc(R"(<clip name="c" length="1"><pose t="0" ease="wobbly"/></clip>)"), "unknown ease"},
        {"<animationSet><skeleton>", "bad XML"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying this one's
        // checks.
        LogCapture log;
        EXPECT_FALSE(AnimationSet::parse(c.xml, "anim/broken")) << c.xml;
        EXPECT_TRUE(log.mentions("anim/broken")) << c.xml;
        // The failure text is built with a test for an empty list, since errors[0] must not be
        // read when nothing was logged.
        EXPECT_TRUE(log.mentions(c.reason)) << c.xml << " -> " << (log.errors.empty() ? "" : log.errors[0]);
    }
}

}  // namespace
