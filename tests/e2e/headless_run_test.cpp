#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

int runGame(const std::string& args) {
    std::string cmd = std::string(K4R_BINARY_DIR) + "/src/app/striker " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, SixHundredFramesExitCleanly) {
    EXPECT_EQ(runGame("--headless --frames 600"), 0);
}

TEST(HeadlessRun, BadFlagsAreRefused) {
    EXPECT_EQ(runGame("--headless --frames many"), 2);
    EXPECT_EQ(runGame("--bogus"), 2);
    EXPECT_EQ(runGame("--headless --screen 10"), 2);
}

}  // namespace
