// The player's shot in the game itself: the ShootTest scene run headless with scripted input. A first run
// finds where the magnified ball rests on the screen; a second one drags and taps four shots and reads
// from the log how each flew.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

struct BigBall {
    float x = 0, y = 0, radius = 0;
};

struct Shot {
    float tx = 0, ty = 0, side = 0, peak = 0;
};

class ShootTestScene : public ::testing::Test {
protected:
    // Runs the scene for `frames` frames with the input script; the log it wrote.
    std::string run(const std::string& script, int frames) {
        const std::string input = dir_.file("input.txt");
        const std::string log = dir_.file("game.log");
        std::filesystem::remove(log);
        std::ofstream(input) << script;
        const std::string cmd = std::string(K4R_BINARY_DIR) +
                                "/src/app/striker --headless --scene ShootTest" + " --frames " +
                                std::to_string(frames) + " --input " + input + " --log " + log +
                                " --data-dir " + dir_.file("data") + " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        return platform::test::readFile(log);
    }
    // A drag straight back from in front of the ball at frame `at`, long enough for full power.
    static std::string dragAt(int at) {
        std::ostringstream s;
        s << at << " press 960 520\n"
          << at + 8 << " move 960 420\n"
          << at + 16 << " move 960 300\n"
          << at + 24 << " move 960 160\n"
          << at + 30 << " release\n";
        return s.str();
    }
    static std::optional<BigBall> bigBall(const std::string& log) {
        BigBall b;
        const auto at = log.find("ShootTest big ball at");
        if (at == std::string::npos || std::sscanf(log.c_str() + at, "ShootTest big ball at %f %f radius %f",
                                                   &b.x, &b.y, &b.radius) != 3)
            return std::nullopt;
        return b;
    }
    static std::vector<Shot> shots(const std::string& log) {
        std::vector<Shot> out;
        for (auto at = log.find("ShootTest shot "); at != std::string::npos;
             at = log.find("ShootTest shot ", at + 1)) {
            Shot s;
            int n = 0;
            if (std::sscanf(log.c_str() + at, "ShootTest shot %d: touch %f %f side %f peak %f", &n, &s.tx,
                            &s.ty, &s.side, &s.peak) == 5)
                out.push_back(s);
        }
        return out;
    }

    platform::test::TempDir dir_;
};

TEST_F(ShootTestScene, TheTapsSpinDecidesCurlAndLift) {
    const std::optional<BigBall> ball = bigBall(run(dragAt(10), 80));
    ASSERT_TRUE(ball) << "the magnified ball was never shown";
    EXPECT_NEAR(ball->x, 960, 1);  // a still ball's first shot: it rests at the bottom centre
    ASSERT_GT(ball->radius, 20);

    struct Tap {
        float tx, ty;
    } taps[] = {{0, 0}, {-0.6f, 0}, {0.6f, 0}, {0, -0.6f}};
    constexpr int kEvery = 400;  // frames a shot takes: aim, tap, strike, flight and back
    std::ostringstream script;
    for (int i = 0; i < 4; ++i) {
        const int at = 10 + i * kEvery;
        script << dragAt(at) << at + 50 << " press " << std::lround(ball->x + taps[i].tx * ball->radius)
               << " " << std::lround(ball->y + taps[i].ty * ball->radius) << "\n"
               << at + 51 << " release\n";
    }
    const std::vector<Shot> flown = shots(run(script.str(), 10 + 4 * kEvery));
    ASSERT_EQ(flown.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(flown[i].tx, taps[i].tx, 0.02f) << i;
        EXPECT_NEAR(flown[i].ty, taps[i].ty, 0.02f) << i;
    }
    const Shot& centre = flown[0];
    EXPECT_LT(std::fabs(centre.side), 0.1f);  // straight
    EXPECT_LT(centre.peak, 0.5f);             // and low
    EXPECT_GT(flown[1].side, 0.5f);           // struck left of centre it curls right
    EXPECT_LT(flown[2].side, -0.5f);          // struck right of centre, left
    EXPECT_LT(std::fabs(flown[3].side), 0.1f);
    EXPECT_GT(flown[3].peak, centre.peak + 1.5f);  // struck low it lifts
}

}  // namespace
