/*
 * Checks the animation assets against what AnimRequirements lists for the player, keeper and menu
 * bodies. Controllers are loaded through AnimationAssets and handed to AnimRequirements::check,
 * whose complaints are read back from the captured log. A deliberately faulty controller shows
 * that the check does complain, and the last test runs the generator and compares its output with
 * the files in the source tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/AnimRequirements.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimatorController.h"
#include "support/LogCapture.h"

namespace {

// Uses EXPECT because gtest's fatal asserts need a void function; callers assert the pointer
// themselves before using it.
std::shared_ptr<const engine::AnimatorController> load(const AnimRequirements::Body& body) {
    auto c = engine::AnimationAssets::loadController(body.controller);
    EXPECT_TRUE(c) << body.controller;
    return c;
}

struct Named {
    const char* name;
    // A function pointer, so the body is fetched when the test runs and not during static
    // initialization.
    const AnimRequirements::Body& (*body)();
};
const Named kBodies[] = {{"player", &AnimRequirements::player},
                         {"keeper", &AnimRequirements::keeper},
                         {"menu", &AnimRequirements::menu}};

// Every state, parameter, loop flag, length and contact frame the code relies on, checked on load.
TEST(AnimAssets, EveryControllerHoldsWhatTheCodeUses) {
    for (const Named& n : kBodies) {
        SCOPED_TRACE(n.name);
        auto c = load(n.body());
        ASSERT_TRUE(c);
        LogCapture log;
        EXPECT_TRUE(AnimRequirements::check(*c, n.body()));
        // The streamed part is evaluated only on failure, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

// The strike contacts, state by state: the "contact" event sits on the frame the shot state waits for.
TEST(AnimAssets, StrikeContactsAreOnTheirFrames) {
    auto c = load(AnimRequirements::player());
    ASSERT_TRUE(c);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(AnimRequirements::player().contacts.empty());
    for (const AnimRequirements::Contact& rule : AnimRequirements::player().contacts) {
        // The clip is looked up by the state's name, so the two must match.
        const engine::AnimationClip* clip = c->clips().findClip(rule.state);
        ASSERT_TRUE(clip) << rule.state;
        ASSERT_EQ(clip->events().size(), 1u) << rule.state;
        EXPECT_EQ(clip->events()[0].name, "contact");
        // Event times are in seconds and frames run at 60 per second: frame 19 is about 0.3167 s.
        EXPECT_NEAR(clip->events()[0].time * 60, rule.frame, 1e-3) << rule.state;
        // More than 20 frames must follow the contact; a strike at frame 19 needs a clip longer
        // than 39 frames.
        EXPECT_GT(clip->length() * 60, rule.frame + 20) << rule.state << ": no follow-through";
    }
}

// The check reports what is wrong: a missing state, a parameter of another type, a strike off its frame.
TEST(AnimAssets, CheckNamesEachFault) {
    const char* xml = R"(<animatorController clips="anim/test_body">
        <parameter name="Speed" type="bool"/>
        <state name="Idle" clip="Idle"/>
        <state name="ShootStright_R" clip="ShootStright_R"/>
    </animatorController>)";
    auto c = engine::AnimatorController::parse(xml, "anim/broken", &engine::AnimationAssets::loadSet);
    ASSERT_TRUE(c);
    // Each entry clashes with the XML above: ShootStright_L and Reset are absent, Speed is a bool,
    // Idle is expected to play once, and the strike is asked for at frame 19 while the message
    // reports 24.
    AnimRequirements::Body body{"anim/broken",       {"Idle", "ShootStright_L"}, {"Speed"}, {}, {"Reset"},
                                {{"Idle", 0, 0, 0}}, {{"ShootStright_R", 19}}};
    LogCapture log;
    EXPECT_FALSE(AnimRequirements::check(*c, body));
    // Joined into one text so the faults may come in any order.
    std::string all;
    for (const std::string& e : log.errors)
        all += e + "\n";
    for (const char* fault : {"ShootStright_L", "Speed is not a float", "missing parameter Reset",
                              "Idle must play once", "ShootStright_R contact at 24"})
        EXPECT_NE(all.find(fault), std::string::npos) << fault << " in:\n" << all;
}

// Binary mode keeps the bytes as they are. A file that can't be opened reads as empty, hence the
// existence check before the comparison.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The committed files are what the generator writes from its tables, byte for byte.
TEST(AnimAssets, GeneratorReproducesTheCommittedFiles) {
    // The process id keeps test programs running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("animgen_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "anim");
    std::string cmd = std::string(K4R_BINARY_DIR) + "/tools/animgen " + dir.string() + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "anim")) {
        std::filesystem::path committed =
            std::filesystem::path(K4R_SOURCE_DIR) / "assets/anim" / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(committed)) << committed;
        // Compared inside EXPECT_TRUE so that a mismatch prints the file name and not both
        // contents.
        EXPECT_TRUE(read(entry.path()) == read(committed)) << entry.path().filename() << " differs";
        ++files;
    }
    // An empty output directory would otherwise pass; the number has to change whenever the
    // generator writes more or fewer files.
    EXPECT_EQ(files, 7);
    std::filesystem::remove_all(dir);
}

}  // namespace
