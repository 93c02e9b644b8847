// A league match in the game's window, played from the hub with scripted taps as a person would: the
// preparation's kick-off, every kick ended by the developer keys (the first lost, its revive ring left to
// run out), the kick-end screens, the result, the table, the news and the player level back to the hub;
// then the game started again and the career loaded from the slot screen. Where to tap is found by laying
// the same screens out headless at the window's size; which screen opened is read back from the game's log,
// what the match booked from the slot file. A picture of each step is kept under the build folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "WindowCareer.h"
#include "platform/DataFolder.h"
#include "ui/career/TableView.h"
#include "ui/framework/UiLayouts.h"
#include "ui/hub/HubSceneTest.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// One step of the script: a tap (down, up two frames later) or a key.
struct Step {
    int frame;
    engine::Vector2 at;
    const char* key = nullptr;
};

class CareerWindow : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        engine::Screen::setSize(kWidth, kHeight);
        base = std::filesystem::temp_directory_path() / ("k4r_career_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(base);
        pictures = std::filesystem::path(K4R_BINARY_DIR) / "window-shots" / "career-road";
        std::filesystem::create_directories(pictures);
        screenShots = screenShotsFolder();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
        HubSceneTest::TearDown();
    }

    // A first-season career at its first round, energy to spare and the hub's start-up messages seen.
    void makeCareer() {
        K4RGlobalStatusVO& c = newCareer();
        c.energy = 12;
        c.energyBeginTime = kTestNow;
        rememberQuietCareer(c);
    }

    // The middle of an object of the headless world, in window pixels.
    engine::Vector2 at(const std::string& path) {
        world->runFrames(1);
        return driver->centreOf(path);
    }
    // The middle of a button of a screen's layout, laid out alone at the window's size.
    engine::Vector2 inLayout(const char* layout, const std::string& path) {
        engine::GameObject* root = UiLayouts::instantiate(layout);
        EXPECT_NE(root, nullptr) << layout;
        if (!root) return {};
        seconds(1);  // its entrance has ended
        const engine::Vector2 p = driver->centreOf(root->name() + "/" + path);
        world->destroy(root);
        world->runFrames(1);
        return p;
    }

    // The game's data folder under the environment the window run gives it, holding the same career.
    std::string gameDataFolder() {
        return windowDataFolder([this] { makeCareer(); });
    }

    std::string script(const std::vector<Step>& steps) const {
        std::ostringstream s;
        for (const Step& t : steps) {
            if (t.key) {
                s << t.frame << " key " << t.key << "\n";
                continue;
            }
            s << t.frame << " press " << t.at.x << ' ' << t.at.y << "\n";
            s << t.frame + 2 << " release\n";
        }
        std::string file = (base / "input.txt").string();
        std::ofstream(file) << s.str();
        return file;
    }
    // The game in the window for that many frames, a picture kept at each named frame.
    int run(int display, const std::string& input, int frames,
            const std::vector<std::pair<int, std::string>>& shots) {
        std::string args = "--developer --frames " + std::to_string(frames) + " --input " + input +
                           " --log " + (base / "game.log").string();
        for (const auto& [frame, name] : shots)
            args += " --screenshot-at " + std::to_string(frame) + ":" + (pictures / (name + ".png")).string();
        std::filesystem::remove(base / "game.log");
        return runInWindow(display, args);
    }
    std::string gameLog() const {
        std::ifstream in(base / "game.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Each layout opened, in this order, after the one before.
    static std::string missingInOrder(const std::string& log, const std::vector<std::string>& layouts) {
        std::size_t from = 0;
        for (const std::string& l : layouts) {
            const std::size_t found = log.find("layout " + l + " ", from);
            if (found == std::string::npos) return l;
            from = found;
        }
        return {};
    }
    static K4RGlobalStatusVO onDisk(const std::string& folder) {
        platform::DataFolder::setRoot(folder);
        platform::SettingsStore::resetShared();
        K4RGlobalCookie::reset();
        return K4RGlobalCookie::getData("NEW_DATA1").value_or(K4RGlobalStatusVO{});
    }

    // The replay cameras the log names, with the frame each began filming.
    struct Filming {
        int camera;
        int frame;
    };
    static std::vector<Filming> replayCameras(const std::string& log) {
        std::vector<Filming> out;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            Filming f{};
            if (std::sscanf(line.c_str(), "[debug] replay camera %d at frame %d", &f.camera, &f.frame) == 2)
                out.push_back(f);
        }
        return out;
    }

    std::filesystem::path base;
    std::filesystem::path pictures;
    std::filesystem::path
        screenShots;  // the pictures kept with the other screens' in the build's screen-shots/
};

const std::string PAGES = "LeagueMainView/pages/";

// The frames of the first run, as the game plays them at its fixed frame time: the preparation opens at
// once, the kick scene 1.35 s after kick-off. The match has four chances: the first lost and its revive
// ring left to run out, three won. A kick-end screen's continue works once its replay has started (3.3 s
// after the screen, 4.5 s after the final chance); the result's continue, the table's and the news page's
// wait for their entrances.
constexpr int kPlay = 100;
constexpr int kKickOff = 160;
constexpr int kLose = 270;
constexpr int kKickEnd = 540;  // its replay not yet started
constexpr int kFirstContinue = 640;
constexpr int kKeyAfterLoad = 12;
constexpr int kContinueAfterKey = 223;
constexpr int kLastContinueAfterKey = 298;
constexpr int kResultAfterContinue = 90;
constexpr int kTableAfterResult = 113;
constexpr int kNewsAfterTable = 80;
constexpr int kLevelAfterNews = 120;

TEST_F(CareerWindow, ALeagueMatchIsPlayedThroughItsScreensAndTheCareerLoadsFromTheSlotScreen) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    makeCareer();
    enterHub();
    seconds(1);
    const engine::Vector2 play = at(PAGES + "NextMatchView/noramlView/nextMatchBtn");
    const engine::Vector2 more = at("LeagueMainView/tabBar/tab4");
    driver->click(more);
    seconds(1);
    const engine::Vector2 setting = at(PAGES + "MorePage/settingBtn");
    const engine::Vector2 kickOff = inLayout("ui/league/PrepareMatchView", "Panel/kickBtn");
    const engine::Vector2 kickEnd = inLayout("ui/league/KickEndView", "Panel/Panel/continueBtn");
    const engine::Vector2 result = inLayout("ui/league/MatchResultView", "Panel/continueBtn");
    const engine::Vector2 news = inLayout("ui/league/NewsView", "Panel/continueBtn");
    const engine::Vector2 level = inLayout("ui/league/PlayerLevelView", "Panel/btnPart/btn");
    const engine::Vector2 slots = inLayout("ui/SettingView", "Panel/slotsBtn");
    const engine::Vector2 load = inLayout("ui/SlotsView", "slots/slot0/loadBtn");
    // The table on the road back is shorter than its layout: laid out by the screen itself.
    ASSERT_NE(TableView::create(0, [] {}), nullptr);
    seconds(TableView::CONTINUE_DELAY + TableView::CONTINUE_FADE + 0.2f);
    const engine::Vector2 table = at("TableView/Panel/continueBtn");

    const std::string folder = gameDataFolder();
    std::vector<Step> road{{kPlay, play}, {kKickOff, kickOff}, {kLose, {}, "F2"}, {kFirstContinue, kickEnd}};
    int frame = kFirstContinue + 2;  // the next kick's scene
    for (int won = 1; won <= 3; ++won) {
        const int key = frame + kKeyAfterLoad;
        const int next = key + (won < 3 ? kContinueAfterKey : kLastContinueAfterKey);
        road.insert(road.end(), {{key, {}, "F1"}, {next, kickEnd}});
        frame = next + 2;
    }
    const int resultCont = frame + kResultAfterContinue;
    const int tableCont = resultCont + kTableAfterResult;
    const int newsCont = tableCont + kNewsAfterTable;
    const int levelCont = newsCont + kLevelAfterNews;
    road.insert(road.end(), {{resultCont, result}, {tableCont, table}, {newsCont, news}, {levelCont, level}});
    ASSERT_EQ(run(190, script(road), levelCont + 60,
                  {{kKickOff - 10, "1-preparation"},
                   {kKickOff - 8, (screenShots / "preparation").string()},
                   {kLose + 100, "2-revive"},
                   {kLose + 150, (screenShots / "revive-offer").string()},
                   {kKickEnd, (screenShots / "kick-end").string()},
                   {kFirstContinue - 10, "3-kick-end"},
                   {kFirstContinue - 8, (screenShots / "kick-end-replay-lost").string()},
                   {resultCont - 10, "4-result"},
                   {tableCont - 10, "5-table"},
                   {newsCont - 10, "6-news"},
                   {levelCont - 10, "7-player-level"},
                   {levelCont + 58, "8-hub"}}),
              0)
        << lastWindowOutput();
    for (const char* kept : {"preparation", "revive-offer", "kick-end", "kick-end-replay-lost"})
        expectPictureDrawn((screenShots / (std::string(kept) + ".png")).string(), kWidth, kHeight);
    const std::string first = gameLog();
    EXPECT_EQ(missingInOrder(first,
                             {"ui/league/PrepareMatchView", "ui/league/KickSceneUI", "ui/league/ReviveCDView",
                              "ui/league/KickEndView", "ui/league/MatchResultView", "ui/league/TableView",
                              "ui/league/NewsView", "ui/league/PlayerLevelView", "ui/league/LeagueMainView"}),
              "")
        << first;
    const K4RGlobalStatusVO after = onDisk(folder);
    EXPECT_EQ(after.round, 2) << "the match is booked and saved";
    EXPECT_EQ(after.playedTotalLeagueMatchs, 1);

    // Started again: from the more page's settings to the slot screen, and the career loaded from it.
    ASSERT_EQ(run(191, script({{120, more}, {180, setting}, {240, slots}, {330, load}}), 450,
                  {{300, "9-slots"}, {440, "10-hub-again"}}),
              0)
        << lastWindowOutput();
    const std::string second = gameLog();
    EXPECT_EQ(missingInOrder(second, {"ui/SettingView", "ui/SlotsView", "ui/league/LeagueMainView"}), "")
        << second;
    EXPECT_EQ(onDisk(folder).round, 2);
}

// The first kick of a league match really played (the developer's shot, which this kick scores): its
// kick-end screen plays the instant replay by itself, under a replay camera of its own each pass.
TEST_F(CareerWindow, ALeagueKicksInstantReplayChangesCameraAtEachPass) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    makeCareer();
    enterHub();
    seconds(1);
    const engine::Vector2 play = at(PAGES + "NextMatchView/noramlView/nextMatchBtn");
    const engine::Vector2 kickOff = inLayout("ui/league/PrepareMatchView", "Panel/kickBtn");
    const std::string folder = gameDataFolder();
    // The kick scene is up at frame 243, the kick-end screen 1.3 s after the goal, its replay 3.3 s later,
    // and a pass of the replay lasts 3.75 s.
    constexpr int kShot = 300;
    ASSERT_EQ(run(192, script({{100, play}, {160, kickOff}, {kShot, {}, "F3"}}), 1100,
                  {{400, "replay-0-kick"},
                   {640, (screenShots / "kick-end-replay").string()},
                   {700, "replay-1-pass"},
                   {930, "replay-2-pass"}}),
              0)
        << lastWindowOutput();
    expectPictureDrawn((screenShots / "kick-end-replay.png").string(), kWidth, kHeight);
    const std::string log = gameLog();
    EXPECT_NE(log.find("kickBallSound"), std::string::npos) << "the ball was never struck";
    const std::vector<Filming> cams = replayCameras(log);
    ASSERT_GE(cams.size(), 3u) << log;
    for (std::size_t i = 1; i < cams.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cams[i].camera, (cams[i - 1].camera + 1) % 6) << "the next camera of the rotation";
        // A whole recorded kick between two changes, not an empty recording that changes every frame.
        EXPECT_GT(cams[i].frame - cams[i - 1].frame, 120);
    }
}

}  // namespace
