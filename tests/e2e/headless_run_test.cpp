/*
 * Starts the built game as a child process without a window and judges it from outside: by its
 * exit status, and in two tests also by the files it leaves in a data folder. Scratch names carry
 * the process id, so test processes running side by side do not share files.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "WindowRun.h"

namespace {

// The arguments reach the shell unquoted, so a path among them must hold no spaces.
int runGame(const std::string& args) {
    std::string cmd = testDataHome() + offlineNetwork() + std::string(K4R_BINARY_DIR) + "/src/app/striker " +
                      args + " >/dev/null 2>&1";
    // The result is a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
    // which WEXITSTATUS turns back into 2. An abnormal end gives -1, which matches neither
    // expected code.
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, SixHundredFramesExitCleanly) {
    EXPECT_EQ(runGame("--headless --frames 600"), 0);
}

// Exactly 2 is expected, so a crash does not pass for a refusal.
TEST(HeadlessRun, BadFlagsAreRefused) {
    EXPECT_EQ(runGame("--headless --frames many"), 2);
    EXPECT_EQ(runGame("--bogus"), 2);
    EXPECT_EQ(runGame("--headless --screen 10"), 2);
    EXPECT_EQ(runGame("--headless --frames 1 --scene NoSuchScene"), 2);
    EXPECT_EQ(runGame("--headless --frames 1 --reload-after soon"), 2);
    EXPECT_EQ(runGame("--headless --frames 1 --input /nonexistent/input.txt"), 2);
    EXPECT_EQ(runGame("--headless --frames 1 --screenshot out.png"), 2);  // nothing is drawn headless
}

TEST(HeadlessRun, ScriptedInputAndEveryScenePlay) {
    std::string file =
        std::filesystem::temp_directory_path() / ("input_" + std::to_string(::getpid()) + ".txt");
    // The last event falls on frame 20, inside the 30 frames run. The temporary stream closes at
    // the end of the statement, so the script is complete on disk before the game reads it.
    std::ofstream(file) << "5 press 960 540\n9 move 900 400\n12 release\n20 key Escape\n";
    EXPECT_EQ(runGame("--headless --frames 30 --input " + file), 0);
    // Reopening truncates the file, leaving the unknown verb as the only line.
    std::ofstream(file) << "5 squeeze 1 2\n";
    EXPECT_EQ(runGame("--headless --frames 30 --input " + file), 2);
    std::filesystem::remove(file);
    EXPECT_EQ(runGame("--headless --frames 30 --scene Empty"), 0);
    EXPECT_EQ(runGame("--headless --frames 30 --scene PitchPreview --screen 1280x720"), 0);
    EXPECT_EQ(runGame("--headless --frames 300 --scene BallTest"), 0);
    EXPECT_EQ(runGame("--headless --frames 120 --scene KickBench --reload-after 60"), 0);
    EXPECT_EQ(runGame("--headless --frames 120 --scene ShootTest"), 0);
    // A kick from its level data to its end handler and the next kick's load.
    EXPECT_EQ(runGame("--headless --frames 700 --scene KickShot --reload-after 10"), 0);
}

// A headless run counts frames, not time, and the built-in replay is parsed on a worker: the run checks
// that the first start grades the machine and begins the first-run step; the step's whole course is the
// start router's test.
TEST(HeadlessRun, TheGameStartsAtTheRouterWhichLeadsAFirstRunToItsStep) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("first_run_" + std::to_string(::getpid()));
    // Only the parent is made; the data folder itself does not exist yet, as on a first run.
    std::filesystem::create_directories(dir);
    EXPECT_EQ(runGame("--headless --frames 10 --data-dir " + (dir / "data").string()), 0);
    std::ifstream in(dir / "data" / "analytics.log");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"event\":\"good_device\""), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRun, StartingRemovesWhatUnfinishedSavesLeft) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("data_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data / "leaguedata");
    std::ofstream(data / "leaguedata" / "NEW_DATA1") << "career";
    std::ofstream(data / "leaguedata" / "NEW_DATA1.tmp-1-1") << "half a career";
    EXPECT_EQ(runGame("--headless --frames 1 --data-dir " + data.string()), 0);
    // Both checks are needed: a start that emptied the whole folder would satisfy the second
    // alone.
    EXPECT_TRUE(std::filesystem::exists(data / "leaguedata" / "NEW_DATA1"));
    EXPECT_FALSE(std::filesystem::exists(data / "leaguedata" / "NEW_DATA1.tmp-1-1"));
    std::filesystem::remove_all(data);
}

}  // namespace
