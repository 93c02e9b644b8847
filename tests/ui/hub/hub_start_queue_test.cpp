// The hub's start-up pop-ups: which one a career state opens, in the order they are tried.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/hub/HubStartQueue.h"

namespace {

using Step = HubStartStep;

// A career in mid-season with nothing pending: energy left, gifts given, no award or rating due.
HubStartFacts quiet() {
    // The base for every case: each rule is held back by at least one value here, so a case sets
    // only what its own rule needs, and a result other than NONE or FADE comes from that change.
    HubStartFacts f;
    f.energy = 5;
    // Below the hint's first round, which is 5, and below round 4, where the pre-rate question can
    // come.
    f.round = 3;
    f.givenFreeGems = true;
    // A first start, which alone holds back the daily award; cases that want it set 2.
    f.startNum = 1;
    // Holds back both rating questions until a case clears it.
    f.isReviewd = true;
    return f;
}

// The set function changes a quiet career. In the expected plan the first value says whether the
// transfer hint shows, and the second names the step that ends the queue, so a hint can stand
// beside a step or alone.
struct Case {
    std::string name;
    std::function<void(HubStartFacts&)> set;
    bool showFade;
    HubStartPlan expected;
};

}  // namespace

TEST(HubStartQueue, FirstEntryThatHoldsActs) {
    const std::vector<Case> cases = {
        {"nothing pending, no fade", [](HubStartFacts&) {}, false, {false, Step::NONE}},
        {"nothing pending, fade", [](HubStartFacts&) {}, true, {false, Step::FADE}},
        {"league over", [](auto& f) { f.myLeagueEnd = true; }, true, {false, Step::LEAGUE_RESULT}},
        {"league over, shown",
         [](auto& f) { f.myLeagueEnd = f.shownLeagueResult = true; },
         false,
         {false, Step::NONE}},
        // One match ended league and both cups: each result in turn as the previous sets its flag.
        {"all ended",
         [](auto& f) {
             // Everything is due at once, and the league's result has to win. The next three cases
             // set one more shown flag each and so walk down the order: club cup, national cup,
             // contract.
             f.myLeagueEnd = f.hasLeagueCup = f.leagueCupFinished = f.hasNationalCup = true;
             f.nationalCupFinished = f.leagueAndCupEnd = true;
         },
         false,
         {false, Step::LEAGUE_RESULT}},
        {"all ended, league shown",
         [](auto& f) {
             f.myLeagueEnd = f.hasLeagueCup = f.leagueCupFinished = f.hasNationalCup = true;
             f.nationalCupFinished = f.leagueAndCupEnd = f.shownLeagueResult = true;
         },
         false,
         {false, Step::LEAGUE_CUP_RESULT}},
        {"all ended, club cup shown",
         [](auto& f) {
             f.myLeagueEnd = f.hasLeagueCup = f.leagueCupFinished = f.hasNationalCup = true;
             f.nationalCupFinished = f.leagueAndCupEnd = f.shownLeagueResult = f.shownLeagueCupResult = true;
         },
         false,
         {false, Step::NATION_CUP_RESULT}},
        {"all ended, cups shown",
         [](auto& f) {
             f.myLeagueEnd = f.hasLeagueCup = f.leagueCupFinished = f.hasNationalCup = true;
             f.nationalCupFinished = f.leagueAndCupEnd = f.shownLeagueResult = f.shownLeagueCupResult = true;
             // With the last cup marked as shown, only the contract is left of the season's
             // results.
             f.shownNationCupResult = true;
         },
         false,
         {false, Step::CONTRACT_RESULT}},
        {"finished cup not held", [](auto& f) { f.leagueCupFinished = true; }, false, {false, Step::NONE}},
        {"energy 0", [](auto& f) { f.energy = 0; }, false, {false, Step::FREE_REFILL_ENERGY}},
        // The refill ends the queue: no hint beside it even when one is due.
        {"energy 0 with hint due",
         [](auto& f) {
             f.energy = 0;
             f.round = 5;
             f.anyOpenOffer = true;
         },
         false,
         {false, Step::FREE_REFILL_ENERGY}},
        {"energy 0, refill used, award due",
         [](auto& f) {
             f.energy = 0;
             // The refill has been used, so having no energy no longer ends the queue and the
             // award behind it is reached. The clock at 86400 against a last award of 0 is exactly
             // one day.
             f.freeRefillEnergy = true;
             f.startNum = 2;
             f.playedTotalLeagueMatchs = 5;
             f.serverClockReady = true;
             f.nowServerSeconds = 86400;
         },
         false,
         {false, Step::DAILY_AWARD}},
        {"round 5, offer, gems not given",
         [](auto& f) {
             // Round 5 is enough for the hint but not yet for the gems, so the hint comes alone.
             f.round = 5;
             f.anyOpenOffer = true;
             f.givenFreeGems = false;
         },
         false,
         {true, Step::NONE}},
        {"round 6, offer, gems not given",
         [](auto& f) {
             // One round later the gems are due as well, and the hint does not keep them back.
             f.round = 6;
             f.anyOpenOffer = true;
             f.givenFreeGems = false;
         },
         false,
         {true, Step::FREE_GEMS}},
        {"hint shown before",
         [](auto& f) {
             f.round = 6;
             // The offer would still call for a hint, but it has been shown once. With the gems
             // given too, nothing is left but the fade.
             f.anyOpenOffer = f.shownTransferWindowHint = true;
         },
         true,
         {false, Step::FADE}},
        {"round 4 offer: no hint",
         [](auto& f) {
             // One round too early for the hint, even with an offer open.
             f.round = 4;
             f.anyOpenOffer = true;
         },
         false,
         {false, Step::NONE}},
        {"first start: no award",
         [](auto& f) {
             // Matches, clock and elapsed time would all do; only the start number, still 1,
             // refuses the award.
             f.playedTotalLeagueMatchs = 5;
             f.serverClockReady = true;
             f.nowServerSeconds = 2 * 86400;
         },
         false,
         {false, Step::NONE}},
        {"second start: award",
         [](auto& f) {
             f.startNum = 2;
             f.playedTotalLeagueMatchs = 5;
             f.serverClockReady = true;
             f.nowServerSeconds = 2 * 86400;
         },
         false,
         {false, Step::DAILY_AWARD}},
        {"award: server clock not ready",
         [](auto& f) {
             // serverClockReady is left unset, so the server time is not relied on, although its
             // value is two days on.
             f.startNum = 2;
             f.playedTotalLeagueMatchs = 5;
             f.nowServerSeconds = 2 * 86400;
         },
         false,
         {false, Step::NONE}},
        {"award: a second short of a day",
         [](auto& f) {
             f.startNum = 2;
             f.playedTotalLeagueMatchs = 5;
             f.serverClockReady = true;
             // The last award at 100 makes the next one due at 100 + 86400 = 86500, and the clock
             // stands at 86499.
             f.dailyAwardTime = 100;
             f.nowServerSeconds = 86499;
         },
         false,
         {false, Step::NONE}},
        {"award: four matches",
         [](auto& f) {
             f.startNum = 2;
             // One match under the limit of five, with everything else as in the case that gives
             // the award.
             f.playedTotalLeagueMatchs = 4;
             f.serverClockReady = true;
             f.nowServerSeconds = 2 * 86400;
         },
         false,
         {false, Step::NONE}},
        {"rate after a refusal",
         [](auto& f) {
             f.isReviewd = false;
             f.playedRounds = 1;
             // Refused at match 3 and now at 13, so ten matches have passed, which is just enough
             // to ask again.
             f.rejectRateRound = 3;
             f.playedTotalLeagueMatchs = 13;
             f.winInRow = 3;
             f.gems = 1;
         },
         false,
         {false, Step::RATE}},
        {"rate: nine matches since the refusal",
         [](auto& f) {
             f.isReviewd = false;
             f.playedRounds = 1;
             f.rejectRateRound = 3;
             // 12 - 3 = 9 matches, one too few; the other values are those of the case above.
             f.playedTotalLeagueMatchs = 12;
             f.winInRow = 3;
             f.gems = 1;
         },
         false,
         {false, Step::NONE}},
        {"rate: no gems",
         [](auto& f) {
             // Same as the case that asks, except that gems is left unset, and that alone is
             // enough to hold the question back.
             f.isReviewd = false;
             f.playedRounds = 1;
             f.rejectRateRound = 3;
             f.playedTotalLeagueMatchs = 13;
             f.winInRow = 3;
         },
         false,
         {false, Step::NONE}},
        {"pre-rate after a win",
         [](auto& f) {
             // No refusal on record, a round played in this run and the previous one won: this
             // brings the first, softer question.
             f.isReviewd = false;
             f.playedRounds = 1;
             f.round = 4;
             f.previousRoundWon = true;
         },
         false,
         {false, Step::PRE_RATE}},
        {"pre-rate: not after a match of this run",
         [](auto& f) {
             // playedRounds stays unset, so the win is from before this run and does not count;
             // the queue ends with the fade.
             f.isReviewd = false;
             f.round = 4;
             f.previousRoundWon = true;
         },
         true,
         {false, Step::FADE}},
        {"pre-rate: rated already",
         [](auto& f) {
             // isReviewd stays true from the quiet career, so a win no longer leads to a question.
             f.playedRounds = 1;
             f.round = 4;
             f.previousRoundWon = true;
         },
         false,
         {false, Step::NONE}},
        {"pre-rate: refused once (rate rule instead)",
         [](auto& f) {
             f.isReviewd = false;
             f.playedRounds = 1;
             // A refusal on record closes the pre-rate question for good and leaves the matter to
             // the rate rule, whose own conditions are not met here.
             f.rejectRateRound = 2;
             f.round = 4;
             f.previousRoundWon = true;
         },
         false,
         {false, Step::NONE}},
    };
    for (const Case& c : cases) {
        // A fresh quiet career for every case, so no change carries over into the next one.
        HubStartFacts f = quiet();
        c.set(f);
        // The whole plan is compared, hint and step together, so a hint that shows up unasked
        // fails the case too.
        EXPECT_EQ(hubStartPlan(f, c.showFade), c.expected) << c.name;
    }
}
