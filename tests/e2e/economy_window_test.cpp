// The side modes in the game's window, played from the hub with scripted taps as a person would: a coin-kick
// run from the arcade and a training level from the player page, each kick ended a goal with the developer
// key, to their result screens. Where to tap is found by laying the same hub out headless at the window's
// size; what the runs booked is read back from the data folder the game used.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "WindowCareer.h"
#include "engine/graphics/Texture2D.h"
#include "platform/DataFolder.h"
#include "ui/economy/ArcadeView.h"
#include "ui/economy/TrainingView.h"
#include "ui/hub/HubSceneTest.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const std::string PAGES = "LeagueMainView/pages/";

// One tap of the script: down at a frame, up two frames later.
struct Tap {
    int frame;
    engine::Vector2 at;
};

class EconomyWindow : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        engine::Screen::setSize(kWidth, kHeight);
        base = std::filesystem::temp_directory_path() / ("k4r_economy_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(base);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
        HubSceneTest::TearDown();
    }

    // The career both the headless layout and the game start from: its second season, energy and coins to
    // spare, the arcade open after the fifth league match.
    void makeCareer() {
        K4RGlobalStatusVO& c = newCareer();
        c.season = 1;
        c.coin = 5000;
        c.energy = 12;
        c.energyBeginTime = kTestNow;
        c.playedTotalLeagueMatchs = 5;
        rememberQuietCareer(c);
    }

    // The middle of an object of the headless hub, in window pixels.
    engine::Vector2 at(const std::string& path) {
        world->runFrames(1);
        return driver->centreOf(path);
    }

    // The game's data folder under the environment the window run gives it, holding the same career.
    std::string gameDataFolder() {
        return windowDataFolder([this] { makeCareer(); });
    }

    // The taps, then the developer key that ends each kick a goal, every few seconds from `firstKey`.
    std::string script(const std::vector<Tap>& taps, int firstKey, int keys, int every) const {
        std::ostringstream s;
        for (const Tap& t : taps) {
            s << t.frame << " press " << t.at.x << ' ' << t.at.y << "\n";
            s << t.frame + 2 << " release\n";
        }
        for (int k = 0; k < keys; ++k)
            s << firstKey + k * every << " key F1\n";
        std::string file = (base / "input.txt").string();
        std::ofstream(file) << s.str();
        return file;
    }

    static std::string analytics(const std::string& folder) {
        std::ostringstream text;
        text << std::ifstream(folder + "/analytics.log").rdbuf();
        return text.str();
    }
    static K4RGlobalStatusVO onDisk(const std::string& folder) {
        platform::DataFolder::setRoot(folder);
        platform::SettingsStore::resetShared();
        K4RGlobalCookie::reset();
        return K4RGlobalCookie::getData("NEW_DATA1").value_or(K4RGlobalStatusVO{});
    }
    // A picture of the window's last frame: drawn, not one flat colour.
    static void expectDrawn(const std::string& file) { expectPictureDrawn(file, kWidth, kHeight); }

    std::filesystem::path base;
};

// Taps at frames of the window's run: the hub is up and settled three seconds in; the first kick is in play
// three seconds after the third tap, and a kick won is followed by the next within two and a half seconds.
constexpr int kHubUp = 180;
constexpr int kFirstKick = kHubUp + 300;
constexpr int kKickEvery = 150;

// The frames of a run of that many kicks (one key spare) and its result screen.
constexpr int framesFor(int kicks) {
    return kFirstKick + (kicks + 1) * kKickEvery + 60;
}

TEST_F(EconomyWindow, ACoinKickRunFromTheArcadeReachesItsResultInTheWindow) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    makeCareer();
    enterHub();
    seconds(1);
    const engine::Vector2 tab = at("LeagueMainView/tabBar/tab3");
    driver->click(tab);
    seconds(1);
    const engine::Vector2 arcade = at(PAGES + "ChallengeView/arcade/KickDartPart/kickBtn");
    driver->click(arcade);
    ASSERT_NE(find<ArcadeView>(), nullptr);
    seconds(0.5f);
    const engine::Vector2 coin = at("ArcadeView/Panel/coin/btn2");

    const std::string folder = gameDataFolder();
    const std::string input =
        script({{kHubUp, tab}, {kHubUp + 60, arcade}, {kHubUp + 120, coin}}, kFirstKick, 6, kKickEvery);
    const std::string shot = (base / "coin.png").string();
    ASSERT_EQ(runInWindow(170, "--developer --frames " + std::to_string(framesFor(5)) + " --input " + input +
                                   " --screenshot " + shot),
              0)
        << lastWindowOutput();
    EXPECT_NE(analytics(folder).find("kickCoin_done"), std::string::npos) << lastWindowOutput();
    EXPECT_EQ(onDisk(folder).lastDartKickRound, 5) << "the run is booked";
    expectDrawn(shot);
}

TEST_F(EconomyWindow, ATrainingLevelFromThePlayerPageReachesItsExperienceScreenInTheWindow) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    makeCareer();
    enterHub();
    seconds(1);
    const engine::Vector2 tab = at("LeagueMainView/tabBar/tab1");
    driver->click(tab);
    seconds(1);
    const engine::Vector2 training = at(PAGES + "PlayerPage/PlayerStatusView/buttons/trainingBtn");
    driver->click(training);
    ASSERT_NE(find<TrainingView>(), nullptr);
    seconds(0.5f);
    const engine::Vector2 level = at("TrainingView/Panel/scroll/Viewport/Content/group0/list/level0");

    const std::string folder = gameDataFolder();
    const std::string input =
        script({{kHubUp, tab}, {kHubUp + 60, training}, {kHubUp + 120, level}}, kFirstKick, 4, kKickEvery);
    const std::string shot = (base / "training.png").string();
    ASSERT_EQ(runInWindow(180, "--developer --frames " + std::to_string(framesFor(3)) + " --input " + input +
                                   " --screenshot " + shot),
              0)
        << lastWindowOutput();
    EXPECT_NE(analytics(folder).find("training_done"), std::string::npos) << lastWindowOutput();
    const K4RGlobalStatusVO after = onDisk(folder);
    ASSERT_FALSE(after.traningList.empty());
    EXPECT_EQ(after.traningList.front(), 3) << "every kick a goal: three stars";
    expectDrawn(shot);
}

}  // namespace
