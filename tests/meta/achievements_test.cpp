/*
 * Puts a small career in front of the achievement rules and reads back what they unlock. The
 * fixture writes team, league and cup tables, makes a career in slot 1 current and signs the games
 * service in. Each test then edits the career, its history or a kick session, calls one check and
 * compares the result of unlocked(). That call deletes the keys it looks at, so a comparison
 * covers only the checks made since the one before. Sign-in has to come first, because the rules
 * store nothing for a signed-out player, which the last test pins down.
 */
#include "meta/Achievements.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MetaFixture.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RMatchResult.h"
#include "career/TestAssets.h"
#include "career/config/ConfProxies.h"
#include "core/KickSession.h"
#include "meta/GPlay.h"
#include "services/TempAssets.h"

namespace {

// One-letter codes let a record list read as a form line with the newest match last: {L, W, W, W}
// is one defeat followed by three wins.
constexpr int W = K4RMatchResult::WIN, D = K4RMatchResult::DRAW, L = K4RMatchResult::LOSE;

// One cup row. Zone and `national` together decide which title a national cup stands for, and
// `third` adds a third-place match. Only a club cup gets a <teams> entry.
std::string cup(int id, int maxTeams, bool national, int zone, bool third) {
    return "<cup><id>" + std::to_string(id) + "</id><name>C" + std::to_string(id) + "</name><maxTeams>" +
           std::to_string(maxTeams) + "</maxTeams><nationalMatch>" + (national ? "1" : "0") +
           "</nationalMatch><intervalYear>4</intervalYear><startYear>2022</startYear><difficulty>3</"
           "difficulty><zone>" +
           std::to_string(zone) + "</zone><have3rdMatch>" + (third ? "1" : "0") +
           "</have3rdMatch><awardGems>5</awardGems>" + (national ? "" : "<teams>10015_1#1_4</teams>") +
           "</cup>";
}

// One team row. `star` counts half stars, so 10 is a five-star club, and `league` has to be an
// index that the leagues table also holds.
std::string team(int id, int star, const std::string& league) {
    return "<Team><id>" + std::to_string(id) + "</id><name>T" + std::to_string(id) + "</name><nick>N" +
           std::to_string(id) + "</nick><star>" + std::to_string(star) +
           "</star><ability>80</ability><kit>1</kit>" + "<kit2>2</kit2><leagueIndex>" + league +
           "</leagueIndex></Team>";
}

// A career in club 2 of a small league, with the tables it reads, and a signed-in games service whose
// unlocks are read back from the settings store.
class AchievementRules : public MetaTest {
protected:
    // The base set-up runs first so that the data folder already points at this test's own
    // directory when the career is made current.
    void SetUp() override {
        MetaTest::SetUp();
        // Club 2 is the player's own. Club 1 has ten half stars abroad and club 3 has nine in the
        // player's league, so an offer from each falls on a different side of the big-club rule.
        assets.write("conf/league/teams.xml",
                     "<Teams>" + team(1, 10, "10015_1") + team(2, 4, "2_1") + team(3, 9, "2_1") + "</Teams>");
        assets.write("conf/league/leagues.xml",
                     "<Leagues>" + leagueRow("10015_1", 2, 3, "10015_1", "10015_1", 0, 0) +
                         leagueRow("2_1", 2, 1, "2_1", "2_1", 0, 0) + "</Leagues>");
        // Cups 5 and 6 are for clubs, and only 6 has a third-place match. Cups 20 and 21 are
        // national and differ only in their zone, 0 against 2.
        assets.write("conf/league/cups.xml", "<Cups>" + cup(5, 16, false, 0, false) +
                                                 cup(6, 16, false, 0, true) + cup(20, 16, true, 0, false) +
                                                 cup(21, 16, true, 2, false) + "</Cups>");
        // Slot 1 is also the slot the tests pass to setHistory; with another number here the
        // checks would not be looking at the history written for this career.
        K4RGlobalStatusVO career;
        career.saveSlotID = 1;
        career.myClub = 2;
        career.leagueIndex = "2_1";
        K4RGlobalCookie::setCurrentLeagueData(career);
        games = world.createObject("Games")->addComponent<GPlay>();
        // The component gets a frame to start before it is asked to sign in, and the answer takes
        // frames as well. A failed assertion here keeps the test body from running.
        world.step();
        games->silentLogin(nullptr);
        world.runFrames(2);
        ASSERT_TRUE(games->isLogined());
    }

    // Valid only once SetUp has made a career current, since the pointer is dereferenced
    // unchecked. Edits go straight into the career that the checks read.
    K4RGlobalStatusVO& career() { return *K4RGlobalCookie::currentLeagueData(); }
    // The achievements unlocked since the last call (forgotten again, so each check is seen alone).
    std::set<std::string> unlocked() {
        std::set<std::string> out;
        // Only names in kAll are looked up, so an unlock under another name would go unnoticed. A
        // new achievement has to be added to that list as well.
        for (const char* name : kAll) {
            const std::string key = "games.achievement." + std::string(name);
            if (store().hasKey(key)) out.insert(name);
            store().deleteKey(key);
        }
        return out;
    }
    // Replaces the whole record list. Rounds are numbered from 1 in the given order, so the last
    // code is the latest match.
    void results(const std::vector<int>& codes) {
        career().roundRecords.clear();
        for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
            K4RRoundsVO r;
            r.round = i + 1;
            r.result = codes[static_cast<std::size_t>(i)];
            career().roundRecords.push_back(r);
        }
    }
    // One finished season, where place 1 is the league title. Each id in cupTitles becomes a cup
    // record that carries the season's own team.
    static K4RHistroyVO season(int team, const std::string& league, int place,
                               const std::vector<int>& cupTitles = {}) {
        K4RHistroyVO h;
        h.team = team;
        h.leagueIndex = league;
        h.teamOrder = place;
        for (int id : cupTitles)
            h.cupRecords.push_back({id, 1, 0, 0, team, 6});
        return h;
    }
    // A cup state of the career whose rounds ended with those results.
    void cupState(int cupID, bool national, const std::vector<int>& codes) {
        // The round is set one past the last result, so six results give round 7 with records
        // numbered 1 to 6. Only the national or the club state is replaced; the other keeps what
        // an earlier call left there.
        K4RCupStatus status;
        status.cupID = cupID;
        status.round = static_cast<int>(codes.size()) + 1;
        for (int i = 0; i < static_cast<int>(codes.size()); ++i)
            status.roundRecords.push_back({0, 0, codes[static_cast<std::size_t>(i)], 2, 3, i + 1});
        (national ? career().nationalCupStatus : career().leagueCupStatus) = status;
    }

    static constexpr const char* kAll[] = {Achievements::FIRST_WIN,
                                           Achievements::FIRST_LOSE,
                                           Achievements::WIN_3,
                                           Achievements::WIN_8,
                                           Achievements::DRAW_3,
                                           Achievements::LOSE_3,
                                           Achievements::FIRST_HEAD,
                                           Achievements::FIRST_HEEL,
                                           Achievements::FIRST_BICYCLE,
                                           Achievements::TOP_CLUB,
                                           Achievements::TOP_LEAGUE,
                                           Achievements::NEW_CONTRACT,
                                           Achievements::LEVEL_STAR2,
                                           Achievements::LEVEL_STAR3,
                                           Achievements::LEVEL_STAR4,
                                           Achievements::WORLD_CHAMPION,
                                           Achievements::CONTINENT_CHAMPION,
                                           Achievements::CHAMPION_LEAGUE,
                                           Achievements::UNION_CHAMPION,
                                           Achievements::CHAMPION_LEAGUE_3,
                                           Achievements::ENG_CHAMPION,
                                           Achievements::LEAGUES_CHAMPION_5,
                                           Achievements::SAME_TEAM_3,
                                           Achievements::SAME_TEAM_5,
                                           Achievements::TOP_LEAGUES_DIFF_5,
                                           Achievements::SEASONS_20,
                                           Achievements::SKILL_FULL};

    TempAssets assets;
    // The component belongs to its object in the world; this pointer only gives the tests a way to
    // reach it.
    GPlay* games = nullptr;
};

using Set = std::set<std::string>;

// The run is counted back from the newest record and must match the result passed in: {L, W, W, W}
// ends in three wins and earns WIN_3. FIRST_WIN and FIRST_LOSE follow from the result alone, as
// the empty list with L shows. A single draw earns nothing.
TEST_F(AchievementRules, RunsAtTheEndOfTheRecordsCount) {
    struct Case {
        std::vector<int> records;
        int result;
        Set expected;
    };
    const std::vector<Case> cases = {
        {{L, W, W, W}, W, {Achievements::FIRST_WIN, Achievements::WIN_3}},
        {{W, W, W, W, W, W, W, W}, W, {Achievements::FIRST_WIN, Achievements::WIN_8}},  // not WIN_3 as well
        {{W, W, D}, D, {}},                                                             // a run of one draw
        {{D, D, D}, D, {Achievements::DRAW_3}},
        {{W, L, L, L}, L, {Achievements::FIRST_LOSE, Achievements::LOSE_3}},
        {{}, L, {Achievements::FIRST_LOSE}},
    };
    // FIRST_WIN can be expected in two cases running because unlocked() forgets it in between.
    for (const Case& c : cases) {
        results(c.records);
        Achievements::checkWinDrawLose(c.result);
        EXPECT_EQ(unlocked(), c.expected) << c.records.size() << " records";
    }
}

// The first match adds 2 goals and the second adds 3 assists with no goals. The goal count must
// still be 2 at the end, so a match without goals leaves the earlier steps alone.
TEST_F(AchievementRules, GoalsAndAssistsAreCountedSteps) {
    K4RMatchResult result;
    result.playerGoals = 2;
    Achievements::checkGoalAndAssist(result);
    result.playerGoals = 0;
    result.playerAssists = 3;
    Achievements::checkGoalAndAssist(result);
    EXPECT_EQ(store().getInt("games.steps.GOALS_1000"), 2);
    EXPECT_EQ(store().getInt("games.steps.ASSISTS_500"), 3);
}

// One animation name can count for several styles: "HeadHeel_R" holds both Head and Heel and
// unlocks both. The check takes no argument, so the session has to exist in the world with its
// last shot already set.
TEST_F(AchievementRules, TheLastShotsAnimationNamesItsStyle) {
    auto* session = world.createObject("KickSession")->addComponent<KickSession>();
    session->lastShootAni = "HeadHeel_R";
    Achievements::checkShootAni();
    EXPECT_EQ(unlocked(), (Set{Achievements::FIRST_HEAD, Achievements::FIRST_HEEL}));
    session->lastShootAni = "ShootBicycle_R";
    Achievements::checkShootAni();
    EXPECT_EQ(unlocked(), Set{Achievements::FIRST_BICYCLE});
}

// An offer from a club other than myClub is a new contract. Ten half stars earn TOP_CLUB and nine
// do not, which pins the limit from both sides.
TEST_F(AchievementRules, SigningWithABigClubAbroad) {
    career().acceptedTeamOffer = 1;  // ten half stars, in a top league
    Achievements::checkSign();
    EXPECT_EQ(unlocked(),
              (Set{Achievements::TOP_CLUB, Achievements::TOP_LEAGUE, Achievements::NEW_CONTRACT}));
    career().acceptedTeamOffer = 3;  // nine half stars
    Achievements::checkSign();
    EXPECT_EQ(unlocked(), Set{Achievements::NEW_CONTRACT});
    career().acceptedTeamOffer = 2;  // staying
    Achievements::checkSign();
    EXPECT_EQ(unlocked(), Set{});
    // All five levels are checked before the single read, so the expected set is their sum: three
    // star achievements and nothing extra from the other levels.
    for (int level : {0, 1, 2, 3, 4})
        Achievements::checkPlayerLevel(level);
    EXPECT_EQ(unlocked(),
              (Set{Achievements::LEVEL_STAR2, Achievements::LEVEL_STAR3, Achievements::LEVEL_STAR4}));
}

TEST_F(AchievementRules, CupTitlesByTheirZoneAndHistory) {
    // Six results make a finished cup here. A draw on the way does no harm, and what counts is
    // that the last match, the final, was won.
    cupState(20, true, {W, W, D, W, W, W});
    Achievements::checkCupResult(20);
    EXPECT_EQ(unlocked(), Set{Achievements::WORLD_CHAMPION});
    cupState(21, true, {W, W, D, W, W, W});
    Achievements::checkCupResult(21);
    EXPECT_EQ(unlocked(), Set{Achievements::CONTINENT_CHAMPION});
    cupState(21, true, {W, W, D, W, W, L});  // the final lost
    Achievements::checkCupResult(21);
    cupState(21, true, {W, W, D, W});  // still running
    Achievements::checkCupResult(21);
    EXPECT_EQ(unlocked(), Set{});

    // The sixth result is a win in both lists, so it cannot decide alone. The fifth does: a defeat
    // there leads to the third-place match, a win to the final.
    cupState(6, false, {W, W, D, W, L, W});  // a third-place match won is no title
    Achievements::checkCupResult(6);
    EXPECT_EQ(unlocked(), Set{});
    cupState(6, false, {W, W, D, W, W, W});
    Achievements::checkCupResult(6);
    EXPECT_EQ(unlocked(), Set{Achievements::UNION_CHAMPION});

    cupState(5, false, {W, W, W, W, W, W});
    // History runs from oldest to newest, and the cup just won comes after it. Here the season
    // without a title breaks the run, so only the plain title is unlocked.
    ASSERT_TRUE(K4RHistoryCookie::setHistory(
        1, {season(2, "2_1", 3, {5}), season(2, "2_1", 2), season(2, "2_1", 2, {5})}));
    Achievements::checkCupResult(5);
    EXPECT_EQ(unlocked(), Set{Achievements::CHAMPION_LEAGUE}) << "titles two and four seasons ago";
    // With the empty season moved to the front, two titles in a row stand directly before the new
    // one and make three. League places play no part.
    ASSERT_TRUE(K4RHistoryCookie::setHistory(
        1, {season(2, "2_1", 2), season(2, "2_1", 3, {5}), season(2, "2_1", 2, {5})}));
    Achievements::checkCupResult(5);
    EXPECT_EQ(unlocked(), (Set{Achievements::CHAMPION_LEAGUE, Achievements::CHAMPION_LEAGUE_3}));
}

TEST_F(AchievementRules, LeagueTitlesAndSeasonsOfTheHistory) {
    career().leagueIndex = "10015_1";
    Achievements::checkLeagueResult(false);
    EXPECT_EQ(unlocked(), Set{});
    // The titles are built from the rule's own table of top leagues, so the indexes are sure to
    // match: one first place for club 1 in each.
    std::vector<K4RHistroyVO> titles;
    titles.reserve(Achievements::TOP_LEAGUES.size());
    for (const auto& top : Achievements::TOP_LEAGUES)
        titles.push_back(season(1, top.leagueIndex, 1));
    ASSERT_TRUE(K4RHistoryCookie::setHistory(1, titles));
    Achievements::checkLeagueResult(true);
    EXPECT_EQ(unlocked(), (Set{Achievements::ENG_CHAMPION, Achievements::LEAGUES_CHAMPION_5}));

    career().myClub = 1;
    Achievements::checkNewSeason();  // five seasons for club 1, one in each top league
    EXPECT_EQ(unlocked(), (Set{Achievements::SAME_TEAM_5, Achievements::TOP_LEAGUES_DIFF_5}));
    // 19 seasons at club 3 and two at club 2 make 21, so SEASONS_20 also holds past its mark. Two
    // finished seasons are enough for SAME_TEAM_3, which fits the starting season being counted as
    // the third.
    std::vector<K4RHistroyVO> long_(19, season(3, "2_1", 5));
    long_.push_back(season(2, "2_1", 5));
    long_.push_back(season(2, "2_1", 5));
    ASSERT_TRUE(K4RHistoryCookie::setHistory(1, long_));
    career().myClub = 2;
    Achievements::checkNewSeason();
    EXPECT_EQ(unlocked(), (Set{Achievements::SAME_TEAM_3, Achievements::SEASONS_20}));
}

// Both feet must reach 3000, and the limit itself counts: 3000 with 2999 unlocks nothing, 3000
// with 3000 does.
TEST_F(AchievementRules, BothFeetAtTheTopLevel) {
    career().skill.leftFootExpNew = 3000;
    career().skill.rightFootExpNew = 2999;
    Achievements::chcekSkillFull();
    EXPECT_EQ(unlocked(), Set{});
    career().skill.rightFootExpNew = 3000;
    Achievements::chcekSkillFull();
    EXPECT_EQ(unlocked(), Set{Achievements::SKILL_FULL});
}

TEST_F(AchievementRules, SignedOutNothingIsUnlocked) {
    games->logout(nullptr);
    world.runFrames(2);
    // Signed in, these three wins would unlock FIRST_WIN and WIN_3, so the empty set can only come
    // from the logout. The frames before let that logout finish.
    results({W, W, W});
    Achievements::checkWinDrawLose(W);
    EXPECT_EQ(unlocked(), Set{});
}

}  // namespace
