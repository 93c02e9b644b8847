// The guidance after the tutorial: the hub's pointers to the first match and to training, and the early
// league kicks' pass marker and hint screen.
#include <gtest/gtest.h>

#include <string>

#include "career/K4RGlobalSession.h"
#include "controls/PassHint.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/match/PrepareMatchView.h"
#include "ui/tutorial/GuideRules.h"
#include "ui/tutorial/InGameHintView.h"

namespace {

// These paths must match the hub's object names exactly. A misspelt one finds nothing, which reads
// as hidden, so the checks for a hidden pointer would pass for the wrong reason.
constexpr const char* kFirstMatch =
    "LeagueMainView/pages/NextMatchView/noramlView/nextMatchBtn/firstMatchHint/pointer";
constexpr const char* kTrainTab = "LeagueMainView/tabBar/tab1/trainHint/pointer";
constexpr const char* kTrainEntry = "LeagueMainView/pages/PlayerPage/PlayerStatusView/buttons/trainingBtn/trainHint/pointer";

class Guidance : public HubSceneTest {
protected:
    // A pointer counts as shown when find returns an object for its path.
    bool shown(const char* path) const { return world->find(path) != nullptr; }
};

TEST_F(Guidance, TheHubsPointersFollowTheCareer) {
    struct Case {
        const char* name;
        int played, lastTrainRound, leftExp, energy;
        bool trainTutoShown;
        bool firstMatch, train;
    };
    // The first match pointer needs a career with no league match played. The training pointer
    // needs 1 to 10 matches, no training round, no foot experience, some energy and a clear flag.
    // Each row from "trained" on breaks just one of these: with 3 matches played, 40 points of
    // left foot experience are enough to hide it.
    const Case cases[] = {
        {"new career", 0, 0, 0, 12, false, true, false},
        {"one league match", 1, 0, 0, 12, false, false, true},
        {"tenth match", 10, 0, 0, 12, false, false, true},
        {"eleventh match", 11, 0, 0, 12, false, false, false},
        {"trained", 3, 3, 0, 12, false, false, false},
        {"foot experience", 3, 0, 40, 12, false, false, false},
        {"no energy", 3, 0, 0, 0, false, false, false},
        {"flag set elsewhere", 3, 0, 0, 12, true, false, false},
    };
    // One career serves all the rows, so every field the rules look at is set again in each pass
    // and nothing carries over.
    newCareer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        career().playedTotalLeagueMatchs = c.played;
        career().lastTrainRound = c.lastTrainRound;
        career().skill.leftFootExpNew = c.leftExp;
        career().energy = c.energy;
        Cookie::setTrainTutoShown(c.trainTutoShown);
        KickSession::mode = KickGameMode::LEAGUE;
        enterHub();
        EXPECT_FALSE(shown(kFirstMatch)) << "hidden during the delay";
        // Longer than the delay before the pointers appear, which the check above has just seen
        // running.
        seconds(1.1f);
        EXPECT_EQ(shown(kFirstMatch), c.firstMatch);
        EXPECT_EQ(shown(kTrainTab), c.train);
        // This tab holds the training button. While its page is open the pointer moves from the
        // tab to the button inside the page.
        driver->click("LeagueMainView/tabBar/tab1");
        seconds(0.3f);
        EXPECT_FALSE(shown(kTrainTab)) << "hidden while its page is open";
        EXPECT_EQ(shown(kTrainEntry), c.train);
        // Leaving the page brings the tab's pointer back, so merely visiting it does not count as
        // having trained.
        driver->click("LeagueMainView/tabBar/tab2");
        seconds(0.3f);
        EXPECT_EQ(shown(kTrainTab), c.train);
    }
    // The flag lives in Cookie and not in the career, and the last row left it set, so it is
    // cleared for the tests that follow.
    Cookie::setTrainTutoShown(false);
}

TEST_F(Guidance, NothingWritesTheTrainingFlag) {
    // Two matches and no training put the career where the training pointer shows. If showing the
    // pointer or opening its page wrote the flag, it would be seen here.
    newCareer().playedTotalLeagueMatchs = 2;
    KickSession::mode = KickGameMode::LEAGUE;
    enterHub();
    seconds(1.1f);
    driver->click("LeagueMainView/tabBar/tab1");
    seconds(0.5f);
    EXPECT_FALSE(Cookie::trainTutoShown());
}

TEST_F(Guidance, TheFirstMatchPointerHidesUnderThePreparationScreen) {
    newCareer();
    KickSession::mode = KickGameMode::LEAGUE;
    enterHub();
    seconds(1.1f);
    // Without this the later check for a hidden pointer would prove nothing.
    ASSERT_TRUE(shown(kFirstMatch));
    PrepareMatchView* prepare = PrepareMatchView::create(nullptr, nullptr);
    ASSERT_NE(prepare, nullptr);
    world->step();
    EXPECT_FALSE(shown(kFirstMatch));
    world->destroy(prepare->gameObject());
    // Gives the destroyed screen time to go. The pointer then returns without waiting through its
    // opening delay again.
    world->runFrames(2);
    EXPECT_TRUE(shown(kFirstMatch));
}

TEST(GuideRules, EarlyLeagueKicksShowTheirHints) {
    struct Case {
        const char* name;
        int season, round;
        bool replay;
        KickGameMode mode;
        int level, mates;
        bool passMarker, hintScreen;
    };
    // Hints need season 0, a round from 1 to 3, a league match and no replay. Within that, the
    // marker takes levels 3 to 12 with at least two team-mates, and the screen takes level 12 with
    // the kicker alone. The mates number includes the kicker, so 1 means alone. At level 12 a
    // second mate therefore turns the screen into the marker.
    const Case cases[] = {
        {"round 1, level 3, kicker and a friend", 0, 1, false, KickGameMode::LEAGUE, 3, 2, true, false},
        {"round 3, level 12, three mates", 0, 3, false, KickGameMode::LEAGUE, 12, 3, true, false},
        {"level 2", 0, 1, false, KickGameMode::LEAGUE, 2, 2, false, false},
        {"level 13", 0, 1, false, KickGameMode::LEAGUE, 13, 2, false, false},
        {"the kicker alone, level 12", 0, 2, false, KickGameMode::LEAGUE, 12, 1, false, true},
        {"the kicker alone, level 11", 0, 2, false, KickGameMode::LEAGUE, 11, 1, false, false},
        {"two mates, level 12 only marks", 0, 2, false, KickGameMode::LEAGUE, 12, 2, true, false},
        {"round 4", 0, 4, false, KickGameMode::LEAGUE, 12, 1, false, false},
        {"second season", 1, 1, false, KickGameMode::LEAGUE, 12, 1, false, false},
        {"replay", 0, 1, true, KickGameMode::LEAGUE, 12, 1, false, false},
        {"event match", 0, 1, false, KickGameMode::EVENTS, 12, 1, false, false},
        {"training", 0, 1, false, KickGameMode::TRAINING, 5, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        K4RGlobalStatusVO career;
        career.season = c.season;
        career.round = c.round;
        const guide_rules::InGameHints h =
            guide_rules::inGameHints(&career, c.replay, c.mode, c.level, c.mates);
        EXPECT_EQ(h.passMarker, c.passMarker);
        EXPECT_EQ(h.hintScreen, c.hintScreen);
    }
    // No career gives no hint screen, even with a level and a mate count that would otherwise show
    // it.
    EXPECT_FALSE(guide_rules::inGameHints(nullptr, false, KickGameMode::LEAGUE, 12, 1).hintScreen);
}

// Kicks played in a real scene, from a new career placed in season 0, round 2, where both hints
// are possible. Each test picks its hint by the level and the number of friends alone.
class InGameHints : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        newCareer();
        career().season = 0;
        career().round = 2;
    }
    // The kicker is the first of the kick's team-mates; friends is how many stand with him.
    void leagueKick(int level, int friends) {
        // An ordinary free kick with only its level and friends replaced. With the kicker added,
        // friends 0 makes one team-mate and friends 1 makes two.
        KickLevelData d = freeKick();
        d.level = level;
        d.friends.resize(static_cast<std::size_t>(friends));
        kick(d, KickGameMode::LEAGUE);
        world->step();
    }
};

TEST_F(InGameHints, ThePassMarkerStandsOverTheSecondTeamMate) {
    leagueKick(5, 1);
    PassHint* hint = find<PassHint>();
    ASSERT_NE(hint, nullptr);
    ASSERT_GE(session().teamMates.size(), 2u);
    // Index 0 is the kicker, so the marker has to stand over index 1, the friend who can receive
    // the pass.
    EXPECT_EQ(hint->target.get(), session().teamMates[1]->transform());
    EXPECT_EQ(find<InGameHintView>(), nullptr);
}

TEST_F(InGameHints, TheHintScreenHoldsTheShotUntilItsButtonClosesIt) {
    leagueKick(12, 0);
    ASSERT_NE(find<InGameHintView>(), nullptr);
    EXPECT_EQ(find<PassHint>(), nullptr);
    EXPECT_FALSE(session().isControlEnable);
    // 400 units from the centre is still on the shade but outside the panel, so the tap reaches
    // the view without touching its button.
    driver->click(driver->centreOf("InGameHintView/Shade") + engine::Vector2{0, 400});
    EXPECT_NE(find<InGameHintView>(), nullptr) << "a tap beside the panel leaves it open";
    EXPECT_FALSE(session().isControlEnable);
    driver->click("InGameHintView/Panel/closeBtn");
    world->step();
    EXPECT_EQ(find<InGameHintView>(), nullptr);
    EXPECT_TRUE(session().isControlEnable);
}

TEST_F(InGameHints, AHintWhoseSceneIsUnloadedLeavesTheNextKickAlone) {
    leagueKick(12, 0);
    ASSERT_NE(find<InGameHintView>(), nullptr);
    // Unloads the view with its scene, without the close button ever being pressed.
    world->loadScene("Empty");
    world->runFrames(2);
    EXPECT_EQ(find<InGameHintView>(), nullptr);
    EXPECT_EQ(KickSession::instance(), nullptr);
    career().round = 4;  // no hint on the next kick
    leagueKick(12, 0);
    EXPECT_EQ(find<InGameHintView>(), nullptr);
    // Anything left of the old view that gave control back late would turn this true again within
    // the two frames below.
    session().isControlEnable = false;  // held by something else
    world->runFrames(2);
    EXPECT_FALSE(session().isControlEnable);
}

}  // namespace
