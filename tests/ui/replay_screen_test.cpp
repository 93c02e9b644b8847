// The replay screen: its four situations (a replay from the list, the replay after a kick of a running
// match, the first-run replay and a test kick's), the camera rotation and its restarts, pause, save and
// close.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../replay/ReplayFixtures.h"
#include "../replay/ReplayWorld.h"
#include "ScreenFixture.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "core/ABaseCam.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/SceneNames.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "platform/DataFolder.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplaySaver.h"
#include "services/LM.h"
#include "support/LayoutBinding.h"
#include "support/TestSupport.h"
#include "ui/framework/GameHint.h"
#include "ui/replay/ReplayUI.h"

namespace {

// The kick scene's player as the screen drives it: each setCurrentFrame(0) is a restart.
class NotingPlayer : public K4RReplayManager {
public:
    int restarts = 0;
    void setCurrentFrame(int frame) override {
        // The comparison adds 1 for frame 0 and 0 for any other frame.
        restarts += frame == 0;
        K4RReplayManager::setCurrentFrame(frame);
    }
};

class ReplayScreen : public ScreenTest {
protected:
    // The statics are reset before the recording is assigned, so the reset cannot touch it. The
    // cameras are made in the order of CAM_NAMES under the parent that ReplayUI names, which makes
    // an index into the full rotation also an index into CAM_NAMES.
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());
        ASSERT_TRUE(GamePhysics::setUp());  // the layers, the interface's among them
        Layers::clearCache();
        K4RReplayManager::resetStatics();
        KickSession::resetStatics();
        ReplayUI::resetStatics();
        K4RReplayManager::recording = replay_test::recording(40);
        player = world.createObject("K4RReplayManager")->addComponent<NotingPlayer>();
        engine::GameObject* cameras = world.createObject(ReplayUI::CAMERAS);
        for (const char* name : ReplayUI::CAM_NAMES) {
            engine::GameObject* go = world.createObject(name);
            go->transform()->setParent(cameras->transform(), false);
            go->addComponent<engine::Camera>();
            cams.push_back(go->addComponent<ABaseCam>());
        }
    }
    // The statics outlive the fixture object, so each one set here or by a test is put back. The
    // data root is reset while the temporary folder still exists.
    void TearDown() override {
        K4RLeagueMatch::remove();
        KickSession::resetStatics();
        K4RReplayManager::resetStatics();
        ReplayUI::resetStatics();
        platform::DataFolder::resetRoot();
    }

    // Mode and flag must stand before create(), because the screen picks its situation from them.
    // The one frame lets it finish starting, so callers can look at cameras and controls straight
    // away.
    ReplayUI* open(KickGameMode mode) {
        KickSession::mode = mode;
        KickSession::isReplay = true;
        ReplayUI* ui = ReplayUI::create();
        frames(1);
        return ui;
    }
    void runningMatch() {
        K4RLeagueMatch& match = K4RLeagueMatch::create({}, {}, 0);
        match.winData.totalChances = 5;
    }
    // The one camera of the rotation that is on.
    std::vector<std::string> filming() const {
        // A list and not a single name: two cameras left on, or none, fail the comparison as
        // clearly as the wrong one.
        std::vector<std::string> on;
        for (ABaseCam* c : cams)
            if (c->gameObject()->activeSelf() && c->enabled()) on.push_back(c->name());
        return on;
    }
    // The lookup passes over objects hidden by an inactive parent. A button can therefore be
    // active itself and still not count as shown.
    bool shownAt(const char* path) const { return world.find(path) != nullptr; }

    platform::test::TempDir dir;
    NotingPlayer* player = nullptr;
    std::vector<ABaseCam*> cams;
};

TEST_F(ReplayScreen, TheLayoutHoldsEveryControlTheScreenBinds) {
    using ui_test::bind;
    engine::GameObject* root = ui_test::expectLayoutBinds(
        world, ReplayUI::LAYOUT,
        {bind<engine::Canvas>(""), bind<engine::Button>("btns/saveBtn"), bind<engine::Button>("btns/playBtn"),
         bind<engine::Transform>("btns/playBtn/p"), bind<engine::Transform>("btns/playBtn/s"),
         bind<engine::Button>("btns/shotBtn"), bind<engine::Button>("btns/closeBtn")});
    // The root is null when the layout could not be built, and that failure has been reported
    // already.
    if (root) world.destroy(root);
}

TEST_F(ReplayScreen, AReplayFromTheListKeepsTheCameraChosenBeforeAndShowsItsControls) {
    // Index 6 is the last of the seven cameras, so the tap further down also tests the step back
    // to the first.
    ReplayUI::setCurrentCamIndex(6);
    ReplayUI* ui = open(KickGameMode::REPLAY);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->camList.size(), 7u);
    EXPECT_EQ(filming(), std::vector<std::string>{"replayCamBackPers2"});
    EXPECT_TRUE(shownAt("ReplayUI/btns"));
    // The other controls show, but a replay from the list offers no save.
    EXPECT_FALSE(shownAt("ReplayUI/btns/saveBtn"));
    EXPECT_EQ(player->restarts, 1);

    // A tap on the open scene: the next camera (round to the first), from frame 0 again.
    driver.click({960, 540});
    // From index 6 the next one is (6 + 1) % 7 = 0.
    EXPECT_EQ(filming(), std::vector<std::string>{"ReplayCamOrg"});
    EXPECT_EQ(player->restarts, 2);
    // A tap on a control pauses and switches nothing.
    driver.click("ReplayUI/btns/playBtn");
    // The pause leaves the restart count at 2: only a camera change goes back to frame 0.
    EXPECT_TRUE(player->paused);
    EXPECT_TRUE(shownAt("ReplayUI/btns/playBtn/p"));
    EXPECT_FALSE(shownAt("ReplayUI/btns/playBtn/s"));
    EXPECT_EQ(filming(), std::vector<std::string>{"ReplayCamOrg"});
    EXPECT_EQ(player->restarts, 2);
}

TEST_F(ReplayScreen, AfterAKickOfARunningMatchSixCamerasTakeTurnsPassAfterPass) {
    runningMatch();
    // Index 6 fits the full list of seven but lies one past the end of this list of six, so
    // opening has to bring it back into range.
    ReplayUI::setCurrentCamIndex(6);
    ReplayUI* ui = open(KickGameMode::LEAGUE);
    ASSERT_EQ(ui->camList.size(), 6u);
    EXPECT_NE(ui->camList.front()->name(), "ReplayCamOrg");
    EXPECT_LT(ReplayUI::currentCamIndex(), 6);
    EXPECT_FALSE(shownAt("ReplayUI/btns"));
    // Save is on but goes with the hidden controls: the kick-end panel over the replay has the one save.
    EXPECT_TRUE(ui->saveBtn->activeSelf());
    EXPECT_FALSE(shownAt("ReplayUI/btns/saveBtn"));
    std::vector<int> order{ReplayUI::currentCamIndex()};
    for (int pass = 0; pass < 6; ++pass) {
        // The test plays the part of the player here: it pauses and raises the event itself, with
        // no need to run 40 frames per pass. The screen must answer by lifting the pause and
        // moving to the next camera.
        player->paused = true;  // the player stops on the last frame and hands the pass over
        player->onReachLastReplayFrame.invoke();
        EXPECT_FALSE(player->paused);
        order.push_back(ReplayUI::currentCamIndex());
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i], (order[i - 1] + 1) % 6);
    // One restart on opening and one for each of the six passes.
    EXPECT_EQ(player->restarts, 7);

    // A saved replay watched next reads the index the match's replay left in the full list.
    const int left = ReplayUI::currentCamIndex();
    // The screen and the match both go before the next opening, since a match still running would
    // give the short list again. The same number is then looked up among seven cameras, not six.
    engine::destroy(ui->gameObject());
    K4RLeagueMatch::remove();
    frames(1);
    open(KickGameMode::REPLAY);
    EXPECT_EQ(filming(), std::vector<std::string>{ReplayUI::CAM_NAMES[static_cast<std::size_t>(left)]});
}

TEST_F(ReplayScreen, TheFirstRunReplayShowsNoControlsIgnoresTouchesAndLetsTheScriptedCameraFilm) {
    int montages = 0;
    KickSession::mode = KickGameMode::FIRST_KICK;
    KickSession::isReplay = true;
    // This does not use open(): the montage callback has to be in place between create() and the
    // first frame, which is when it is called.
    ReplayUI* ui = ReplayUI::create();
    ui->createMontageCam = [&montages] { ++montages; };
    frames(1);
    EXPECT_EQ(montages, 1);
    EXPECT_FALSE(shownAt("ReplayUI/btns"));
    // Only buttons that are active are found, so the loop body runs just when something shows.
    for (const engine::Button* b : ui->gameObject()->getComponentsInChildren<engine::Button>())
        ADD_FAILURE() << b->name() << " shows in the first-run replay";
    ASSERT_TRUE(ui->currentCam());
    // A camera is still chosen and current, but its picture is off so that it does not draw over
    // the scripted one.
    EXPECT_FALSE(ui->currentCam()->cam->enabled()) << "the chosen camera's picture is off";
    const int restarts = player->restarts;
    // The same tap changes the camera in a replay from the list; here the restart count must not
    // move.
    driver.click({960, 540});
    EXPECT_EQ(player->restarts, restarts);
}

TEST_F(ReplayScreen, ACameraIndexFromTheFileIsHeldWithinTheRotation) {
    for (int prefer : {-3, 4, 99}) {
        K4RReplayManager::recording->preferCam = prefer;
        ReplayUI* ui = open(KickGameMode::TUTO);
        EXPECT_EQ(ui->camList.size(), 7u) << "a test kick's replay has all seven";
        // For the three values: -3 becomes 0, 4 stays 4, and 99 becomes 6, the last index of
        // seven.
        const int expected = prefer < 0 ? 0 : std::min(prefer, 6);
        EXPECT_EQ(filming(),
                  std::vector<std::string>{ReplayUI::CAM_NAMES[static_cast<std::size_t>(expected)]})
            << prefer;
        engine::destroy(ui->gameObject());
        frames(1);
    }
}

TEST_F(ReplayScreen, SavingAnswersOnTheButtonAndTheHint) {
    struct Case {
        int frames;
        bool saved;
    };
    // The two lengths sit on either side of the limit: 29 frames are too few to save, 30 are just
    // enough.
    for (const Case& c : {Case{29, false}, Case{30, true}}) {
        K4RReplayManager::recording = replay_test::recording(c.frames);
        ReplayUI* ui = open(KickGameMode::TUTO);
        driver.click("ReplayUI/btns/saveBtn");
        // The answer may take several frames, so the test waits for the hint, which appears for a
        // refusal as well as for a success.
        ASSERT_TRUE(replay_test::pumpUntil(world, [&] { return GameHint::instance() != nullptr; }))
            << c.frames;
        // After a success the button is locked against saving the same recording twice; after a
        // refusal it stays usable.
        EXPECT_EQ(ui->saveBtn->getComponent<engine::Button>()->interactable(), !c.saved) << c.frames;
        EXPECT_EQ(K4RReplayManager::recording->saved, c.saved) << c.frames;
        engine::destroy(ui->gameObject());
        // A hint left over would satisfy the next case's wait before its save had answered.
        GameHint::remove();
        frames(1);
    }
    // The 29-frame case left no file behind, so the slot holds just the other one.
    EXPECT_EQ(K4RReplayCookie::getAllReplays(1).size(), 1u);
}

TEST_F(ReplayScreen, AHundredSavedReplaysFillTheSlotAndTheNextSaveIsRefused) {
    K4RGlobalStatusVO career;
    career.saveSlotID = 1;
    ASSERT_EQ(career.maxReplaySlots, 100);
    K4RGlobalCookie::setCurrentLeagueData(career);
    ASSERT_TRUE(platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER));
    // The files hold no readable replay. That is enough, because the slot's count goes by the file
    // names alone.
    auto put = [](std::uint32_t sec, int slot) {
        const std::string name =
            K4RReplayCookie::replayNameAt(sec, K4RReplayCookie::REPLAY_VER, 0, 1, 2, slot);
        std::ofstream(platform::DataFolder::path(std::string(K4RReplayCookie::FOLDER) + name))
            << "listed by name";
    };
    // 99 files leave room for exactly one more save in slot 1.
    for (std::uint32_t sec = 1; sec <= 99; ++sec)
        put(sec, 1);
    put(500, 2);  // another slot's replays do not count
    K4RReplayManager::recording = replay_test::recording(40);

    // The hundredth is saved; the next is refused with the hint and no save starts.
    for (const bool full : {false, true}) {
        ReplayUI* ui = open(KickGameMode::TUTO);
        driver.click("ReplayUI/btns/saveBtn");
        ASSERT_TRUE(replay_test::pumpUntil(world, [&] { return GameHint::instance() != nullptr; })) << full;
        // In the first round 99 + 1 = 100 and the save succeeds; in the second the slot already
        // holds 100 and the count must not grow.
        EXPECT_EQ(GameHint::instance()->desc, LM::getText(full ? "replayFull" : "saveSucess")) << full;
        EXPECT_EQ(world.findObjectsOfType<K4RReplaySaver>().size(), 0u) << full;
        EXPECT_EQ(K4RReplayCookie::getAllReplays(1).size(), 100u) << full;
        // True in both rounds, as the first save has filled the slot by the time this is read.
        EXPECT_EQ(K4RReplayCookie::isSlotFull(1, career.maxReplaySlots), true) << full;
        engine::destroy(ui->gameObject());
        GameHint::remove();
        frames(1);
    }
    // The saves went to slot 1 and left the other slot's single file alone.
    EXPECT_EQ(K4RReplayCookie::getAllReplays(2).size(), 1u);
}

TEST_F(ReplayScreen, ClosingGoesBackToTheHubFromTheListAndToANewKickOtherwise) {
    // Empty scenes are enough: the test only needs the loads to succeed and to report their names.
    world.registerScene(SceneNames::LEAGUE_SCENE, [](engine::World&) {});
    world.registerScene(SceneNames::KICK_SCENE, [](engine::World&) {});
    std::vector<std::string> loads;
    world.sceneLoaded().add([&loads](const std::string& s) { loads.push_back(s); });
    for (KickGameMode mode : {KickGameMode::REPLAY, KickGameMode::TUTO}) {
        loads.clear();
        ReplayUI* ui = open(mode);
        ui->onClose();
        EXPECT_FALSE(KickSession::isReplay);
        EXPECT_TRUE(player->paused);
        // The load asked for by onClose() is carried out by the next frame, so the name is read
        // only after it.
        frames(1);
        EXPECT_EQ(loads, std::vector<std::string>{mode == KickGameMode::REPLAY ? SceneNames::LEAGUE_SCENE
                                                                               : SceneNames::KICK_SCENE});
        // The test scenes are empty: the scene's player for the next round.
        player = world.createObject("K4RReplayManager")->addComponent<NotingPlayer>();
    }
}

}  // namespace
