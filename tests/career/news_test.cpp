// The news after a match: the priority chain as a table over the facts it reads, the shares of the
// random comments, and a whole text filled and remembered for the season.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "SeasonFixture.h"
#include "career/NewsEnum.h"
#include "career/NewsUtil.h"

namespace {

using namespace NewsEnum;
constexpr int W = K4RMatchResult::WIN;
constexpr int D = K4RMatchResult::DRAW;
constexpr int L = K4RMatchResult::LOSE;

// A league match won in round 10 of 34, in eighth place with the sixth as target, nothing else going on.
NewsFacts leagueMatch() {
    // The facts fit together: the round in play counts as still open, so left is 34 - 10 + 1 = 25.
    // Cases that move round keep left at 25, because choose() takes the facts as given; the
    // transfer cases set left themselves.
    NewsFacts f;
    f.isLeague = true;
    f.result = W;
    f.fixtureTeam = f.myClub = 28;
    f.opponent = 30;
    f.opponentAbility = 70;
    f.round = 10;
    f.totalRounds = 34;
    // Eighth place against a target of 10 counts as on target. A case that needs the side behind
    // lowers targetOrder to 6 and leaves pos alone.
    f.pos = 8;
    f.targetOrder = 10;
    f.left = 25;
    f.noOffers = true;
    f.myNationalTeam = 10000;
    f.totalChances = 3;
    return f;
}

// Keeps the league facts and turns the match into a cup match. cupRound equals cupGroupRounds, so
// 4 is the first value past the group, and the cases build on that.
NewsFacts cupMatch() {
    NewsFacts f = leagueMatch();
    f.isLeague = false;
    f.isCup = true;
    f.cupID = 6;
    f.cupRound = 3;
    f.cupGroupRounds = 3;
    return f;
}

// One row of the table: the facts, the keys already told and the scripted draws go in, and the
// whole pick must come out. The defaults fit news about club 28 alone, with no opponent, no cup
// and order 1, so a row lists values only up to the last one that differs.
struct Case {
    const char* what;
    NewsFacts facts;
    std::set<std::string> shown;
    std::vector<float> randoms;  // then 0.9 for every further draw
    const char* key;             // nullptr: no news
    int team = 28;
    int enemy = 0;
    int cup = 0;
    int order = 1;
};

// Takes the facts by value, so a change stays within its row and the base match is built anew for
// the next one.
NewsFacts with(NewsFacts f, const std::function<void(NewsFacts&)>& change) {
    change(f);
    return f;
}

// Runs the chain on one row, with the told keys read from the row's set and the draws from its
// list. The counter lives for a single call, so a row starts at its first draw: {0.1, 0.5} gives
// 0.1, 0.5, 0.9, 0.9 and so on, and an empty list gives 0.9 from the start.
std::optional<NewsPick> choose(const Case& c) {
    std::size_t next = 0;
    return NewsUtil::choose(
        c.facts, [&c](std::string_view key) { return c.shown.count(std::string(key)) > 0; },
        [&]() { return next < c.randoms.size() ? c.randoms[next++] : 0.9f; });
}

// The rows change a few facts of a base match and name the news that must follow. The unchanged
// league match yields nothing even on a draw of 0.1, as the row "no comment after a change of
// form" shows, so in the other league rows the changed facts are what brings the key.
TEST(NewsChain, TheFirstStepThatYieldsAKeyDecides) {
    const Case cases[] = {
        {"cup won, even if shown",
         with(cupMatch(),
              [](NewsFacts& f) {
                  // CUP_CHAMPION is already in the told set and still comes, so a cup title is not
                  // held back by an earlier telling.
                  f.cupOver = true;
                  f.cupOrder = 1;
              }),
         {CUP_CHAMPION},
         {},
         CUP_CHAMPION,
         28,
         0,
         6},
        {"cup final lost",
         with(cupMatch(),
              [](NewsFacts& f) {
                  // Second place in the cup has a key of its own; fourth, in the next row, gets
                  // the general CUP_ORDER.
                  f.cupOver = true;
                  f.cupOrder = 2;
              }),
         {},
         {},
         MISS_CHAMPION,
         28,
         0,
         6},
        {"out in the knockouts",
         with(cupMatch(),
              [](NewsFacts& f) {
                  f.cupOver = true;
                  f.cupOrder = 4;
              }),
         {},
         {},
         CUP_ORDER,
         28,
         0,
         6},
        {"out in the group",
         with(cupMatch(),
              [](NewsFacts& f) {
                  f.cupOver = true;
                  f.cupOrder = 32;
                  f.cupInGroupStage = true;
              }),
         {},
         {},
         GROUP_STAGE_KNOCKOUT,
         28,
         0,
         6},
        {"league won",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // The finished league is what makes first place a title. While the season runs,
                  // first place gives LEAGUE_ORDER_1 instead, as a row below shows.
                  f.leagueOver = true;
                  f.pos = 1;
              }),
         {},
         {},
         LEAGUE_CHAMPION},
        {"league won, told: the chain goes on",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // Unlike the cup title, a league title already told is passed over. The other
                  // told keys keep promotion, first place and the good run quiet too, so the three
                  // wins decide. Round 35 is one past the 34 of the season, where the counter
                  // stands once the last round is played.
                  f.leagueOver = true;
                  f.pos = 1;
                  f.winRun = 3;
                  f.round = 35;
              }),
         {LEAGUE_CHAMPION, PROMOTE, LEAGUE_ORDER_1, GOOD_PERFORCEMENCE},
         {},
         WIN3},
        {"target missed",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // Eighth misses a target of 6. The next row keeps the target of 10, which the
                  // same place meets.
                  f.leagueOver = true;
                  f.targetOrder = 6;
              }),
         {},
         {},
         LEAGUE_ORDER_BAD},
        {"target met",
         with(leagueMatch(), [](NewsFacts& f) { f.leagueOver = true; }),
         {},
         {},
         LEAGUE_ORDER_GOOD},
        {"through the group",
         with(cupMatch(), [](NewsFacts& f) { f.cupRound = 4; }),
         {},
         {},
         PROMOTE_FROM_GROUP,
         28,
         30,
         6},
        {"the next tie",
         with(cupMatch(),
              [](NewsFacts& f) {
                  // The pick names the coming opponent, 44, and not 30, who has just been played.
                  f.cupRound = 5;
                  f.nextCupOpponent = 44;
              }),
         {},
         {},
         NEXT_CUP_VS,
         28,
         44,
         6},
        {"between two legs",
         with(cupMatch(),
              [](NewsFacts& f) {
                  // The next opponent is set as in the row above, but between the legs of one tie
                  // that is no new pairing, so nothing is told.
                  f.cupRound = 8;
                  f.cupHomeAway = true;
                  f.nextCupOpponent = 44;
              }),
         {},
         {},
         nullptr},
        {"first win", with(leagueMatch(), [](NewsFacts& f) { f.round = 2; }), {FIRST_WIN}, {}, FIRST_WIN},
        {"first win for last season's club",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // The same win in round 2 gives FIRST_WIN in the row above, even when told
                  // before; staying with last season's club is what silences it.
                  f.round = 2;
                  f.stayedWithLastSeasonClub = true;
              }),
         {},
         {},
         nullptr},
        {"promotion place",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.round = 20;
                  f.inUpgrade = true;
              }),
         {},
         {},
         PROMOTE},
        {"top, promotion told",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // The leader is in the promotion zone as well. With PROMOTE told, first place is
                  // left to give the news.
                  f.round = 20;
                  f.inUpgrade = true;
                  f.pos = 1;
              }),
         {PROMOTE},
         {},
         LEAGUE_ORDER_1},
        {"relegation place",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.round = 20;
                  f.inDegrade = true;
              }),
         {},
         {},
         DEGREGATE},
        {"behind target",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // Behind target while the league still runs gives this key; LEAGUE_ORDER_BAD
                  // belongs to the finished table.
                  f.round = 17;
                  f.targetOrder = 6;
              }),
         {},
         {},
         LEAGUE_TARGET_FAIL},
        {"good run",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // Two wins are enough here. The rows below climb with the run, the shorter runs'
                  // keys being told: five wins with WIN3 and WIN3_2 told give WIN5.
                  f.round = 17;
                  f.winRun = 2;
              }),
         {},
         {},
         GOOD_PERFORCEMENCE},
        {"three wins", with(leagueMatch(), [](NewsFacts& f) { f.winRun = 3; }), {}, {}, WIN3},
        {"four wins", with(leagueMatch(), [](NewsFacts& f) { f.winRun = 4; }), {WIN3}, {}, WIN3_2},
        {"five wins", with(leagueMatch(), [](NewsFacts& f) { f.winRun = 5; }), {WIN3, WIN3_2}, {}, WIN5},
        {"three wins, then a draw",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // What counts is the run that the draw ends, so winRunBefore is set and not
                  // winRun. The key is in the told set and comes all the same, so it can appear
                  // again within a season.
                  f.result = D;
                  f.winRunBefore = 3;
              }),
         {FINNALY_LOSE},
         {},
         FINNALY_LOSE},
        {"a win at last",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.lossRunBefore = 3;
                  f.winRun = 1;
              }),
         {},
         {},
         FINNALY_WIN},
        {"three without a win",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.result = L;
                  f.lossRun = 3;
              }),
         {},
         {},
         LOSE3},
        {"leaving",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // Without offers the target decides: eighth against 6 talks of leaving, while
                  // the next row, with the target at 10, talks of staying.
                  f.left = 8;
                  f.targetOrder = 6;
              }),
         {},
         {},
         LEAVE_TRANSFER},
        {"staying", with(leagueMatch(), [](NewsFacts& f) { f.left = 8; }), {}, {}, STAY_TRANSFER},
        {"signed again",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.left = 6;
                  f.noOffers = false;
                  f.acceptedTeamOffer = 28;
              }),
         {},
         {},
         SAME_OFFER},
        {"signed elsewhere",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // The accepted club, 60, is not myClub, which makes this a new signing and puts
                  // 60 in the pick as its team. In the row above the accepted club is 28 itself.
                  f.left = 6;
                  f.noOffers = false;
                  f.acceptedTeamOffer = 60;
              }),
         {},
         {},
         NEW_OFFER,
         60},
        {"an offer waits",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // Nothing is accepted yet, so the team stays 28 and the club that made the offer
                  // takes the enemy field.
                  f.left = 6;
                  f.noOffers = false;
                  f.firstValidOffer = 61;
              }),
         {},
         {},
         WAIT_OFFER,
         28,
         61},
        {"called up",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // This news is about the national side: the team is myNationalTeam, 10000, and
                  // the cup comes from nationalCupID.
                  f.left = 5;
                  f.noOffers = false;
                  f.nationalCupID = 1;
              }),
         {},
         {},
         JOIN_NATION_MATCH,
         10000,
         0,
         1},
        {"big match drawn",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.round = 11;
                  f.result = D;
                  f.opponentInTop3 = true;
              }),
         {},
         {},
         IMPORTANT_MATCH_DRAW,
         28,
         30},
        {"round 15 won in tenth",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // The order field carries the place in the table, 10, for the text to use.
                  f.round = 15;
                  f.pos = 10;
              }),
         {},
         {},
         TEAM_ORDER,
         28,
         30,
         0,
         10},
        {"round 20 lost in second",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // The defeat leads to TEAM_ORDER2 where the win in round 15 led to TEAM_ORDER.
                  f.round = 20;
                  f.result = L;
                  f.pos = 2;
                  f.targetOrder = 2;
              }),
         {},
         {},
         TEAM_ORDER2,
         28,
         30,
         0,
         2},
        {"big cup match",
         with(cupMatch(),
              [](NewsFacts& f) {
                  // Here the opponent's ability of 92 makes the match a big one. With the base
                  // value of 70 the same cup round, in the next row, brings no news even on a draw
                  // of 0.1.
                  f.cupRound = 6;
                  f.opponentAbility = 92;
              }),
         {},
         {},
         IMPORTANT_MATCH_WIN,
         28,
         30},
        {"an ordinary cup match",
         with(cupMatch(), [](NewsFacts& f) { f.cupRound = 6; }),
         {},
         {0.1f},
         nullptr},
        {"time to train",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.result = L;
                  f.round = 6;
                  f.lastTrainRound = 3;
                  f.playedTotalLeagueMatchs = 10;
                  f.energy = 5;
              }),
         {},
         {},
         NO_TRAIN},
        {"a comment on a win",
         with(leagueMatch(), [](NewsFacts& f) { f.winRunBefore = 1; }),
         {},
         {0.1f},
         GOOD1,
         28,
         30},
        {"a comment on a defeat",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // The first draw, 0.1, lets a comment come and the second, 0.5, picks BAD3. The
                  // earlier defeat in lossRunBefore is needed: in the next row the form has just
                  // changed and the same 0.1 brings nothing.
                  f.result = L;
                  f.lossRunBefore = 1;
              }),
         {},
         {0.1f, 0.5f},
         BAD3,
         28,
         30},
        {"no comment after a change of form", leagueMatch(), {}, {0.1f}, nullptr},
        {"every chance scored",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  // Four goals from four chances. The low draw comes second in the script, after a
                  // 0.9 that brings nothing.
                  f.round = 12;
                  f.totalChances = 4;
                  f.playerGoals = 4;
              }),
         {},
         {0.9f, 0.1f},
         ALL_GOAL},
        {"no goal in a defeat",
         with(leagueMatch(),
              [](NewsFacts& f) {
                  f.round = 12;
                  f.totalChances = 4;
                  f.result = L;
              }),
         {},
         {0.9f, 0.1f},
         NO_GOAL},
    };
    for (const Case& c : cases) {
        const std::optional<NewsPick> pick = choose(c);
        // A row without a key must leave the loop turn here, since the checks below read both the
        // pick and the key.
        if (!c.key) {
            EXPECT_FALSE(pick) << c.what << ": " << (pick ? pick->key : "");
            continue;
        }
        // A missing pick ends the whole test, later rows included, because the next lines
        // dereference it.
        ASSERT_TRUE(pick) << c.what;
        // Keys are C strings and must be compared by content; a plain == would compare addresses.
        EXPECT_STREQ(pick->key, c.key) << c.what;
        EXPECT_EQ(std::make_tuple(pick->team, pick->enemy, pick->cupID, pick->order),
                  std::make_tuple(c.team, c.enemy, c.cup, c.order))
            << c.what;
        // Just the two titles may set the champion flag; a lost final or a promotion must leave it
        // clear.
        EXPECT_EQ(pick->isChampion,
                  std::string(c.key) == CUP_CHAMPION || std::string(c.key) == LEAGUE_CHAMPION)
            << c.what;
    }
}

// The first draw of a run is fixed at 0.1 so that a comment comes every time, and the later ones
// are truly drawn to choose among the three. The shares add up to 1. With 6000 runs the standard
// error is about 0.006, so the margin of 0.02 is a little over three of them, and the fixed seed
// makes the result repeatable.
TEST(NewsChain, DefeatCommentsComeInTheirShares) {
    engine::Random::InitState(3);
    NewsFacts f = leagueMatch();
    f.result = L;
    f.lossRunBefore = 2;
    std::map<std::string, int> seen;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        bool first = true;
        // Nothing counts as told, so a key seen in one run stays open for the next and the shares
        // are not distorted.
        const std::optional<NewsPick> p = NewsUtil::choose(
            f, [](std::string_view) { return false; },
            [&first] {
                const float v = first ? 0.1f : engine::Random::value();
                first = false;
                return v;
            });
        ASSERT_TRUE(p);
        ++seen[p->key];
    }
    EXPECT_NEAR(seen[BAD2] / static_cast<double>(runs), 0.33, 0.02);
    EXPECT_NEAR(seen[BAD3] / static_cast<double>(runs), 0.32, 0.02);
    EXPECT_NEAR(seen[BAD1] / static_cast<double>(runs), 0.35, 0.02);
}

class News : public SeasonFixture {};

TEST_F(News, TheTextIsFilledAndItsKeyIsKeptWithTheSavedCareer) {
    // The first text holds the marks to fill and "order_x" turns a number into an ordinal, so
    // place 10 becomes "10th" before it replaces #o#.
    const std::map<std::string, std::string, std::less<>> texts = {
        {TEAM_ORDER, "#p# and #t# beat #e#: #o# in the #l#"}, {"order_x", "#0#th"}};
    CareerTexts::setSource([&texts](std::string_view key) -> std::optional<std::string> {
        auto it = texts.find(key);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    K4RGlobalStatusVO& record = startCareer(28);
    // Round 15 won in tenth place.
    auto& rows = record.leagueTeamsStatus;
    // Falling wins make the row order the table order: row 0 has 30 wins and row 9 has 21, which
    // is tenth place.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].win = 30 - static_cast<int>(i);
    auto mine =
        std::find_if(rows.begin(), rows.end(), [](const K4RTeamStatusVO& r) { return r.teamID == 28; });
    // Only the ids change places, so the wins stay with their rows and club 28 takes over the 21
    // wins of the tenth.
    std::swap(mine->teamID, rows[9].teamID);
    record.round = 15;
    // A defeat and then a win: the winning run is 1 and the run before it 0, so no news about runs
    // gets in ahead of the place in the table.
    record.roundRecords = {K4RRoundsVO{0, 0, L}, K4RRoundsVO{0, 0, W}};
    K4RAgainstVO fixture;
    fixture.team1 = 28;
    fixture.team2 = 36;
    fixture.leagueIndex = record.leagueIndex;
    // getNews() takes no arguments, so the match has to be created and its result forced before
    // the call.
    K4RLeagueMatch::create(fixture, {}, 0).forceResultData = K4RMatchResult{28, 36, W, 1, 0, 3};

    const std::optional<NewsVO> news = NewsUtil::getNews();
    ASSERT_TRUE(news);
    const std::string club = K4RTeamsConfigProxy::instance().getTeamVOByID(28)->name;
    const std::string rival = K4RTeamsConfigProxy::instance().getTeamVOByID(36)->name;
    EXPECT_EQ(news->msg, "Tester and " + club + " beat " + rival + ": 10th in the Aldoria Silver League");
    EXPECT_FALSE(news->isChampion);
    EXPECT_TRUE(NewsUtil::shown(TEAM_ORDER));
    // Read from the save slot and not from the record in memory, which shows that the told key was
    // written out. The list must hold this one key and nothing else.
    const std::vector<std::string> saved = K4RGlobalCookie::getData("NEW_DATA1")->shownNewsList;
    EXPECT_EQ(saved, std::vector<std::string>{TEAM_ORDER});
    // A key without a text comes back marked with "UD-" instead of as an empty string.
    EXPECT_EQ(NewsUtil::getNewsStr("nothing", 0, 0, 0, 1), "UD-nothing");
}

// The first flag chooses wins or matches without a win, and the second leaves out the last record.
// For L, W, W, D the draw alone is a run of 1 without a win and the winning run is 0; leaving the
// draw out gives 2 wins. With one record left, leaving it out leaves nothing to count, so the
// result is 0.
TEST_F(News, RunsAreCountedFromTheLastRoundRecord) {
    K4RGlobalStatusVO& record = startCareer(28);
    record.roundRecords = {K4RRoundsVO{0, 0, L}, K4RRoundsVO{0, 0, W}, K4RRoundsVO{0, 0, W},
                           K4RRoundsVO{0, 0, D}};
    EXPECT_EQ(NewsUtil::checkWinDrawLose(false, false), 1);
    EXPECT_EQ(NewsUtil::checkWinDrawLose(true, false), 0);
    EXPECT_EQ(NewsUtil::checkWinDrawLose(true, true), 2);
    record.roundRecords.resize(1);
    EXPECT_EQ(NewsUtil::checkWinDrawLose(false, true), 0);
}

}  // namespace
