/*
 * Tests the two screens that follow a league kick: the offer to revive, with its countdown ring,
 * and the kick-end panel, which starts the instant replay and offers saving, sharing and going on.
 * Each fixture puts a league match into a chosen state, opens its view and steps the world once,
 * and the views answer through callbacks that write into the fixture. Match, career and recording
 * are shared state that the views read, so a test sets them before it opens a view. The last test
 * takes the whole road instead, from the shot through the expired ring to the replay, and checks
 * what is on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MatchRoadTest.h"
#include "content/KickShot.h"
#include "content/ScriptedKickShot.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/DataFolder.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplaySaver.h"
#include "replay/ReplayFixtures.h"
#include "services/LM.h"
#include "support/LayoutBinding.h"
#include "ui/ScreenShotViews.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/TopBar.h"
#include "ui/match/ChancesBar.h"
#include "ui/match/KickEndView.h"
#include "ui/match/KickSceneUI.h"
#include "ui/match/ResultStatusBar.h"
#include "ui/match/ReviveCDView.h"
#include "ui/match/ReviveCDViewForTraining.h"
#include "ui/replay/ReplayUI.h"

namespace {

// Opens the revive offer on a match where it matters and keeps its answer. The view's statics are
// reset before and after each test, so nothing one test leaves in them reaches the next.
class Revive : public MatchRoadTest {
protected:
    void SetUp() override {
        MatchRoadTest::SetUp();
        ReviveCDView::resetStatics();
        KickSession::mode = KickGameMode::LEAGUE;
    }
    void TearDown() override {
        ReviveCDView::resetStatics();
        MatchRoadTest::TearDown();
    }
    // A league match on its third chance of five, no goal yet: missing it makes a win impossible.
    K4RLeagueMatch& decidingChance() {
        // A next match must exist, as the result is dereferenced unchecked. With two of five
        // chances used, a miss on this one leaves two, fewer than the three goals needed.
        LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
        K4RLeagueMatch& match = *K4RLeagueMatch::instance();
        match.winData = {5, 3, 2};
        match.setUsedChances(2);
        return match;
    }
    ReviveCDView* openRevive() {
        // Clearing the old answer lets a test tell a view that has not answered yet from one that
        // said no. The single step lets the view start before its ring and texts are read.
        answer.reset();
        ReviveCDView* view = ReviveCDView::create([this](bool revived) { answer = revived; });
        world->step();
        return view;
    }
    // Empty until the view answers, then true for a revive and false for a refusal or an expired
    // ring.
    std::optional<bool> answer;
};

}  // namespace

TEST_F(Revive, TheLayoutsHoldWhatTheScreensFind) {
    using ui_test::bind;
    UiLayouts::of(*world);
    ui_test::expectLayoutBinds(
        *world, ReviveCDView::LAYOUT,
        {bind<engine::Image>("Panel/mask"), bind<engine::Button>("Panel/reviveBtn"),
         bind<engine::Text>("Panel/gems/gemTxt"), bind<engine::Image>("Panel/gems/gemIcon"),
         bind<engine::Button>("Panel/adObj/adBtn"), bind<engine::Text>("Panel/hintTxt"),
         bind<engine::Text>("Panel/costObj/Text"), bind<engine::Text>("Panel/cost2Obj/Text")});
    ui_test::expectLayoutBinds(
        *world, ReviveCDViewForTraining::LAYOUT,
        {bind<engine::Image>("Panel/mask"), bind<engine::Button>("Panel/adObj/adBtn")});
    ui_test::expectLayoutBinds(
        *world, KickEndView::LAYOUT,
        {bind<engine::Button>(KickEndView::SAVE_BTN), bind<engine::Button>(KickEndView::CONTINUE_BTN),
         bind<engine::Button>(KickEndView::SHARE_BTN), bind<engine::Button>(KickEndView::REPLAY_BTN),
         bind<engine::Image>("Panel/Panel/ChancesBar/c8/flash"),
         bind<engine::Image>("Panel/Panel/ResultStatusBar/winList/m4"),
         bind<engine::Image>("Panel/Panel/ResultStatusBar/progressBar")});
}

// The countdown is drawn as a ring, not a disc: a hollow sprite swept from the top over a track of the same
// ring.
TEST_F(Revive, TheCountdownIsARingThatFillsRoundItsTrack) {
    // The layouts are set up for this world first, since instantiate() below is given only a
    // layout's name.
    UiLayouts::of(*world);
    for (const char* layout : {ReviveCDView::LAYOUT, ReviveCDViewForTraining::LAYOUT}) {
        engine::GameObject* root = UiLayouts::instantiate(layout);
        ASSERT_NE(root, nullptr) << layout;
        for (const char* part : {"Panel/mask", "Panel/track"}) {
            engine::Transform* t = root->transform()->find(part);
            const engine::Image* ring = t ? t->gameObject()->getComponent<engine::Image>() : nullptr;
            ASSERT_TRUE(ring && ring->sprite() && ring->sprite()->texture) << layout << " " << part;
            const engine::Texture2D& tex = *ring->sprite()->texture;
            const int w = tex.width(), h = tex.height();
            // A disc would be opaque in the middle; a ring must be fully transparent there.
            EXPECT_EQ(tex.getPixel32(w / 2, h / 2).a, 0) << layout << " " << part << ": the middle shows";
            // This samples the band itself, a sixteenth of the height in from the edge: in a
            // texture 128 high that is row 128 - 1 - 8 = 119.
            EXPECT_EQ(tex.getPixel32(w / 2, h - 1 - h / 16).a, 255) << layout << " " << part;
        }
        const engine::Image* mask =
            root->transform()->find("Panel/mask")->gameObject()->getComponent<engine::Image>();
        // Only a filled image swept through 360 degrees can show the time as an arc; a plain image
        // would show the whole ring throughout.
        EXPECT_EQ(mask->type, engine::Image::Type::Filled) << layout;
        EXPECT_EQ(mask->fillMethod, engine::Image::FillMethod::Radial360) << layout;
        EXPECT_EQ(mask->fillOrigin, 2) << layout << ": from the top";
        world->destroy(root);
    }
}

TEST_F(Revive, AFreeReviveRunsTwoSecondsAndAnExpiredRingAnswersNoOnce) {
    // In season 0 the offer costs nothing; the tests with an ad or a price use season 1.
    career().season = 0;
    career().round = 3;
    decidingChance();
    ReviveCDView* view = openRevive();
    EXPECT_TRUE(view->shown("Panel/freeObj"));
    EXPECT_FALSE(view->shown("Panel/costObj"));
    EXPECT_FLOAT_EQ(view->cd(), 2.0f);
    ASSERT_NE(TopBar::instance(), nullptr);
    const engine::Canvas* bar = TopBar::instance()->gameObject()->getComponent<engine::Canvas>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->hitTesting);  // the top bar only shows
    // The ring starts after DELAY and runs 2 seconds. At 1.9 there must be no answer yet, and 0.2
    // later, at 2.1, it has run out.
    seconds(ReviveTimes::DELAY + 1.9f);
    EXPECT_FALSE(answer.has_value());
    seconds(0.2f);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_EQ(find<ReviveCDView>(), nullptr);
    // The view is already gone, but the bar takes touches again only after one more step.
    world->step();
    EXPECT_TRUE(bar->hitTesting);
}

TEST_F(Revive, TheAdReviveIsUsedUpOnlyByAnAdThatRewards) {
    struct Case {
        const char* outcome;
        bool revived;
    };
    // The outcomes are what the test ads are told to do; only the first earns the revive.
    const Case cases[] = {{"reward", true}, {"skip", false}, {"fail", false}, {"none", false}};
    startAds();
    for (const Case& c : cases) {
        rewardedAds(c.outcome);
        career().season = 1;
        career().gem = 0;  // the gem cannot be paid
        // A fresh match for each case, or the marks left by the rewarded ad would show up in the
        // cases after it.
        K4RLeagueMatch& match = decidingChance();
        ReviveCDView* view = openRevive();
        ASSERT_TRUE(view->canUsingdAds) << c.outcome;
        EXPECT_FLOAT_EQ(view->cd(), 2.0f) << c.outcome;
        EXPECT_TRUE(view->click("Panel/adObj/adBtn")) << c.outcome;
        // The ring stops while the ad is up, so that the offer cannot expire behind it.
        EXPECT_FALSE(view->counting()) << c.outcome;
        world->runFrames(5);
        // An answer still missing compares unequal to true, so a view that is waiting counts as
        // not revived.
        EXPECT_EQ(answer == std::optional<bool>(true), c.revived) << c.outcome;
        // Either flag will do: which one is set depends on the ad source that played.
        const bool flagged = match.watchedAdmobAdsForRewind || match.watchedKovaxAdsForRewind;
        EXPECT_EQ(flagged, c.revived) << c.outcome;
        // The key is the number of chances used when the ad was watched, the 2 set by
        // decidingChance().
        EXPECT_EQ(match.usedAdsForRevive.contains(2), c.revived) << c.outcome;
        if (c.revived) continue;
        // The ring runs again: at once after a failed or skipped ad, when the loading screen goes for an ad
        // that never answers.
        seconds(ReviveTimes::LOADING);
        ASSERT_NE(find<ReviveCDView>(), nullptr) << c.outcome;
        EXPECT_TRUE(view->counting()) << c.outcome;
        // The restarted ring waits RESTART_DELAY and then runs its full length again; the extra
        // 0.1 takes it past the end.
        seconds(ReviveTimes::RESTART_DELAY + view->cd() + 0.1f);
        EXPECT_EQ(answer, std::optional<bool>(false)) << c.outcome;
    }
}

TEST_F(Revive, APriceTheCareerCanPayIsPaidAndSaved) {
    career().season = 1;
    // The price is 1 gem, so 3 are enough and 2 remain.
    career().gem = 3;
    decidingChance();
    ReviveCDView* view = openRevive();
    EXPECT_FALSE(view->canUsingdAds);
    EXPECT_EQ(view->textOf("Panel/costObj/Text"), "-1");
    EXPECT_EQ(view->textOf("Panel/gems/gemTxt"), "3");
    // The ring for a paid offer is shorter than the 2 seconds of a free or ad one.
    EXPECT_FLOAT_EQ(view->cd(), 1.8f);
    EXPECT_TRUE(view->click("Panel/reviveBtn"));
    EXPECT_EQ(answer, std::optional<bool>(true));
    // Read from the saved career and not the one in memory, so a payment that was never written
    // would fail here.
    EXPECT_EQ(saved().gem, 2);
}

namespace {

// Opens the kick-end panel on a match that looks as if a kick had just been taken, and counts how
// often the panel asks to continue or to replay.
class KickEnd : public MatchRoadTest {
protected:
    // Sets the state directly instead of playing a kick. The chance just taken has index
    // usedChances, counted from 0, and its result is the last entry of isWinArr.
    K4RLeagueMatch& matchAfterKick(bool goal, int usedChances) {
        LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
        K4RLeagueMatch& match = *K4RLeagueMatch::instance();
        match.winData = {5, 3, 2};
        match.setUsedChances(usedChances);
        if (goal) match.setGoals(1);
        match.isWinArr.push_back(goal);
        return match;
    }
    // The callbacks only count, so no replay really starts and the panel can be watched alone.
    // They write to the fixture, which must outlive the view.
    KickEndView* openEnd() {
        KickEndView* view = KickEndView::create([this] { ++continues; }, [this] { ++replays; }, false);
        world->step();
        return view;
    }
    int continues = 0;
    int replays = 0;
};

}  // namespace

TEST_F(KickEnd, TheReplayStartsByItselfAndUnlocksTheButtons) {
    struct Case {
        bool goal;
        int used;
        float replayAt;
    };
    // A miss replays soonest and a goal later. With four chances used the goal came on the fifth
    // and last chance, which takes longest.
    for (const Case& c : {Case{false, 1, 1.5f}, Case{true, 1, 3.25f}, Case{true, 4, 4.5f}}) {
        matchAfterKick(c.goal, c.used);
        replays = 0;
        KickEndView* view = openEnd();
        EXPECT_FALSE(view->interactable(KickEndView::CONTINUE_BTN));
        // The two waits put the start between 0.1 before and 0.05 after the expected time: for the
        // miss, not yet at 1.4 seconds and done by 1.55.
        seconds(c.replayAt - 0.1f);
        EXPECT_EQ(replays, 0) << c.replayAt;
        EXPECT_FALSE(view->interactable(KickEndView::SAVE_BTN));
        seconds(0.15f);
        EXPECT_EQ(replays, 1) << c.replayAt;
        EXPECT_TRUE(view->interactable(KickEndView::CONTINUE_BTN));
        auto* chances = view->gameObject()->getComponentInChildren<ChancesBar>();
        ASSERT_NE(chances, nullptr);
        EXPECT_TRUE(chances->grey(c.used));  // this kick's chance
        // Markers count from 0, so five chances use 0 to 4 and number 5 stays hidden.
        EXPECT_FALSE(chances->marker(5)->activeSelf());
        EXPECT_EQ(view->gameObject()->getComponentInChildren<ResultStatusBar>()->pointerTarget(),
                  c.goal ? 0 : -1);
        EXPECT_TRUE(view->click(KickEndView::CONTINUE_BTN));
        world->step();
        EXPECT_EQ(find<KickEndView>(), nullptr);
    }
    // Unlike replays, this count is not cleared between cases: one tap on continue in each of the
    // three.
    EXPECT_EQ(continues, 3);
}

TEST_F(KickEnd, AFailedSaveUnlocksEveryButtonAgain) {
    matchAfterKick(true, 1);
    KickEndView* view = openEnd();
    // A goal with one chance used starts its replay at 3.25 seconds, so by 3.5 the buttons are
    // unlocked and the lock seen below comes from the save.
    seconds(3.5f);
    view->onSaveReplay();
    EXPECT_FALSE(view->interactable(KickEndView::CONTINUE_BTN));
    EXPECT_FALSE(view->interactable(KickEndView::SHARE_BTN));
    world->loadScene(SceneNames::KICK_SCENE);  // the replay button stays usable during a save
    world->runFrames(3);
    // The view has outlived the reload and must not wait for a save that is over. After a failure
    // the save button comes back too, so that the player can try again.
    EXPECT_FALSE(view->saving());
    EXPECT_TRUE(view->interactable(KickEndView::SAVE_BTN));
    EXPECT_TRUE(view->interactable(KickEndView::CONTINUE_BTN));
    EXPECT_TRUE(view->interactable(KickEndView::SHARE_BTN));
    view->onSaved(true);  // a late second answer changes nothing
    EXPECT_TRUE(view->interactable(KickEndView::SAVE_BTN));
    // A limit of 0 makes the slot full without writing a file. The refusal must come before
    // anything is locked.
    career().maxReplaySlots = 0;  // the slot's replays are full
    view->onSaveReplay();
    EXPECT_FALSE(view->saving());
    EXPECT_TRUE(view->interactable(KickEndView::CONTINUE_BTN));
}

TEST_F(KickEnd, ItOutlivesKickReloadsButNotAnotherScene) {
    matchAfterKick(true, 1);
    openEnd();
    world->loadScene(SceneNames::KICK_SCENE);
    world->runFrames(2);
    ASSERT_NE(find<KickEndView>(), nullptr);
    world->loadScene(SceneNames::LEAGUE_SCENE);
    world->runFrames(2);
    EXPECT_EQ(find<KickEndView>(), nullptr);
    // Well past the 3.25 seconds at which the replay would have started.
    seconds(5);
    EXPECT_EQ(replays, 0);  // its delayed steps died with it
    EXPECT_EQ(continues, 0);
}

TEST_F(KickEnd, TheKickScenesCloseButtonLeavesForTheHubWithNothingBooked) {
    LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
    // Kept to show that leaving books no result, neither in memory nor in the saved career.
    const int round = career().round;
    kick(freeKick(), KickGameMode::LEAGUE);
    KickSceneUI* ui = find<KickSceneUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->click(KickSceneUI::CLOSE_BTN));
    world->runFrames(2);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
    EXPECT_EQ(career().round, round);
    EXPECT_EQ(saved().round, round);
    kick(freeKick(), KickGameMode::TRAINING);
    EXPECT_EQ(find<KickSceneUI>(), nullptr);  // the side modes have their own ways out
}

TEST_F(KickEnd, ASecondScreenshotTapWhileTheCaptureRunsIsIgnored) {
    matchAfterKick(true, 1);
    KickEndView* view = openEnd();
    seconds(3.5f);
    EXPECT_TRUE(view->click(KickEndView::SHARE_BTN));
    EXPECT_TRUE(view->capturing());
    // Called directly, so the request gets past whatever the button itself would block and the
    // view's own check has to hold.
    view->onScreenShot();
    world->runFrames(3);
    EXPECT_FALSE(view->capturing());
    // A second capture would have opened a second view of the picture.
    EXPECT_EQ(world->findObjectsOfType<SaveScreenShotView>().size(), 1u);
}

TEST_F(KickEnd, ASuccessfulSaveKeepsSaveLockedAndMarksTheRecordingItSaved) {
    matchAfterKick(true, 1);
    K4RReplayManager::recording = replay_test::recording(K4RReplaySaver::MIN_FRAMES + 10);
    K4RReplayManager::recording->slot = career().saveSlotID;  // the kick's recording, of this career
    // This second owner keeps the recording alive after the static is pointed elsewhere, so its
    // saved mark can still be read at the end.
    const std::shared_ptr<K4RReplayData> kickRecording = K4RReplayManager::recording;
    KickEndView* view = openEnd();
    seconds(3.5f);
    // Makes sure the current recording is still long enough after the wait; a shorter one would be
    // refused and the test would prove nothing about saving.
    ASSERT_GE(K4RReplayManager::recording->frameCount(), K4RReplaySaver::MIN_FRAMES);
    view->onSaveReplay();
    ASSERT_TRUE(view->saving());
    // Another recording becomes current while the file is written: it is not the one saved.
    K4RReplayManager::recording = replay_test::recording(K4RReplaySaver::MIN_FRAMES + 10);
    // The file is packed and written on a worker thread: frames go on while it works.
    for (int i = 0; i < 5000 && view->saving(); ++i) {
        // The step lets the view take in the result and the sleep gives the worker real time. With
        // 5000 rounds of at least 1 millisecond, a save that never ends fails after some seconds
        // instead of hanging.
        world->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(view->saving());
    EXPECT_FALSE(view->interactable(KickEndView::SAVE_BTN));
    EXPECT_TRUE(view->interactable(KickEndView::CONTINUE_BTN));
    // The mark belongs to the recording that was current when the save began, not to the one
    // current when it finished.
    EXPECT_TRUE(kickRecording->saved);
    EXPECT_FALSE(K4RReplayManager::recording->saved);
    EXPECT_EQ(K4RReplayCookie::getAllReplays(career().saveSlotID).size(), 1u);
    // The recording is static, so it is dropped here and does not become the next test's.
    K4RReplayManager::resetStatics();
}

TEST_F(KickEnd, AHundredSavedReplaysOfTheSlotRefuseTheNextSave) {
    matchAfterKick(true, 1);
    ASSERT_EQ(career().maxReplaySlots, 100);
    ASSERT_TRUE(platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER));
    for (std::uint32_t sec = 1; sec <= 100; ++sec) {
        const std::string name =
            K4RReplayCookie::replayNameAt(sec, K4RReplayCookie::REPLAY_VER, 0, 1, 2, career().saveSlotID);
        // The text is no replay, but a slot's files are counted by name, so a hundred of these
        // fill it.
        std::ofstream(platform::DataFolder::path(std::string(K4RReplayCookie::FOLDER) + name)) << "by name";
    }
    K4RReplayManager::recording = replay_test::recording(K4RReplaySaver::MIN_FRAMES + 10);
    KickEndView* view = openEnd();
    seconds(3.5f);
    view->onSaveReplay();
    EXPECT_FALSE(view->saving());
    ASSERT_TRUE(GameHint::instance());
    EXPECT_EQ(GameHint::instance()->desc, LM::getText("replayFull"));
    // The refusal comes before a saver is created, so nothing is left running and save stays
    // usable.
    EXPECT_EQ(world->findObjectsOfType<K4RReplaySaver>().size(), 0u);
    EXPECT_TRUE(view->interactable(KickEndView::SAVE_BTN));
    EXPECT_EQ(K4RReplayCookie::getAllReplays(career().saveSlotID).size(), 100u);
    K4RReplayManager::resetStatics();
}

namespace {

// The path of an object from its root.
std::string pathOf(const engine::GameObject* o) {
    std::string out = o->name();
    // Parents are put in front while walking up, so the root ends up first, as in
    // KickEndView/Panel/Panel/saveBtn.
    for (const engine::Transform* t = o->transform()->parent(); t; t = t->parent())
        out.insert(0, t->gameObject()->name() + "/");
    return out;
}

std::string upper(std::string s) {
    // The cast matters: toupper() is undefined for negative values, which the bytes of accented
    // letters give where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The buttons a player sees now, by path, each checked: no two read the same, and the hit test finds each
// at its middle (nothing of the interface lies over it).
std::vector<std::string> controlsOnScreen(engine::World& world, const std::string& when) {
    // The layout is brought up to date first; otherwise the rectangles and the hit test could
    // still use positions from before the last change.
    engine::Canvas::forceUpdateCanvases();
    std::vector<std::string> paths;
    std::vector<std::string> labels;
    for (engine::Button* b : world.findObjectsOfType<engine::Button>()) {
        const engine::Canvas* canvas = b->getComponentInParent<engine::Canvas>();
        // A button also counts as unseen when it has no canvas above it or that canvas is switched
        // off.
        if (!b->isActiveAndEnabled() || !canvas || !canvas->enabled()) continue;
        const std::string path = pathOf(b->gameObject());
        paths.push_back(path);
        const engine::Text* text = b->gameObject()->getComponentInChildren<engine::Text>();
        // Capitals hide differences a player would not notice. Buttons without a text all get the
        // empty label, so a second one of those is reported as well.
        const std::string label = text ? upper(text->text()) : "";
        EXPECT_EQ(std::count(labels.begin(), labels.end(), label), 0)
            << when << ": a second \"" << label << "\" button at " << path;
        labels.push_back(label);
        const engine::Vector2 middle = engine::RectTransform::of(b->gameObject())->worldRect().center();
        engine::GameObject* top = engine::EventSystem::current()->topmostHit(middle);
        bool reached = false;
        // The topmost hit is often a label or icon inside the button, so its parents are searched
        // too. If nothing is hit, the walk does not start and the button counts as not reached.
        for (const engine::Transform* t = top ? top->transform() : nullptr; t && !reached; t = t->parent())
            reached = t == b->transform();
        EXPECT_TRUE(reached) << when << ": " << path << " lies under " << (top ? pathOf(top) : "nothing");
    }
    return paths;
}

// The whole path must match, so a button of the same name in another screen does not count.
bool has(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

// A league kick missed at the window's size (the shot in flight when the referee calls it lost): its revive
// ring runs out and the kick-end screen starts the instant replay. Before the replay and while it runs,
// each control on screen shows once and lies under nothing; through a pass of each of the replay's six
// cameras the ball is seldom under the kick-end panel.
TEST_F(KickEnd, WhileTheReplayRunsEachControlShowsOnceAndTheBallPlaysInView) {
    // Set before the kick, so the panel's rectangle and the ball's projected position refer to the
    // same screen size throughout.
    engine::Screen::setSize(1280, 720);
    LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
    kick(KickShot::levelData(), KickGameMode::LEAGUE);
    ScriptedKickShot::takeShot(ScriptedKickShot::TARGET, ScriptedKickShot::POWER, ScriptedKickShot::TOUCH);
    // The shot has to be counted before the kick is declared lost, and the further 0.3 seconds
    // leave the ball in flight, so the recording has a shot to show.
    ASSERT_TRUE(runUntil([&] { return session().shootedNum > 0; }, 3 * kFps));
    seconds(0.3f);
    session().setIsLose(true);
    referee().onGameOver(false);
    ASSERT_TRUE(runUntil([&] { return find<ReviveCDView>() != nullptr; }, 3 * kFps));
    // Nobody answers the revive offer. The ring expires by itself, which is what brings up the
    // kick-end panel.
    ASSERT_TRUE(runUntil([&] { return find<KickEndView>() != nullptr; }, 5 * kFps));
    const std::string end = "Panel/Panel/";
    // Taken as soon as the panel appears, ahead of the replay that follows a miss about 1.5
    // seconds later.
    const std::vector<std::string> before = controlsOnScreen(*world, "before the replay");
    EXPECT_TRUE(has(before, "KickEndView/" + end + "replayBtn"));
    EXPECT_TRUE(has(before, "KickSceneUI/closeBtn"));

    ASSERT_TRUE(runUntil([&] { return KickSession::isReplay && find<ReplayUI>() != nullptr; }, 3 * kFps));
    // A few frames let the replay screen start and set its controls before they are listed.
    world->runFrames(3);
    const std::vector<std::string> during = controlsOnScreen(*world, "during the replay");
    KickEndView* view = find<KickEndView>();
    for (const char* b : {"saveBtn", "shareBtn", "replayBtn", "continueBtn"}) {
        EXPECT_TRUE(has(during, "KickEndView/" + end + b)) << b;
        EXPECT_TRUE(view->interactable(end + b)) << b;
    }
    EXPECT_TRUE(has(during, "KickSceneUI/closeBtn"));

    // A very short recording would make the share of hidden frames below mean little.
    ASSERT_GT(K4RReplayManager::recording->frameCount(), 60);
    // Measured once, as the panel stays where it is while the replay runs.
    const engine::Rect panel = engine::RectTransform::of(view->childObject("Panel/Panel"))->worldRect();
    const ReplayUI* ui = find<ReplayUI>();
    int frames = 0;
    int hidden = 0;
    // A pass is counted when the camera index changes, so six changes take in all six cameras. The
    // limit of 6000 frames ends the loop if the rotation stops.
    for (int passes = 0, cam = ReplayUI::currentCamIndex(); passes < 6 && frames < 6 * 1000; ++frames) {
        world->step();
        if (ReplayUI::currentCamIndex() != cam) {
            cam = ReplayUI::currentCamIndex();
            ++passes;
        }
        // Ball and camera are looked up anew after each step, as the rotation may just have
        // changed the camera.
        const engine::GameObject* ball = world->find("Ball");
        const ABaseCam* filming = ui->currentCam();
        ASSERT_TRUE(ball && filming && filming->cam);
        const engine::Vector3 p = filming->cam->worldToScreenPoint(ball->transform()->position());
        // A point behind the camera can still project into the panel's rectangle, so only a
        // positive depth counts as hidden.
        hidden += p.z > 0 && panel.contains({p.x, p.y});
    }
    // Fewer than one frame in ten may have the ball under the panel: of 600 frames, at most 59.
    EXPECT_LT(hidden * 10, frames) << hidden << " of " << frames << " frames";
}
