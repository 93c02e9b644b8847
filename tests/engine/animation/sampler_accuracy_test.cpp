// The clip sampler against the plain definition of a clip: a search for the keys around the time, the
// key's ease, a linear blend of positions and the exact double-precision slerp of rotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationSet.h"

using engine::AnimationClip;
using engine::AnimationKey;
using engine::Ease;
using engine::Pose;
using engine::Quaternion;
using engine::Vector3;

namespace {

template <class T, class Blend>
T reference(const std::vector<AnimationKey<T>>& keys, float time, Blend blend) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey<T>& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimationKey<T>& from = *(next - 1);
    float p = (time - from.time) / (next->time - from.time);
    return blend(from.value, next->value, engine::evaluateEase(from.ease, p));
}

Pose referencePose(const AnimationClip& clip, float time, Pose pose) {
    time = std::clamp(time, 0.0f, clip.length());
    for (const engine::BoneTrack& t : clip.tracks()) {
        engine::BonePose& bone = pose[static_cast<std::size_t>(t.bone)];
        if (!t.positions.empty()) bone.position = reference(t.positions, time, Vector3::LerpUnclamped);
        if (!t.rotations.empty()) bone.rotation = reference(t.rotations, time, Quaternion::SlerpUnclamped);
    }
    return pose;
}

struct Worst {
    float degrees = 0;
    float metres = 0;
};

// The largest differences between the sampler and the reference over a clip's channels at time.
void compare(const AnimationClip& clip, float time, const Pose& sampled, const Pose& rest, Worst& worst) {
    Pose want = referencePose(clip, time, rest);
    for (std::size_t i = 0; i < want.size(); ++i) {
        worst.degrees = std::max(worst.degrees, Quaternion::Angle(sampled[i].rotation, want[i].rotation));
        worst.metres = std::max(worst.metres, Vector3::Distance(sampled[i].position, want[i].position));
        float unit = Quaternion::Dot(sampled[i].rotation, sampled[i].rotation);
        ASSERT_NEAR(unit, 1, 1e-6f) << clip.name() << " bone " << i << " t=" << time;
    }
}

// Every clip of every body, played through at 240 samples a second (the search hints at work) and then
// at scattered times (the hints of the previous time pointing anywhere), plus every key time.
TEST(ClipSampler, EveryCommittedClipMatchesTheExactSlerp) {
    std::mt19937 random(7);
    for (const char* path : {"anim/player_body", "anim/keeper_body", "anim/test_body"}) {
        SCOPED_TRACE(path);
        auto set = engine::AnimationAssets::loadSet(path);
        ASSERT_TRUE(set);
        const Pose& rest = set->skeleton().restPose();
        Worst worst;
        for (const AnimationClip& clip : set->clips()) {
            std::vector<int> hints(static_cast<std::size_t>(clip.timelineCount()));
            std::vector<float> times;
            for (float t = -0.01f; t <= clip.length() + 0.01f; t += 1.0f / 240)
                times.push_back(t);
            std::uniform_real_distribution<float> anywhere(0, clip.length());
            for (int i = 0; i < 200; ++i)
                times.push_back(anywhere(random));
            for (const engine::BoneTrack& t : clip.tracks()) {
                for (const auto& k : t.rotations)
                    times.push_back(k.time);
            }
            for (float t : times) {
                Pose hinted = rest;
                clip.sampleClamped(t, hinted, hints);
                Pose plain = rest;
                clip.sampleClamped(t, plain);
                ASSERT_EQ(0, std::memcmp(hinted.data(), plain.data(), plain.size() * sizeof(plain[0])))
                    << clip.name() << " t=" << t << ": the hints change only where the search starts";
                compare(clip, t, hinted, rest, worst);
            }
        }
        EXPECT_LE(worst.degrees, AnimationClip::kNlerpErrorDegrees);
        EXPECT_LE(worst.metres, 1e-6f);
    }
}

// Two keys about one axis, sampled finely: the error of the cheap blend at the largest angle it takes,
// and the slerp beyond it and under curves that overshoot.
TEST(ClipSampler, ErrorBoundAtTheEdgeOfTheLinearBlend) {
    struct Case {
        const char* what;
        float degrees;
        Ease ease;
        float bound;
    };
    const Case cases[] = {
        {"largest linear blend", AnimationClip::kNlerpDegrees - 0.01f, Ease::Linear,
         AnimationClip::kNlerpErrorDegrees},
        {"eased linear blend", AnimationClip::kNlerpDegrees - 0.01f, Ease::InOutSine,
         AnimationClip::kNlerpErrorDegrees},
        {"just beyond: slerp", AnimationClip::kNlerpDegrees + 0.01f, Ease::Linear, 1e-3f},
        {"wide: slerp", 170, Ease::OutQuart, 1e-3f},
        {"overshooting: slerp", 15, Ease::InBack, 1e-3f},
        {"overshooting: slerp", 15, Ease::OutBack, 1e-3f},
        {"the same key twice", 0, Ease::OutBack, 1e-4f},
    };
    const Vector3 axis = Vector3{0.3f, 1, -0.2f}.normalized();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quaternion from = Quaternion::AngleAxis(25, Vector3::right);
        Quaternion to = Quaternion::AngleAxis(c.degrees, axis) * from;
        // The second key on the far side of the hypersphere: the same rotation, the short way round.
        engine::BoneTrack track{0, {}, {{0, from, c.ease}, {1, {-to.x, -to.y, -to.z, -to.w}, c.ease}}};
        AnimationClip clip("c", 1, false, {track}, {});
        float worst = 0;
        float seen = 0;
        for (int i = 0; i <= 1000; ++i) {
            float t = i / 1000.0f;
            Pose pose(1);
            clip.sampleClamped(t, pose);
            Quaternion want = Quaternion::SlerpUnclamped(from, to, engine::evaluateEase(c.ease, t));
            worst = std::max(worst, Quaternion::Angle(pose[0].rotation, want));
            seen = std::max(seen, Quaternion::Angle(pose[0].rotation, from));
        }
        EXPECT_LE(worst, c.bound);
        EXPECT_GE(seen, c.degrees * 0.99f) << "it turns the whole way";
    }
}

// Keys given unnormalised are normalised when the clip is made: held keys come out of unit length.
TEST(ClipSampler, KeysAreNormalisedAtLoad) {
    Quaternion q = Quaternion::AngleAxis(40, Vector3::up);
    engine::BoneTrack track{0, {}, {{0, {q.x * 3, q.y * 3, q.z * 3, q.w * 3}}, {1, q}}};
    AnimationClip clip("c", 1, false, {track}, {});
    Pose pose(1);
    clip.sampleClamped(0, pose);
    EXPECT_NEAR(Quaternion::Dot(pose[0].rotation, pose[0].rotation), 1, 1e-6f);
    EXPECT_LE(Quaternion::Angle(pose[0].rotation, q), 1e-3f);
}

}  // namespace
