// The event and free-kick result screens: a win's awards paid with its booking, in one save, when the match
// ends (the managers), so ending the app on the screen loses nothing; the screen pays nothing itself and
// close only moves on.
#include <gtest/gtest.h>

#include <string>

#include "EconomyTest.h"
#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RMatchResult.h"
#include "career/K4RStarPointsUtil.h"
#include "engine/ui/Button.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "ui/economy/EventMatchResultView.h"
#include "ui/economy/FreeKickMatchResultView.h"

namespace {

// Separates paying from showing. The managers book a match and write its awards to the slot file,
// and the result screens are then opened with the same match data and must leave that file alone.
// Tests therefore compare saved() with a snapshot taken beforehand, and go through restart() when
// memory must not hide a missing save. Closing leads to the player level screen after a win and to
// the league scene after a loss.
class ChallengeResults : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // An empty scene is enough: the screens only need a scene of this name to move on to.
        world.registerScene("LeagueScene", [](engine::World&) {});
        // Taken after the base set-up has saved the career, so later differences come from the
        // test alone.
        before = saved();
    }
    static K4REventMatchVO eventMatch() {
        K4REventMatchVO m;
        m.level = 3;
        m.awardGems = 2;
        m.awardCoins = 40;
        m.awardStarPoints = 20;
        return m;
    }
    static K4RFreeKickMatchVO freeKickLevel(int level) {
        K4RFreeKickMatchVO m;
        m.level = level;
        m.awardGems = 3;
        m.awardStarPoints = 35;
        return m;
    }
    // The app ends and starts again: the career as its slot file holds it.
    void restart() {
        // The slot's name has to be read before reset(). Loading the slot again drops whatever was
        // changed in memory but never saved.
        const std::string slot = K4RGlobalCookie::current_data_name();
        K4RGlobalCookie::reset();
        ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge(slot));
    }
    K4RGlobalStatusVO before;
};

TEST_F(ChallengeResults, AWinIsPaidWithItsBookingAndNothingIsLostWhenTheAppEndsAfterIt) {
    for (bool freeKick : {false, true}) {
        SCOPED_TRACE(freeKick ? "free kick" : "event");
        // Taken again in each round, because the free kick starts from a file that already holds
        // the event's awards.
        before = saved();
        const int level = K4RFreeKickMatchManager::currentLevel();
        if (freeKick)
            K4RFreeKickMatchManager::handeEndOfMatch(K4RMatchResult::WIN, freeKickLevel(4));
        else
            K4REventsManager::handeEndOfMatch(K4RMatchResult::WIN, eventMatch());
        restart();  // the app ends before the screen opens
        EXPECT_EQ(career().gem, before.gem + (freeKick ? 3 : 2));
        EXPECT_EQ(career().coin, before.coin + (freeKick ? 0 : 40));
        EXPECT_EQ(career().starPoints, before.starPoints + (freeKick ? 35 : 20));
        // A free-kick win moves the career up by one from where it stood, even though the match
        // passed in says level 4. An event win leaves the ladder alone.
        EXPECT_EQ(career().freeKickLevel, freeKick ? level + 1 : level);
        const K4RGlobalStatusVO paid = saved();
        if (freeKick)
            FreeKickMatchResultView::create(true, freeKickLevel(4));
        else
            EventMatchResultView::create(true, eventMatch());
        frames();
        // Compares the whole record, so a change to any compared field shows up, not just one to
        // gems or coins.
        EXPECT_EQ(saved(), paid) << "the screen pays nothing";
        // Clears the event's result screen away before the free-kick round.
        world.loadScene("LeagueScene");
        frames();
    }
}

TEST_F(ChallengeResults, CloseOnlyMovesOnAndADoubleTapPaysNothing) {
    K4REventsManager::handeEndOfMatch(K4RMatchResult::WIN, eventMatch());
    EventMatchResultView* view = EventMatchResultView::create(true, eventMatch());
    frames();
    EXPECT_EQ(view->resTxt->text(), LM::toUpper(LM::getText("eventMatchWin")));
    EXPECT_TRUE(view->awardCoinTxt->transform()->parent()->gameObject()->activeSelf());
    // OnClose is called directly, so the second call gets past the disabled button and the method
    // itself has to ignore it.
    view->OnClose();
    view->OnClose();
    EXPECT_FALSE(view->closeBtn->interactable());
    // The screen is still there 0.8 s after the close and has moved on by about 0.9 s. The two
    // waits bracket that delay.
    runFor(0.8f);
    EXPECT_NE(find("EventMatchResultView"), nullptr);
    runFor(0.1f);
    frames();
    EXPECT_NE(find("PlayerLevelView"), nullptr) << "a win goes on through the player level screen";
    const K4RGlobalStatusVO file = saved();
    // The awards appear exactly once: 2 gems, 40 coins and 20 star points for one booking and two
    // closes.
    EXPECT_EQ(file.gem, before.gem + 2);
    EXPECT_EQ(file.coin, before.coin + 40);
    EXPECT_EQ(file.starPoints, before.starPoints + 20);
}

TEST_F(ChallengeResults, ALossPaysNothingHidesTheAwardsAndGoesStraightToTheHub) {
    // The match still carries 3 gems and 35 star points. The false alone has to hide both rows.
    FreeKickMatchResultView* view = FreeKickMatchResultView::create(false, freeKickLevel(4));
    frames();
    EXPECT_EQ(view->resTxt->text(), LM::toUpper(LM::getText("eventMatchNotWin")));
    EXPECT_FALSE(view->awardGemsTxt->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(view->awardStarPointsTxt->transform()->parent()->gameObject()->activeSelf());
    view->OnClose();
    // One frame is enough here, as a loss has no delay before it moves on.
    frames();
    EXPECT_EQ(world.activeScene(), "LeagueScene");
    EXPECT_EQ(saved().gem, before.gem);
    EXPECT_EQ(saved().starPoints, before.starPoints);
}

TEST_F(ChallengeResults, TheLastFreeKickLevelUnlocksTheMasterAchievementOnClose) {
    platform::SettingsStore& store = platform::SettingsStore::shared();
    // Used here for the services it builds, which include GPlay, and not for the ads.
    startAds();  // the phone's services
    ASSERT_NE(GPlay::instance(), nullptr);
    GPlay::instance()->silentLogin([](bool) {});
    frames(3);
    // Without a login the achievement check below could fail for a reason that has nothing to do
    // with the screen.
    ASSERT_TRUE(GPlay::instance() && GPlay::instance()->isLogined());
    // Twenty means the whole ladder is won. Level 19, passed to the view, is its last match, as
    // levels count from 0.
    career().freeKickLevel = 20;
    FreeKickMatchResultView* view = FreeKickMatchResultView::create(true, freeKickLevel(19));
    frames();
    const std::string key = "games.achievement." + GPlay::identifier(Achievements::FREEKICK_MASTER);
    // Read before the close as well, to show that opening the screen doesn't unlock it.
    EXPECT_EQ(store.getInt(key, 0), 0);
    view->OnClose();
    frames(2);
    EXPECT_EQ(store.getInt(key, 0), 1);
    EXPECT_FALSE(view->scoreBtn->interactable());
}

}  // namespace
