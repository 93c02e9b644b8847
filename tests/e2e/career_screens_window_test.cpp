// The career's screens in the game's window, each reached from the hub with scripted taps as a person
// would, and a picture of each kept in screen-shots/ of the build folder. Where to tap is found by walking
// the same hub headless at the window's size, which also checks that each tap opened its screen; what the
// window run did is read back from the data folder the game used.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WindowCareer.h"
#include "career/GMTTimer.h"
#include "career/K4ROfferVO.h"
#include "career/SeasonBooking.h"
#include "career/config/K4RCupConfProxy.h"
#include "engine/graphics/Texture2D.h"
#include "platform/DataFolder.h"
#include "support/LoopbackServer.h"
#include "ui/career/CupResultView.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/match/PlayerLevelView.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kHubUp = 180;  // frames: the hub is up and settled in the window
const std::string STATUS = "LeagueMainView/pages/PlayerPage/PlayerStatusView/";
const std::string MORE = "LeagueMainView/pages/MorePage/";

struct Tap {
    int frame;
    engine::Vector2 at;
};
struct Shot {
    int frame;
    std::string name;
};
// A tap on `name` under `root`, after which the screen at `opened` is up; its picture is taken when named.
struct Step {
    std::string root, name, opened, picture;
    int wait = 45;  // frames to the next tap: the screen's entrance has ended
};

// The object named `name` under the active object at `root`, breadth first.
engine::GameObject* under(engine::World& world, const std::string& root, const std::string& name) {
    engine::GameObject* top = world.find(root);
    if (!top) return nullptr;
    std::vector<engine::Transform*> todo{top->transform()};
    for (std::size_t i = 0; i < todo.size(); ++i) {
        engine::Transform* t = todo[i];
        if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
        for (int c = 0; c < t->childCount(); ++c)
            todo.push_back(t->child(c));
    }
    return nullptr;
}

class CareerScreensWindow : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        engine::Screen::setSize(kWidth, kHeight);
        shots = screenShotsFolder();
        base = std::filesystem::temp_directory_path() / ("k4r_career_window_" + std::to_string(::getpid()));
        std::filesystem::create_directories(base);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
        HubSceneTest::TearDown();
    }

    // A first season a few rounds in, with two clubs' offers.
    void midSeason() {
        K4RGlobalStatusVO& c = newCareer();
        for (int i = 0; i < 4; ++i)
            SeasonBooking::simNextMatch(K4RMatchResult::WIN, false);
        c.offerList = {offer(31, c.playedTotalLeagueMatchs), offer(32, c.playedTotalLeagueMatchs)};
        quietStart(c);
        for (const char* key : GMTTimer::URL_SETTINGS)
            platform::SettingsStore::shared().setString(key, server.url("/date"));
    }
    // A first season booked to its end, both cups won.
    void seasonOver() {
        K4RGlobalStatusVO& c = newCareer();
        for (int cupID : {6, 2}) {
            const bool national = K4RCupConfProxy::instance().getCupVO(cupID)->isNationalMatch;
            K4RCupStatus cup;
            cup.cupID = cupID;
            cup.myTeam = national ? c.myNationalTeam : c.myClub;
            ASSERT_TRUE(national ? sim().nationalCupSim.initAgainstTeams(cup)
                                 : sim().leagueCupSim.initAgainstTeams(cup));
            (national ? c.nationalCupStatus : c.leagueCupStatus) = cup;
        }
        for (int i = 0; i < 300 && SeasonBooking::simNextMatch(K4RMatchResult::WIN, false); ++i) {
        }
        ASSERT_TRUE(sim().isLeagueAndCupEnd());
        c.offerList = {offer(31, c.playedTotalLeagueMatchs), offer(32, c.playedTotalLeagueMatchs)};
        quietStart(c);
    }
    static K4ROfferVO offer(int club, int round) {
        K4ROfferVO o;
        o.teamID = club;
        o.round = round;
        o.totalRounds = 3;
        return o;
    }

    // The headless hub as the window will show it; the picture of its first screen when named.
    void enterAsTheWindow(const std::string& picture = "") {
        enterHub();
        seconds(static_cast<float>(kHubUp) / kFps - 2.0f / kFps);
        frame = kHubUp;
        if (!picture.empty()) pictures.push_back({frame - 2, picture});
    }
    void tap(const Step& s) {
        engine::Canvas::forceUpdateCanvases();
        engine::GameObject* target = under(*world, s.root, s.name);
        ASSERT_NE(target, nullptr) << s.name << " under " << s.root;
        const engine::Vector2 at = engine::RectTransform::of(target)->worldRect().center();
        driver->click(at);
        world->runFrames(s.wait - 2);
        taps.push_back({frame, at});
        frame += s.wait;
        ASSERT_NE(world->find(s.opened), nullptr) << s.name << ": " << s.opened << " did not open";
        if (!s.picture.empty()) pictures.push_back({frame - 2, s.picture});
    }
    void walk(const std::vector<Step>& steps) {
        for (const Step& s : steps)
            ASSERT_NO_FATAL_FAILURE(tap(s));
    }

    // The game's data folder under the environment the window run gives it, holding the same career.
    std::string gameDataFolder(const std::function<void()>& make) {
        return windowDataFolder([&] {
            make();
            K4RGlobalCookie::saveCurrentLeague();
            K4RGlobalCookie::setLastUsedDataName("NEW_DATA1");
        });
    }
    // Runs the game in the window through the taps, keeping each picture; the game's exit status.
    int runTour(int display) {
        std::ostringstream s;
        for (const Tap& t : taps)
            s << t.frame << " press " << t.at.x << ' ' << t.at.y << "\n" << t.frame + 2 << " release\n";
        const std::string input = (base / "input.txt").string();
        std::ofstream(input) << s.str();
        std::string args = "--frames " + std::to_string(frame + 10) + " --input " + input;
        for (const Shot& p : pictures)
            args += " --screenshot-at " + std::to_string(p.frame) + ":" + picture(p.name);
        return runInWindow(display, args);
    }
    std::string picture(const std::string& name) const {
        return (shots / ("career_" + name + ".png")).string();
    }
    static K4RGlobalStatusVO onDisk(const std::string& folder) {
        platform::DataFolder::setRoot(folder);
        platform::SettingsStore::resetShared();
        K4RGlobalCookie::reset();
        return K4RGlobalCookie::getData("NEW_DATA1").value_or(K4RGlobalStatusVO{});
    }
    // Each picture was drawn: not one flat colour.
    void expectPicturesDrawn() const {
        for (const Shot& p : pictures) {
            SCOPED_TRACE(p.name);
            expectPictureDrawn(picture(p.name), kWidth, kHeight);
        }
    }

    platform::test::LoopbackServer server;
    std::filesystem::path shots, base;
    std::vector<Tap> taps;
    std::vector<Shot> pictures;
    int frame = 0;
};

TEST_F(CareerScreensWindow, ThePlayerPageAndTheMorePageReachEachOfTheirScreens) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    midSeason();
    auto* clock = world->createObject("GMTTimer")->addComponent<GMTTimer>();
    // The answer comes in real time, the frames run as fast as they can: wait for it (up to 10 s) before
    // the hub, whose frames must match the window's.
    for (int i = 0; i < 5000 && !clock->isReady(); ++i) {
        world->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    enterAsTheWindow();
    ASSERT_TRUE(clock->isReady()) << "the loopback server's time";
    const std::string CUSTOM = "CustomPlayerView";
    const std::string STATUS_ROOT = STATUS.substr(0, STATUS.size() - 1);
    const std::string MORE_ROOT = MORE.substr(0, MORE.size() - 1);

    ASSERT_NO_FATAL_FAILURE(walk({
        {"LeagueMainView/tabBar", "tab1", STATUS_ROOT, "status", 60},
        {STATUS_ROOT, "starPointsBtn", "StarPointsView", "star_points"},
        {"StarPointsView", "checkBtn", "ChooseTeamView", "teams"},
        {"ChooseTeamView", "closeBtn", "StarPointsView", ""},
        {"StarPointsView", "closeBtn", STATUS_ROOT, ""},
        {STATUS_ROOT, "customBtn", CUSTOM + "/pages/common", "custom_common"},
        {CUSTOM + "/tabs", "tab1", CUSTOM + "/pages/hair", "custom_hair"},
        {CUSTOM + "/tabs", "tab2", CUSTOM + "/pages/kits", "custom_kits"},
        {CUSTOM + "/tabs", "tab3", CUSTOM + "/pages/shoes", "custom_shoes"},
        {CUSTOM, "closeBtn", STATUS_ROOT, ""},
        {STATUS_ROOT, "contractBtn", "ContractView", "contract"},
        {"ContractView", "closeBtn", STATUS_ROOT, ""},
        {STATUS_ROOT, "transferBtn", "OfferListView", "offers"},
        {"OfferListView", "closeBtn", STATUS_ROOT, ""},
        {STATUS + "panels/club", "fixtureBtn", "FixtureView", "fixtures"},
        {"FixtureView", "closeBtn", STATUS_ROOT, ""},
        {STATUS + "panels/club", "scorerBtn", "ScorerView", "scorers"},
        {"ScorerView", "closeBtn", STATUS_ROOT, ""},
        {"LeagueMainView/tabBar", "tab3", "LeagueMainView/pages/ChallengeView", "challenge", 60},
        {"LeagueMainView/tabBar", "tab4", MORE_ROOT, "more", 60},
        {MORE_ROOT, "settingBtn", "SettingView", "settings"},
        {"SettingView", "closeBtn", MORE_ROOT, ""},
        {MORE_ROOT, "langBtn", "ChooseLangView", "language"},
        {"ChooseLangView", "okBtn", MORE_ROOT, ""},
        {MORE_ROOT, "feedbackBtn", "FeedbackView", "feedback"},
        {"FeedbackView", "cancelBtn", MORE_ROOT, ""},
        {MORE_ROOT, "rateBtn", "RateAlert", "rating"},
        {"RateAlert", "cancelBtn", MORE_ROOT, ""},
        {MORE_ROOT, "dailyAwardBtn", "DailyAwardResultView", "daily_gift", 240},
        {"DailyAwardResultView", "btn", MORE_ROOT, ""},
        {"LeagueMainView/tabBar", "tab0", "LeagueMainView/pages/ShopPage", "shop", 60},
    }));
    const int headlessDays = career().loginDays;
    ASSERT_EQ(headlessDays, 1) << "the gift opened and was paid headless";

    const std::string folder = gameDataFolder([this] { midSeason(); });
    ASSERT_EQ(runTour(190), 0) << lastWindowOutput();
    const K4RGlobalStatusVO after = onDisk(folder);
    EXPECT_EQ(after.loginDays, 1) << "the window's gift was paid: every tap before it reached its screen\n"
                                  << lastWindowOutput();
    expectPicturesDrawn();
}

TEST_F(CareerScreensWindow, ABookedSeasonsResultsLeadToTheTransferPanelAndItsOffers) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    seasonOver();
    enterAsTheWindow("league_result");
    ASSERT_NE(world->find("LeagueResultView"), nullptr);
    // The level screen's continue works once its bar has run.
    const int level = static_cast<int>(
        (CupResultView::LEVEL_DELAY + PlayerLevelView::BAR_DELAY + PlayerLevelView::BAR_TIME + 0.5f) * kFps);
    ASSERT_NO_FATAL_FAILURE(walk({
        {"LeagueResultView", "continueBtn", "CupResultView", "club_cup_result"},
        {"CupResultView", "continueBtn", "PlayerLevelView", "player_level", level},
        {"PlayerLevelView/Panel/btnPart", "btn", "CupResultView", "national_cup_result", 90},
        {"CupResultView", "continueBtn", "PlayerLevelView", "", level},
        {"PlayerLevelView/Panel/btnPart", "btn", "ContractResultView", "contract_result", 150},
        {"ContractResultView", "continueBtn", "LeagueMainView/pages/NextMatchView/endView/TransferView",
         "transfer_panel", 120},
        {"LeagueMainView/pages/NextMatchView/endView/TransferView", "chooseBtn", "OfferListView",
         "transfer_offers"},
    }));

    const std::string folder = gameDataFolder([this] { seasonOver(); });
    ASSERT_EQ(runTour(200), 0) << lastWindowOutput();
    const K4RGlobalStatusVO after = onDisk(folder);
    EXPECT_TRUE(after.shownLeagueResult && after.shownLeagueCupResult && after.shownNationCupResult &&
                after.shownContractResult)
        << "every result continued in the window\n"
        << lastWindowOutput();
    expectPicturesDrawn();
}

}  // namespace
