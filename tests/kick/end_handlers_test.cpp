// The end-of-kick handlers in the kick scene, with the stand-in screens pressed as a player would: the
// league handler's goal, assist, chance, revive, replay and match-end paths, and the other modes'.
#include <gtest/gtest.h>

#include <string>

#include "KickFlowTest.h"
#include "career/Cookie.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "career/K4RTrainingManager.h"
#include "career/TalentsUtil.h"
#include "core/APlayer.h"
#include "kick/HandleEndOfLeagueKick.h"
#include "kick/HandleEndOfTutoKick.h"
#include "kick/InitMatchCommands.h"
#include "levelgen/LeagueMatchStart.h"
#include "replay/K4RPlayBackControler.h"
#include "services/LM.h"
#include "ui/career/TableView.h"
#include "ui/economy/EventMatchResultView.h"
#include "ui/match/ExpAddView.h"
#include "ui/match/KickEndView.h"
#include "ui/match/MatchResultView.h"
#include "ui/match/MiniGameResultView.h"
#include "ui/match/PlayerLevelView.h"
#include "ui/match/ReviveCDView.h"
#include "ui/tutorial/FirstKickDoneView.h"
#include "ui/tutorial/TutoAlert.h"

namespace {

// Plays kicks to their end in the real kick scene and follows the handler of each mode through its
// screens to the next kick, the match result or another scene. A test starts a match or run,
// builds a kick with kick(), ends it with endKick(), then lets time pass and calls the buttons'
// methods on the views it finds. The career, the match or run and the save slot outlive a kick and
// carry the bookings that are checked. The kick session may be replaced between kicks, so it is
// fetched again through session().
class EndHandlers : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        startCareer(5);
    }
    K4RAgainstVO nextFixture() {
        // A function that returns a value cannot use ASSERT, so a missing fixture is reported here
        // and an empty match handed back, instead of reading an empty optional.
        std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true);
        EXPECT_TRUE(f.has_value());
        return f.value_or(K4RAgainstVO{});
    }
    // A league match under way and its first kick built.
    K4RLeagueMatch& leagueKick() {
        // The match has to exist before its kick is built, since the kick is counted in the
        // match's own list.
        LeagueMatchStart::create(nextFixture(), {});
        kick(freeKick(), KickGameMode::LEAGUE);
        return *K4RLeagueMatch::instance();
    }
    // The referee's end of the kick, won or lost.
    void endKick(bool won) {
        inPlay();
        // The free kicker has run up and struck: the recorder, idle while he waited for the aim, records.
        session().isWatingFreeKickControl = false;
        // The session's result is set first, so it is already there when the referee announces the
        // end; the frame after that lets the end be handled.
        if (won)
            session().setIsWin(true);
        else
            session().setIsLose(true);
        referee().onGameOver(won);
        world->step();
    }
    // at() throws if the kick has no second team-mate, rather than reading past the end.
    engine::GameObject* teamMate() const { return session().teamMates.at(1).get(); }
    const std::string& scene() const { return world->activeScene(); }
};

// One goal and how it must be booked: holder, shootAni and the two skills go in, while assist,
// left and right are the counts expected in the match.
struct GoalCase {
    const char* what;
    int holder;  // -1 none, 0 the kicker, 1 a team-mate
    const char* shootAni;
    int leftSkill, rightSkill;
    int assist, left, right;
};

TEST_F(EndHandlers, AGoalIsBookedToItsFootAndIsAnAssistOnlyWhenATeamMateScored) {
    // The ending of the animation's name gives the foot. A header has none, so the skills decide:
    // 60 against 40 books it to the left, and 50 against 50 to the right.
    const GoalCase cases[] = {
        {"the striker's right foot", 0, "Shoot_R", 0, 0, 0, 0, 1},
        {"a team-mate's left foot: the striker's assist", 1, "Volley_L", 0, 0, 1, 1, 0},
        {"a header goes to the better foot", 0, "Head", 60, 40, 0, 1, 0},
        {"a header on a tie goes to the right", 0, "Head", 50, 50, 0, 0, 1},
        {"nobody held the ball: no assist", -1, "Shoot_R", 0, 0, 0, 0, 1},
    };
    for (const GoalCase& c : cases) {
        career().skill.leftFootExpNew = c.leftSkill;
        career().skill.rightFootExpNew = c.rightSkill;
        // A new match for each case keeps the counts from adding up; the skills are set before it.
        K4RLeagueMatch& match = leagueKick();
        engine::GameObject* holder = c.holder < 0    ? nullptr
                                     : c.holder == 0 ? session().playerKicker.get()
                                                     : teamMate();
        session().setHoldingBallTeamMate(holder);
        session().lastShootAni = c.shootAni;
        endKick(true);
        EXPECT_EQ(match.goals(), 1) << c.what;
        EXPECT_EQ(match.assist(), c.assist) << c.what;
        EXPECT_EQ(match.leftFootGoal, c.left) << c.what;
        EXPECT_EQ(match.rightFootGoal, c.right) << c.what;
        EXPECT_EQ(match.isWinArr, std::vector<bool>{true}) << c.what;
        seconds(HandleEndOfLeagueKick::END_VIEW_DELAY + 0.05f);
        EXPECT_NE(find<KickEndView>(), nullptr) << c.what;
        // Continuing closes this case's end screen before the next match is made.
        find<KickEndView>()->onContinue();
        world->step();
    }
}

TEST_F(EndHandlers, AMissOffersTheReviveThenTheEndScreenWhoseContinueUsesTheChance) {
    K4RLeagueMatch& match = leagueKick();
    endKick(false);
    EXPECT_EQ(match.goals(), 0);
    EXPECT_EQ(match.isWinArr, std::vector<bool>{false});
    // Checks just before the delay and again just after it, so an offer that comes too early fails
    // as well as one that never comes.
    seconds(HandleEndOfLeagueKick::REVIVE_DELAY - 0.1f);
    EXPECT_EQ(find<ReviveCDView>(), nullptr);
    seconds(0.2f);
    ASSERT_NE(find<ReviveCDView>(), nullptr);
    ASSERT_TRUE(runUntil([this] { return find<ReviveCDView>() == nullptr; }));  // the ring runs out
    ASSERT_NE(find<KickEndView>(), nullptr);
    // The miss is on record at once, but the chance counts as used only when the player continues.
    EXPECT_EQ(match.usedChances(), 0);
    find<KickEndView>()->onContinue();
    EXPECT_EQ(match.usedChances(), 1);
    world->runFrames(3);
    EXPECT_EQ(HandleEndOfLeagueKick::instance(), nullptr);
    EXPECT_EQ(find<KickEndView>(), nullptr);
    ASSERT_NE(KickSession::instance(), nullptr);  // the next kick's scene
    EXPECT_FALSE(session().isEnd);
    // The list grows with each kick that is built: the missed one and the one now waiting.
    EXPECT_EQ(match.kicks.size(), 2u);
}

TEST_F(EndHandlers, ARevivedMissIsPlayedAgainWithoutUsingAChance) {
    K4RLeagueMatch& match = leagueKick();
    endKick(false);
    seconds(HandleEndOfLeagueKick::REVIVE_DELAY + 0.1f);
    find<ReviveCDView>()->onRevive();  // free in the first rounds
    world->step();
    // Taking the offer starts the rewind and ends the handler, so no end screen follows this miss.
    EXPECT_TRUE(session().isPlayingBack);
    EXPECT_EQ(HandleEndOfLeagueKick::instance(), nullptr);
    EXPECT_EQ(K4RPlayBackControler::create(nullptr, {}), nullptr);  // one rewind at a time
    seconds(K4RPlayBackControler::playBackTime + 0.1f);
    EXPECT_FALSE(session().isPlayingBack);
    EXPECT_FALSE(session().isEnd);
    EXPECT_FALSE(session().isLose());
    // The same chance is played again: the session counts one revive and the match still has no
    // used chance.
    EXPECT_EQ(session().reviveTime, 1);
    EXPECT_EQ(match.usedChances(), 0);
    EXPECT_EQ(match.kicks.size(), 2u);  // the rebuilt kick counts again
}

TEST_F(EndHandlers, TheInstantReplayReturnsToTheSameHandlerAndEndScreen) {
    K4RLeagueMatch& match = leagueKick();
    endKick(true);
    seconds(0.2f);
    // Kept to compare after the scene change: the very same handler must live through the replay,
    // not a new one made for it.
    HandleEndOfLeagueKick* handler = HandleEndOfLeagueKick::instance();
    ASSERT_NE(handler, nullptr);
    find<KickEndView>()->onReplay();
    world->runFrames(3);
    EXPECT_TRUE(KickSession::isReplay);
    // The replay runs without a kick session, so session() must not be called until the next kick
    // is built.
    EXPECT_EQ(KickSession::instance(), nullptr);
    EXPECT_EQ(HandleEndOfLeagueKick::instance(), handler);
    ASSERT_NE(find<KickEndView>(), nullptr);
    find<KickEndView>()->onContinue();
    world->runFrames(3);
    EXPECT_FALSE(KickSession::isReplay);
    EXPECT_EQ(match.usedChances(), 1);
    // The goal was booked when the kick ended; coming back from the replay must not book it a
    // second time.
    EXPECT_EQ(match.goals(), 1);
    ASSERT_NE(KickSession::instance(), nullptr);
}

TEST_F(EndHandlers, LeavingTheKickSceneEndsTheHandlerAndItsEndScreen) {
    K4RLeagueMatch& match = leagueKick();
    endKick(true);
    seconds(0.2f);
    ASSERT_NE(HandleEndOfLeagueKick::instance(), nullptr);
    ASSERT_NE(find<KickEndView>(), nullptr);
    world->loadScene(SceneNames::LEAGUE_SCENE);  // the kick scene's close button
    world->runFrames(2);
    EXPECT_EQ(HandleEndOfLeagueKick::instance(), nullptr);
    EXPECT_EQ(find<KickEndView>(), nullptr);
    // Long enough for delayed steps of the handler to show up, had they outlived the scene.
    seconds(5);
    EXPECT_EQ(match.usedChances(), 0);  // nothing booked
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
}

TEST_F(EndHandlers, TheLastChanceEndsTheMatchAndBooksTheRound) {
    K4RLeagueMatch& match = leagueKick();
    const int round = career().round;
    // With one chance fewer than the total already used, this kick is the last; of five chances,
    // four would be gone.
    match.setUsedChances(match.winData.totalChances - 1);
    endKick(true);
    seconds(0.2f);
    find<KickEndView>()->onContinue();
    world->step();
    EXPECT_EQ(career().round, round + 1);
    EXPECT_EQ(career().playedTotalLeagueMatchs, 1);
    EXPECT_NE(find<MatchResultView>(), nullptr);
    EXPECT_EQ(HandleEndOfLeagueKick::instance(), nullptr);
    // From here the screens follow one another: result, league table, perhaps the level view, then
    // the hub. Each delay is waited out before the next screen is looked for.
    find<MatchResultView>()->onContinie();
    seconds(MatchResultView::NEXT_DELAY + 0.1f);
    ASSERT_NE(find<TableView>(), nullptr);  // the league table first
    find<TableView>()->onClose();
    seconds(1.2f + 0.2f);
    // This view does not come up after every match, so it is closed only if it is there.
    if (PlayerLevelView* level = find<PlayerLevelView>()) level->close();
    world->runFrames(3);
    EXPECT_EQ(scene(), SceneNames::LEAGUE_SCENE);
}

TEST_F(EndHandlers, ALeagueMatchIsPaidInTheSaveThatBooksItTheTitlesLastOneToo) {
    for (bool title : {false, true}) {
        SCOPED_TRACE(title ? "the title's last match" : "a league match");
        if (title) {
            // Puts the career at the league's final round; with the points added below and the
            // cups cleared, the match about to be played settles the title.
            career().round = sim().totalLeagueRounds();
            for (K4RTeamStatusVO& row : career().leagueTeamsStatus)
                if (row.teamID == career().myClub) row.win += 40;  // top of the table, whatever the result
            career().leagueCupStatus.reset();
            career().nationalCupStatus.reset();
        }
        K4RLeagueMatch& match = leagueKick();
        // A copy, taken before the kick ends, as career() gives the live record that the booking
        // changes.
        const K4RGlobalStatusVO before = career();
        match.setUsedChances(match.winData.totalChances - 1);
        endKick(true);
        seconds(0.2f);
        find<KickEndView>()->onContinue();
        world->step();
        ASSERT_TRUE(match.paid.has_value());
        // With a pay of zero, the comparison of coins below would hold even if nothing had been
        // paid.
        EXPECT_GT(match.paid->money, 0);
        // The app may end right here: the slot holds the round and its pay.
        const K4RGlobalStatusVO onDisk = K4RGlobalCookie::readSlot(K4RGlobalCookie::current_data_name())
                                             .record.value_or(K4RGlobalStatusVO{});
        EXPECT_EQ(onDisk.round, before.round + 1);
        EXPECT_EQ(onDisk.coin, before.coin + match.paid->money);
        EXPECT_EQ(onDisk.starPoints, before.starPoints + match.paid->movedStarPoints);
        world->runFrames(2);
        EXPECT_EQ(scene() == SceneNames::CHAMPION_SCENE, title);
        if (!title) {
            ASSERT_NE(find<MatchResultView>(), nullptr);
            EXPECT_EQ(find<MatchResultView>()->paidMoney, match.paid->money);
            // Leaves the kick scene, so the title's round starts without this match's result view.
            world->loadScene(SceneNames::LEAGUE_SCENE);
            world->runFrames(2);
        }
    }
}

TEST_F(EndHandlers, AnEventMatchEndsOnceADrawIsOutOfReach) {
    K4REventMatchVO event;
    event.myTeam = career().myClub;
    event.enemeyTeam = 10001;
    LeagueMatchStart::create(K4RAgainstVO(event), {});
    K4RLeagueMatch& match = *K4RLeagueMatch::instance();
    // Five chances, four goals to win, three to draw. After the second miss three chances are left
    // and a draw is still possible; after the third only two are, so the match ends with two
    // chances unplayed.
    match.winData = {5, 4, 3};
    for (int miss = 1; miss <= 3; ++miss) {
        kick(freeKick(), KickGameMode::EVENTS);
        endKick(false);
        seconds(HandleEndOfLeagueKick::REVIVE_DELAY + 0.1f);
        // The revive offer is left to run out after each miss; the end screen comes after it.
        ASSERT_TRUE(runUntil([this] { return find<ReviveCDView>() == nullptr; }));
        find<KickEndView>()->onContinue();
        world->step();
        EXPECT_EQ(find<EventMatchResultView>() != nullptr, miss == 3) << "after miss " << miss;
    }
    EXPECT_FALSE(find<EventMatchResultView>()->isWin);
}

// The app may end the frame the result screen is made, before it starts: the slot must hold the win and
// its pay already.
TEST_F(EndHandlers, ASideModesWinIsBookedAndPaidInOneSaveBeforeItsResultScreenStarts) {
    enum Mode { EVENT, FREE_KICK, COIN_RUN, DART_RUN };
    for (Mode mode : {EVENT, FREE_KICK, COIN_RUN, DART_RUN}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The coin and dart runs store this number as their last round, which the check at the end
        // of the loop looks for.
        career().playedTotalLeagueMatchs = 9;
        // Saved first, so the slot and the copy below start equal and any difference afterwards
        // comes from the win.
        K4RGlobalCookie::saveCurrentLeague();
        const K4RGlobalStatusVO before = career();
        int gems = 0, coins = 0, points = 0;
        if (mode == EVENT || mode == FREE_KICK) {
            if (mode == EVENT) {
                K4REventMatchVO event;
                event.myTeam = career().myClub;
                event.enemeyTeam = 10001;
                // Three different amounts, so an award paid into the wrong field would show.
                event.awardGems = gems = 2;
                event.awardCoins = coins = 5;
                event.awardStarPoints = points = 10;
                LeagueMatchStart::create(K4RAgainstVO(event), {});
            } else {
                // Read before the win, because winning moves the career on to the next free-kick
                // level with its own awards.
                const K4RFreeKickMatchVO level = K4RFreeKickMatchManager::currentMatchVO();
                gems = level.awardGems;
                points = level.awardStarPoints;
                LeagueMatchStart::create(K4RAgainstVO(level), {});
            }
            // One chance, and one goal wins, so the single kick decides the match.
            K4RLeagueMatch::instance()->winData = {1, 1, 0};
            kick(freeKick(), mode == EVENT ? KickGameMode::EVENTS : KickGameMode::FREE_KICK);
            endKick(true);
            seconds(0.2f);
            ASSERT_NE(find<KickEndView>(), nullptr);
            find<KickEndView>()->onContinue();
        } else {
            if (mode == COIN_RUN)
                InitCoinKickMatchCommand().excute();
            else
                InitDartKickMatchCommand().excute();
            kick(freeKick(), mode == COIN_RUN ? KickGameMode::COIN_KICK : KickGameMode::DART_KICK);
            if (mode == COIN_RUN) {
                K4RKickCoinMatch::instance()->points = 10;
                // The next kick uses up the run's last chance, so even a miss ends the run, and
                // the points set here are paid: 10 points bring 40 coins, and in the dart run 20
                // points bring 40.
                K4RKickCoinMatch::instance()->usedChances = K4RKickCoinMatch::instance()->totalChances - 1;
                coins = 40;
            } else {
                K4RKickDartMatch::instance()->points = 20;
                K4RKickDartMatch::instance()->usedChances = K4RKickDartMatch::instance()->totalChances - 1;
                coins = 40;
            }
            endKick(false);
            ASSERT_TRUE(runUntil([this] { return find<MiniGameResultView>() != nullptr; }));
        }
        // Nothing steps the world between the continue or the result view's appearance and this
        // read, so the booking cannot have been left to a later frame.
        const K4RGlobalStatusVO onDisk = K4RGlobalCookie::readSlot(K4RGlobalCookie::current_data_name())
                                             .record.value_or(K4RGlobalStatusVO{});
        EXPECT_EQ(onDisk.gem, before.gem + gems);
        EXPECT_EQ(onDisk.coin, before.coin + coins);
        EXPECT_EQ(onDisk.starPoints, before.starPoints + points);
        // The free-kick mode alone moves up a level; the other three must leave it as it was.
        EXPECT_EQ(onDisk.freeKickLevel, before.freeKickLevel + (mode == FREE_KICK ? 1 : 0));
        EXPECT_EQ(onDisk.lastDartKickRound,
                  mode == COIN_RUN || mode == DART_RUN ? 9 : before.lastDartKickRound);
        world->loadScene(SceneNames::LEAGUE_SCENE);
        world->runFrames(2);
    }
}

TEST_F(EndHandlers, AStepThatFindsPlayHeldWaitsForItInsteadOfDroppingTheKick) {
    KickSession::setLevel(100);
    kick(freeKick(), KickGameMode::TUTO);
    endKick(true);
    // Holds play before the handler's delay has run out, so its step falls due while nothing may
    // go on.
    session().setPlaying(false);
    seconds(HandleEndOfKick::HANDLE_DELAY + 2);
    EXPECT_EQ(KickSession::level(), 100);
    // The handler has to be alive still, since it is the one that moves to the next level once
    // play goes on.
    EXPECT_NE(find<HandleEndOfTutoKick>(), nullptr);
    session().setPlaying(true);
    world->runFrames(3);
    EXPECT_EQ(KickSession::level(), 101);
    EXPECT_EQ(scene(), SceneNames::KICK_SCENE);
    EXPECT_FALSE(session().isEnd);  // the next level's kick
}

TEST_F(EndHandlers, TheTutorialRewindsEveryMissAndItsLastGoalEndsIt) {
    KickSession::setLevel(102);
    kick(freeKick(), KickGameMode::TUTO);
    endKick(false);
    seconds(HandleEndOfKick::HANDLE_DELAY + 0.1f);
    // No offer is made in this mode: a miss goes straight into the rewind, and the same kick is
    // ready to be played when it ends.
    EXPECT_TRUE(session().isPlayingBack);
    seconds(K4RPlayBackControler::playBackTime + 0.1f);
    EXPECT_FALSE(session().isPlayingBack);
    EXPECT_EQ(session().reviveTime, 1);
    EXPECT_FALSE(session().isEnd);
    // The rewound kick is now scored, on the level whose goal completes the tutorial.
    endKick(true);
    seconds(HandleEndOfKick::HANDLE_DELAY + 0.1f);
    EXPECT_TRUE(Cookie::isTutoDone());
    ASSERT_NE(TutoAlert::current(), nullptr);
    EXPECT_EQ(TutoAlert::current()->msg, LM::getText("tutoDone"));
    // Forgets the loads so far, so that the empty list below shows the delay is kept after the
    // alert closes.
    loads.clear();
    TutoAlert::current()->onClose();
    seconds(HandleEndOfTutoKick::BACK_TO_START_DELAY - 0.1f);
    EXPECT_TRUE(loads.empty());
    seconds(0.2f);
    EXPECT_TRUE(loaded(SceneNames::INIT_SCENE));
}

TEST_F(EndHandlers, TheCoinKickSpendsAChanceOnAllButBullEyeGoals) {
    InitCoinKickMatchCommand().excute();
    K4RKickCoinMatch& run = *K4RKickCoinMatch::instance();
    career().playedTotalLeagueMatchs = 7;
    kick(freeKick(), KickGameMode::COIN_KICK);
    for (int i = 0; i < 3; ++i) {
        // Set again for each kick, because the mark belongs to the session and every round of this
        // loop plays a new kick.
        session().hitBullEyeForArcade = true;
        endKick(true);
        seconds(HandleEndOfKick::HANDLE_DELAY + 0.1f);
        world->runFrames(2);
    }
    EXPECT_EQ(run.usedChances, 0);
    for (int miss = 1; miss <= run.totalChances; ++miss) {
        ASSERT_NE(KickSession::instance(), nullptr) << miss;
        // Odd rounds are misses and even ones goals without the bull's-eye mark; both must raise
        // the used chances by one, up to the run's total.
        endKick(miss % 2 == 0);  // a goal beside the bull's-eye costs a chance too
        seconds(HandleEndOfKick::HANDLE_DELAY + 0.1f);
        world->runFrames(2);
        EXPECT_EQ(run.usedChances, miss);
    }
    EXPECT_NE(find<KickCoinResultView>(), nullptr);
    // The finished run stores the number of league matches played, set to 7 above.
    EXPECT_EQ(career().lastDartKickRound, 7);
}

TEST_F(EndHandlers, TrainingRewindsOneMissAChanceWithTheTalentThenBooksTheRun) {
    InitTrainingMatchCommand().excute(1);
    K4RTraningMatch& run = *K4RTraningMatch::instance();
    // The talent is added before the kick, so the first miss can be rewound without using the
    // chance.
    career().talents.push_back({static_cast<int>(TalentsID::BETTER_TRAINING), true});
    kick(freeKick(), KickGameMode::TRAINING);
    endKick(false);
    seconds(HandleEndOfKick::HANDLE_DELAY + 0.1f);
    EXPECT_TRUE(session().isPlayingBack);
    seconds(K4RPlayBackControler::playBackTime + 0.1f);
    EXPECT_FALSE(session().isPlayingBack);
    EXPECT_EQ(session().reviveTime, 1);
    endKick(false);  // the same chance again: no second free rewind
    seconds(HandleEndOfKick::HANDLE_DELAY + 0.1f);
    world->runFrames(2);
    // One entry for two misses: the rewound one left no trace, and the second was booked and used
    // the chance.
    EXPECT_EQ(run.goalArr, std::vector<bool>{false});
    EXPECT_EQ(run.usedChances, 1);
    for (int goal = 0; goal < 2; ++goal) {
        endKick(true);
        seconds(HandleEndOfKick::HANDLE_DELAY + 0.1f);
        world->runFrames(2);
    }
    EXPECT_EQ(run.goals, 2);
    EXPECT_EQ(run.goalArr, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(career().trainNum, 1);
    // Two goals in three chances give twice the experience of one star, and the run counts as one
    // training.
    EXPECT_EQ(career().trainingExp, 2 * K4RTrainingManager::STAR_EXP);  // waits for a foot
    EXPECT_NE(find<ExpAddView>(), nullptr);
}

TEST_F(EndHandlers, TheFirstKicksGoalMarksTheFirstRunAndReturnsToTheRouter) {
    kick(freeKick(), KickGameMode::FIRST_KICK);
    endKick(true);
    seconds(5.6f);
    EXPECT_TRUE(Cookie::isFirstKickDone());
    ASSERT_NE(find<FirstKickDoneView>(), nullptr);
    loads.clear();
    // The load must come without a press, and the list was cleared so that an earlier load cannot
    // stand in for it.
    seconds(FirstKickDoneView::DONE_AFTER);  // it calls back by itself
    world->runFrames(2);
    EXPECT_TRUE(loaded(SceneNames::INIT_SCENE));
    EXPECT_NE(find<FirstKickDoneView>(), nullptr) << "it stays over the load, then fades";
    seconds(FirstKickDoneView::FADE + 0.1f);
    EXPECT_EQ(find<FirstKickDoneView>(), nullptr);
}

}  // namespace
