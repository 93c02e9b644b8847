/*
 * Checks that an animation set survives encoding to a binary cache and decoding again, and that a
 * cache which does not fit is refused. The first test compares a parsed set with its decoded copy,
 * the second feeds the decoder mismatched, cut and damaged bytes, and the last runs the asset
 * loader against a good and a broken cache directory. The loader keeps its sets, its cache
 * directory and the log listener in process-wide state, so the order of clearing, redirecting and
 * restoring matters in that last test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationSetCache.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

using engine::AnimationClip;
using engine::AnimationSet;
using engine::AnimationSetCache;

namespace {

const char* const kSets[] = {"anim/player_body", "anim/keeper_body", "anim/test_body"};

std::string xmlOf(const char* path) {
    // A file that cannot be loaded gives an empty string here, so the caller has to assert on what
    // it parses from it.
    return engine::Assets::loadText(path).value_or("");
}

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // The comparison is bit for bit: 0.0 and -0.0 count as different, while a NaN equals its own
    // copy. The empty check keeps memcmp from getting the null pointer that an empty vector's
    // data() may return.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

::testing::AssertionResult sameClip(const AnimationClip& a, const AnimationClip& b) {
    const AnimationClip::Keys& ka = a.keys();
    const AnimationClip::Keys& kb = b.keys();
    // Floats are compared exactly, with no tolerance, because a cache has to give back the parsed
    // values and not ones close to them.
    if (a.name() != b.name() || a.length() != b.length() || a.loop() != b.loop())
        return ::testing::AssertionFailure() << a.name() << ": name, length or loop";
    if (a.events().size() != b.events().size())
        return ::testing::AssertionFailure() << a.name() << ": events";
    for (std::size_t i = 0; i < a.events().size(); ++i) {
        if (a.events()[i].time != b.events()[i].time || a.events()[i].name != b.events()[i].name)
            return ::testing::AssertionFailure() << a.name() << ": event " << i;
    }
    // Channels are merely counted here. The loop below compares them field by field, and this size
    // check is what keeps its index into kb.channels in range.
    if (!sameBytes(ka.times, kb.times) || !sameBytes(ka.eases, kb.eases) ||
        !sameBytes(ka.timelines, kb.timelines) || !sameBytes(ka.positions, kb.positions) ||
        !sameBytes(ka.rotations, kb.rotations) || ka.channels.size() != kb.channels.size())
        return ::testing::AssertionFailure() << a.name() << ": keys";
    for (std::size_t i = 0; i < ka.channels.size(); ++i) {
        const engine::AnimationChannel& x = ka.channels[i];
        const engine::AnimationChannel& y = kb.channels[i];
        if (x.bone != y.bone || x.rotation != y.rotation || x.timeline != y.timeline || x.first != y.first)
            return ::testing::AssertionFailure() << a.name() << ": channel " << i;
    }
    return ::testing::AssertionSuccess();
}

// The set from the cache is the set from the XML: skeleton, clips, events and every key.
TEST(AnimationSetCache, EveryCommittedSetComesBackWhole) {
    for (const char* path : kSets) {
        SCOPED_TRACE(path);
        std::string xml = xmlOf(path);
        auto parsed = AnimationSet::parse(xml, path);
        ASSERT_TRUE(parsed);
        // The XML text goes into both calls: encode ties the bytes to it and decode refuses them
        // for any different text. Passing the same string leaves the content as the thing under
        // test.
        auto back = AnimationSetCache::decode(AnimationSetCache::encode(*parsed, xml), xml, path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->path(), path);
        const engine::Skeleton& s = parsed->skeleton();
        const engine::Skeleton& t = back->skeleton();
        EXPECT_EQ(t.rootPath(), s.rootPath());
        // A fatal assertion, since the loop below indexes both skeletons up to the count of the
        // parsed one.
        ASSERT_EQ(t.boneCount(), s.boneCount());
        for (int i = 0; i < s.boneCount(); ++i) {
            EXPECT_EQ(t.bonePath(i), s.bonePath(i));
            EXPECT_EQ(t.restPose()[i].position, s.restPose()[i].position);
            EXPECT_EQ(t.restPose()[i].rotation, s.restPose()[i].rotation);
        }
        ASSERT_EQ(t.markers().size(), s.markers().size());
        for (std::size_t i = 0; i < s.markers().size(); ++i)
            EXPECT_EQ(t.markerPath(t.markers()[i]), s.markerPath(s.markers()[i]));
        ASSERT_EQ(back->clips().size(), parsed->clips().size());
        for (std::size_t i = 0; i < parsed->clips().size(); ++i)
            EXPECT_TRUE(sameClip(back->clips()[i], parsed->clips()[i]));
    }
}

// A cache of other text, cut short, of another format or naming what the skeleton does not have is
// refused whole; random damage never takes the reader outside the file.
TEST(AnimationSetCache, AnyOtherOrDamagedFileIsRefused) {
    std::string xml = xmlOf("anim/test_body");
    auto set = AnimationSet::parse(xml, "anim/test_body");
    ASSERT_TRUE(set);
    std::string good = AnimationSetCache::encode(*set, xml);
    // Shows that the untouched bytes decode, so the refusals below come from the change made in
    // each step.
    ASSERT_TRUE(AnimationSetCache::decode(good, xml, "anim/test_body"));

    std::string edited = xml;
    // Turns 0.95 into 1.95, which keeps the text the same length, so a check on length alone would
    // miss it. The file has to contain 0.95, or find returns npos and the index is out of range.
    edited[edited.find("0.95")] = '1';
    EXPECT_FALSE(AnimationSetCache::decode(good, edited, "anim/test_body")) << "made from other text";
    EXPECT_FALSE(AnimationSetCache::decode(good, xml + " ", "anim/test_body")) << "made from shorter text";
    // Tries each proper prefix, from the empty one to the one lacking just the last byte.
    for (std::size_t n = 0; n < good.size(); ++n)
        ASSERT_FALSE(AnimationSetCache::decode(std::string_view(good).substr(0, n), xml, "t"))
            << "cut at " << n;
    EXPECT_FALSE(AnimationSetCache::decode(good + '\0', xml, "t")) << "bytes after the end";
    std::string version = good;
    // Flipping a bit is certain to change the byte whatever it held, which writing a fixed value
    // would not be.
    version[8] ^= 1;
    EXPECT_FALSE(AnimationSetCache::decode(version, xml, "t")) << "another version";

    // Clips made in code may hold what no file may: a bone the skeleton lacks, a key outside the clip.
    const engine::Skeleton& skeleton = set->skeleton();
    // Bone indices run from 0 to boneCount() - 1, so the first row names the first index past the
    // end. The second row puts a key at time 2 in a clip that is 1 long.
    const engine::BoneTrack outside[] = {
        {skeleton.boneCount(), {{0, {0, 0, 0}}}, {}},
        {0, {{2, {0, 0, 0}}}, {}},
    };
    for (const engine::BoneTrack& track : outside) {
        AnimationSet bad("anim/bad", skeleton, {AnimationClip("c", 1, false, {track}, {})});
        // Encoding does not reject the bad track, and the text matches, so the refusal has to come
        // from decode looking at the track itself.
        EXPECT_FALSE(AnimationSetCache::decode(AnimationSetCache::encode(bad, xml), xml, "anim/bad"));
    }

    // The fixed seed repeats the same damage on every run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(11);
    // Both bounds are inclusive. Starting after the header lets the damage reach the decoder's
    // content checks and not just its header checks.
    std::uniform_int_distribution<std::size_t> at(AnimationSetCache::kHeaderSize, good.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string damaged = good;
        for (int k = 0; k < 3; ++k)
            damaged[at(random)] = static_cast<char>(byte(random));
        auto read = AnimationSetCache::decode(damaged, xml, "t");
        if (!read) ++refused;
    }
    // A random write can repeat the old byte or alter a value that is still acceptable, so some
    // damaged copies may decode. The test asks for at least one refusal and otherwise relies on
    // the reads staying in bounds.
    EXPECT_GT(refused, 0);
}

std::filesystem::path tempDir() {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("anim_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "anim");
    return dir;
}

// Loads every set afresh and reports whether any came from the XML instead of the cache.
bool anyReadFromXml() {
    bool fromXml = false;
    // The listener writes to a local variable by reference, so the old one must be back in place
    // before this function returns.
    auto old = engine::Log::setListener([&](engine::LogLevel, std::string_view text) {
        if (text.find("reading the XML") != std::string_view::npos) fromXml = true;
    });
    // Sets already in memory would load without touching a file and log nothing, which would look
    // like a cache hit.
    engine::AnimationAssets::clearCache();
    for (const char* path : kSets)
        EXPECT_TRUE(engine::AnimationAssets::loadSet(path)) << path;
    engine::Log::setListener(old);
    return fromXml;
}

// The build bakes a current cache of every set; with a broken one the XML still gives the same set.
TEST(AnimationSetCache, AssetsReadTheBuildsCacheAndFallBackToTheXml) {
    ASSERT_FALSE(engine::AnimationAssets::cacheDir().empty());
    EXPECT_FALSE(anyReadFromXml()) << "every set from the cache " << engine::AnimationAssets::cacheDir();

    std::string dir = engine::AnimationAssets::cacheDir();
    auto broken = tempDir();
    // Each file gets these eight bytes and nothing more, so it exists and opens but holds no set.
    for (const char* path : kSets)
        std::ofstream(broken / AnimationSetCache::fileFor(path), std::ios::binary) << "K4RANIMS";
    engine::AnimationAssets::setCacheDir(broken.string());
    EXPECT_TRUE(anyReadFromXml());
    auto fromXml = engine::AnimationAssets::loadSet("anim/test_body");
    // The build's directory is put back before the assertions below, so a fatal one cannot leave
    // later tests with the broken directory.
    engine::AnimationAssets::setCacheDir(dir);
    // Without this the second load could return the set already in memory, and the comparison
    // would be of one object with itself.
    engine::AnimationAssets::clearCache();
    auto fromCache = engine::AnimationAssets::loadSet("anim/test_body");
    ASSERT_TRUE(fromXml && fromCache);
    ASSERT_EQ(fromXml->clips().size(), fromCache->clips().size());
    for (std::size_t i = 0; i < fromXml->clips().size(); ++i)
        EXPECT_TRUE(sameClip(fromXml->clips()[i], fromCache->clips()[i]));
    std::filesystem::remove_all(broken);
}

}  // namespace
