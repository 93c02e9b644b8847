// The hub's more page in the real "LeagueScene": the saved replays are reached from it and come back after
// watching, the daily gift button follows the server day with its countdown beside it, and its other
// buttons open their screens.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../../replay/ReplayFixtures.h"
#include "career/GMTTimer.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RMatchResult.h"
#include "content/PhoneServicesTemplate.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/OpenUrl.h"
#include "platform/SettingsStore.h"
#include "replay/FullReplayData.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/StageLoading.h"
#include "ui/hub/ChooseLangView.h"
#include "ui/hub/DailyAwardResultView.h"
#include "ui/hub/FeedbackView.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/MoreView.h"
#include "ui/hub/RateAlert.h"
#include "ui/hub/SettingView.h"
#include "ui/replay/ReplayListView.h"
#include "ui/replay/ReplayRender.h"

namespace {

// Drives the hub's more page by clicks and checks what the presses open, write or change. The
// tests make a career, prepare the files, clock or preferences they need, enter the hub and reach
// the page through its tab. The daily gift depends on a GMTTimer in the world, which is either
// given its time by hand or asks a loopback server. KickSession and the global session carry state
// from one visit of the hub to the next, which is how the replay list comes back by itself.
const std::string MORE = "LeagueMainView/pages/MorePage/";
// A fixed server time in seconds, from which the moment a gift is due can be worked out exactly.
constexpr std::int64_t kServerNow = 2'000'000'000;

class MorePage : public HubSceneTest {
protected:
    void openMorePage() {
        enterHub();
        driver->click("LeagueMainView/tabBar/tab4");
        seconds(1);
        // A failed assertion ends only this helper; the test that called it goes on.
        ASSERT_TRUE(pageShown("MorePage"));
    }
    void press(const char* btn) {
        driver->click(MORE + btn);
        seconds(0.5f);  // a panel's zoom has ended
    }
    // A server clock that has answered; it lives across the scene loads.
    GMTTimer* serverClock() {
        // The addresses are replaced before the component exists, so that its first frame does not
        // ask a real time server.
        for (const char* key : GMTTimer::URL_SETTINGS)
            platform::SettingsStore::shared().setString(key, "http://127.0.0.1:9/");
        auto* clock = world->createObject("GMTTimer")->addComponent<GMTTimer>();
        world->runFrames(1);
        // The two values are set together, because a server time is of use only with the local
        // moment it belongs to.
        clock->startServerTime = kServerNow;
        clock->startClientTime = platform::Clock::monotonicSeconds();
        return clock;
    }
    // A replay file of the career's slot, named for that second.
    static std::string putReplay(std::uint32_t sec) {
        // The second is part of the name, and the later replay is listed first: 2000 stands above
        // 1000 in the first test.
        const std::string name = K4RReplayCookie::replayNameAt(sec, K4RReplayCookie::REPLAY_VER, 0, 1, 2, 0);
        FullReplayData full;
        full.name = name;
        full.data = replay_test::recording(30);
        platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the name is returned. Binary mode keeps the compressed bytes as they are.
        std::ofstream(platform::DataFolder::path(std::string(K4RReplayCookie::FOLDER) + name),
                      std::ios::binary)
            << *GZip::Compress(K4RReplayCookie::SerializeObject(full));
        return name;
    }
    // Gives the visible rows from top to bottom. Sorting by place among the siblings keeps the
    // result free of the order in which the world's search finds them, so that shown[0] is the
    // first row of the list.
    std::vector<ReplayRender*> rows() const {
        std::vector<ReplayRender*> out;
        for (ReplayRender* r : world->findObjectsOfType<ReplayRender>())
            if (r->gameObject()->activeInHierarchy()) out.push_back(r);
        std::sort(out.begin(), out.end(), [](ReplayRender* a, ReplayRender* b) {
            return a->transform()->siblingIndex() < b->transform()->siblingIndex();
        });
        return out;
    }
    engine::Button* dailyBtn() const {
        return world->find(MORE + "dailyAwardBtn")->getComponent<engine::Button>();
    }
};

TEST_F(MorePage, TheReplayButtonOpensTheListAndTheHubReopensItAfterAReplay) {
    newCareer();
    const std::string older = putReplay(1000), newer = putReplay(2000);
    openMorePage();
    EXPECT_EQ(find<ReplayListView>(), nullptr);
    press("replayBtn");
    ASSERT_NE(find<ReplayListView>(), nullptr);
    std::vector<ReplayRender*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->dataAs<SimpleReplayData>()->name, newer) << "newest first";

    // Watching one from the list leaves the hub in mode REPLAY with the row remembered; the way back opens
    // the list again on that row.
    KickSession::mode = KickGameMode::REPLAY;
    // The older replay is the second row, so its selection cannot be mistaken for a list that
    // simply starts at its first row.
    K4RGlobalSession::instance()->selectedReplay = older;
    enterHub();
    EXPECT_TRUE(pageShown("MorePage"));
    ReplayListView* list = find<ReplayListView>();
    ASSERT_NE(list, nullptr);
    // The list gets two more frames before its rows are read.
    world->runFrames(2);
    shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // The delete button shows on the selected row, which makes it the sign of the selection here.
    EXPECT_TRUE(shown[1]->delBtn->activeSelf()) << "the watched row is selected";

    // Closing it ends the mode, so the next entry does not open it.
    list->onClose();
    EXPECT_EQ(KickSession::mode, KickGameMode::LEAGUE);
    enterHub();
    EXPECT_EQ(find<ReplayListView>(), nullptr);
}

TEST_F(MorePage, TheDailyGiftButtonFollowsTheServerDayWithItsCountdownBeside) {
    GMTTimer* clock = serverClock();
    K4RGlobalStatusVO& c = newCareer();
    // A gift is due 86,400 seconds after the last one. Taken at 2,000,000,000 - 86,400 + 2, the
    // next is due at 2,000,000,002, two seconds after the clock's time.
    c.dailyAwardTime = kServerNow - 86'400 + 2;  // two seconds to go
    openMorePage();
    EXPECT_FALSE(dailyBtn()->interactable());
    const std::string countdown = world->find(MORE + "cdTicker")->getComponent<engine::Text>()->text();
    EXPECT_FALSE(countdown.empty());
    // The button is still disabled, so this click has to open nothing.
    press("dailyAwardBtn");
    EXPECT_EQ(find<DailyAwardResultView>(), nullptr);

    // The day passes while the page is open: the button wakes within 30 frames.
    clock->startServerTime = kServerNow + 3;
    // The server time was moved instead of waited for: three seconds on is one past the due
    // moment. The page has to notice this by itself while these frames run, as nothing is pressed
    // and the hub is not entered again.
    seconds(1.1f);
    EXPECT_TRUE(dailyBtn()->interactable());
    EXPECT_TRUE(world->find(MORE + "cdTicker")->getComponent<engine::Text>()->text().empty());
    press("dailyAwardBtn");
    EXPECT_NE(find<DailyAwardResultView>(), nullptr);
}

TEST_F(MorePage, WithoutAServerTimeTheDailyGiftAsksTheClockFirst) {
    newCareer();
    openMorePage();
    EXPECT_TRUE(dailyBtn()->interactable()) << "the button stays open while there is no server time";
    press("dailyAwardBtn");
    ASSERT_NE(GameHint::instance(), nullptr) << "no clock at all: no connection";
    EXPECT_EQ(GameHint::instance()->desc, LM::getText("no_internet"));

    // A clock whose servers never answer: the loading screen until it gives up, then the same toast.
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The proxy exception comes first, so that requests to this server go straight to the local
    // machine even where a proxy is set.
    platform::test::LoopbackServer server;
    for (const char* key : GMTTimer::URL_SETTINGS)
        platform::SettingsStore::shared().setString(key, server.url("/silent"));
    world->createObject("GMTTimer")->addComponent<GMTTimer>();
    // The page opened above was built in a world without a clock; entering again gives a page that
    // has one.
    enterHub();
    driver->click("LeagueMainView/tabBar/tab4");
    seconds(1);
    // Steps the world until the loading screen is gone. The answer comes through a socket in real
    // time, so there is a short real pause between steps, and ten seconds at most keep a lost
    // answer from hanging the test. The two frames at the end let the gift open.
    auto waitForClock = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (StageLoading::instance() && std::chrono::steady_clock::now() < deadline) {
            world->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        world->runFrames(2);
    };
    // The toast of the first part has the same text and would satisfy the check below if it
    // stayed.
    GameHint::remove();
    press("dailyAwardBtn");
    EXPECT_NE(StageLoading::instance(), nullptr);
    // Runs for the clock's own time limit, after which the loading screen has to close without a
    // gift.
    seconds(GMTTimer::QUERY_TIMEOUT_SECONDS);
    EXPECT_EQ(StageLoading::instance(), nullptr);
    ASSERT_NE(GameHint::instance(), nullptr);
    EXPECT_EQ(GameHint::instance()->desc, LM::getText("no_internet"));
    EXPECT_EQ(find<DailyAwardResultView>(), nullptr);

    // Servers that answer: the gift opens once the time has come.
    GMTTimer::instance()->urls.assign(3, server.url("/date"));
    // Giving up is not final: this press asks the clock again, now with all three addresses at a
    // path that answers. The gift then opens from this one press, once the time is known.
    press("dailyAwardBtn");
    waitForClock();
    EXPECT_TRUE(GMTTimer::instance()->isReady());
    EXPECT_NE(find<DailyAwardResultView>(), nullptr);
}

TEST_F(MorePage, ItsButtonsOpenTheirScreensAndShowTheVersion) {
    newCareer();
    openMorePage();
    EXPECT_EQ(world->find(MORE + "verTxt")->getComponent<engine::Text>()->text(), "V1.0.0");
    struct Case {
        const char* btn;
        const char* screen;
    };
    for (const Case& c : {Case{"settingBtn", "SettingView"}, Case{"langBtn", "ChooseLangView"},
                          Case{"feedbackBtn", "FeedbackView"}, Case{"rateBtn", "RateAlert"}}) {
        SCOPED_TRACE(c.btn);
        press(c.btn);
        engine::GameObject* screen = world->find(c.screen);
        ASSERT_NE(screen, nullptr);
        // A screen left open would lie over the page and take the next click, so it goes first,
        // with a frame for its removal.
        world->destroy(screen);
        world->runFrames(1);
    }
}

TEST_F(MorePage, FiveQuickTapsByTheNamedPlayerTurnTheDebugSwitchOn) {
    struct Case {
        const char* name;
        const char* player;
        int taps;
        float gap;  // seconds between taps
        bool on;
    };
    // The first three rows fail one condition each, the number of taps, their speed or the
    // player's name; the last row meets all three.
    for (const Case& c :
         {Case{"four taps", MoreView::DEBUG_CODE, 4, 0.2f, false},
          Case{"too slow", MoreView::DEBUG_CODE, 5, 1.5f, false}, Case{"another name", "Ada", 5, 0.2f, false},
          Case{"five quick taps", MoreView::DEBUG_CODE, 5, 0.2f, true}}) {
        SCOPED_TRACE(c.name);
        // The switch is static, so it is put back before the row; otherwise an earlier value could
        // pass for this row's result.
        GameConfig::debugOn = false;
        newCareer().playerName = c.player;
        openMorePage();
        for (int i = 0; i < c.taps; ++i) {
            driver->click(MORE + "tapArea");
            // Five taps have four gaps between them: at 0.2 s they span 0.8 s, at 1.5 s they span
            // 6 s.
            seconds(c.gap);
        }
        EXPECT_EQ(GameConfig::debugOn, c.on);
    }
}

// The hub's queue asks for a rating with the real prompts; the more page's rate button asks whatever the
// state.
TEST_F(MorePage, TheHubAsksForARatingAfterAWinAndTheRateButtonAlways) {
    struct Case {
        const char* name;
        int rejectRateRound;
        int wins;  // rounds won in a row, ending with the previous one
        const char* screen;
    };
    for (const Case& c : {Case{"never asked, round 3 won", 0, 1, "PreRateView"},
                          Case{"postponed at 5, 15 played, three wins", 5, 3, "RateAlert"}}) {
        SCOPED_TRACE(c.name);
        K4RGlobalStatusVO& career = newCareer();
        // With round 4 current, the previous round is 3, the last one recorded below.
        career.round = 4;
        // In the second row this is ten matches past the 5 at which the player postponed; the
        // first row has no postponement to count from.
        career.playedTotalLeagueMatchs = 15;
        career.gem = 3;
        career.roundRecords.clear();
        // Rounds above 3 - wins are won. With one win only round 3 is, since 3 > 2 and 2 is not;
        // with three wins all are, since even 1 > 0.
        for (int r = 1; r <= 3; ++r)
            career.roundRecords.push_back(
                {0, 0, r > 3 - c.wins ? K4RMatchResult::WIN : K4RMatchResult::LOSE, 0, 0, r});
        // The hub's queue decides on entry, so the career, both preferences and the session are
        // set before enterHub.
        Cookie::setIsReviewd(false);
        Cookie::setRejectRateRound(c.rejectRateRound);
        K4RGlobalSession::instance()->playedRounds = 1;
        enterHub();
        seconds(0.5f);
        ASSERT_NE(world->find(c.screen), nullptr);
        // The prompt is removed so that the next row cannot find this one.
        world->destroy(world->find(c.screen));
        world->runFrames(1);
    }
    // The career still shows three wins from the last row, so it is the preference alone that
    // keeps the queue from asking now. The button below opens the prompt in spite of it.
    Cookie::setIsReviewd(true);
    enterHub();
    EXPECT_EQ(world->find("RateAlert"), nullptr);
    driver->click("LeagueMainView/tabBar/tab4");
    seconds(1);
    press("rateBtn");
    EXPECT_NE(world->find("RateAlert"), nullptr);
}

TEST_F(MorePage, SignInShareAndPrivacyReachThePhonesServices) {
    // The services are put into the world first and get three frames before the hub is entered.
    buildPhoneServices(*world);
    world->runFrames(3);
    std::vector<std::string> opened;
    // Takes the place of the real launcher, so no browser starts. The address is the last
    // argument, and true reports the launch as done.
    platform::setProgramLauncher([&opened](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    newCareer();
    openMorePage();
    // Looks the label up anew on every call, as its text changes with the presses: connect, then
    // log out with the player's name, then connect again.
    auto signInText = [&] {
        return world->find(MORE + "gplayBtn/Text")->getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(signInText(), LM::getText("connectGP"));
    press("gplayBtn");
    EXPECT_EQ(signInText(), LM::getText("logoutGP") + " Player");
    press("gplayBtn");
    EXPECT_EQ(signInText(), LM::getText("connectGP"));

    press("shareBtn");
    // Sharing leaves its text in a file of the data folder, where the test can look for the
    // store's address.
    const std::string shared = platform::test::readFile(platform::DataFolder::path("/shared/text-1.txt"));
    EXPECT_NE(shared.find(GameConfig::GOOGLE_STORE_URL()), std::string::npos) << shared;

    press("ppBtn");
    // Comparing the whole list also shows that neither signing in nor sharing opened an address.
    EXPECT_EQ(opened, std::vector<std::string>{MoreView::PRIVACY_URL});
}

}  // namespace
