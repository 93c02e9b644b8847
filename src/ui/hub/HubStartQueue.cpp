/*
 * Decides which pop-up the hub shows at start-up. HubStartFacts::read gathers the state into plain
 * data, and hubStartPlan turns that into one step and perhaps the transfer hint, without touching
 * the game. LeagueMainView then acts on the plan.
 */
#include "ui/hub/HubStartQueue.h"

#include <algorithm>

#include "career/Cookie.h"
#include "career/GMTTimer.h"
#include "career/K4REnergyControler.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RGlobalStatusVO.h"
#include "career/K4RMatchResult.h"
#include "career/K4RUtil.h"
#include "career/OfferUtil.h"
#include "levelgen/DifficultyUtil.h"
#include "ui/hub/LeagueMainView.h"

namespace {

constexpr double kDay = 86400;

// Rounds are matched by number, not by position in the list: in round 6 it looks for a win
// recorded for round 5.
bool lastRoundWon(const K4RGlobalStatusVO& career) {
    return std::any_of(career.roundRecords.begin(), career.roundRecords.end(), [&](const auto& r) {
        return r.round + 1 == career.round && r.result == K4RMatchResult::WIN;
    });
}

// Gives one result at a time. Once its shown flag is set, the next run passes over it and reaches
// the following one, so the contract comes after the league and cup results that are due.
HubStartStep seasonEnd(const HubStartFacts& f) {
    if (f.myLeagueEnd && !f.shownLeagueResult) return HubStartStep::LEAGUE_RESULT;
    if (f.hasLeagueCup && f.leagueCupFinished && !f.shownLeagueCupResult)
        return HubStartStep::LEAGUE_CUP_RESULT;
    if (f.hasNationalCup && f.nationalCupFinished && !f.shownNationCupResult)
        return HubStartStep::NATION_CUP_RESULT;
    if (f.leagueAndCupEnd && !f.shownContractResult) return HubStartStep::CONTRACT_RESULT;
    return HubStartStep::NONE;
}

// startNum has already been raised for the present start, so the first hub start after launch
// never gives the award. With five or more league matches played and a last award at second 1000,
// it is due from second 87400.
bool dailyAwardDue(const HubStartFacts& f) {
    return f.startNum > 1 && f.playedTotalLeagueMatchs > 4 && f.serverClockReady &&
           f.nowServerSeconds - f.dailyAwardTime >= kDay;
}

// Covers players with a stored rejectRateRound, while preRateDue covers those where it is 0, so
// the two never hold together. With 12 stored, 21 matches are too few and 22 are enough, given
// three wins in a row.
bool rateDue(const HubStartFacts& f) {
    return !f.isReviewd && f.playedRounds > 0 && f.rejectRateRound != 0 &&
           f.playedTotalLeagueMatchs - f.rejectRateRound > 9 && f.winInRow > 2 && f.gems > 0;
}

bool preRateDue(const HubStartFacts& f) {
    return !f.isReviewd && f.playedRounds > 0 && f.rejectRateRound == 0 && f.round > 3 && f.previousRoundWon;
}

}  // namespace

HubStartFacts HubStartFacts::read(const K4RGlobalStatusVO* career) {
    HubStartFacts f;
    f.startNum = LeagueMainView::startNum;
    f.isReviewd = Cookie::isReviewd();
    f.rejectRateRound = Cookie::rejectRateRound();
    if (const GMTTimer* clock = GMTTimer::instance(); clock && clock->isReady()) {
        f.serverClockReady = true;
        f.nowServerSeconds = clock->nowServerSeconds();
    }
    if (K4RGlobalSession::hasInstance()) f.playedRounds = K4RGlobalSession::instance()->playedRounds;
    // The season, energy, offer and win-streak facts below are fetched without this argument, so
    // it should be the current career or they would describe another one.
    if (!career) return f;
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    f.myLeagueEnd = sim.isMyLeagueEnd();
    f.shownLeagueResult = career->shownLeagueResult;
    f.hasLeagueCup = career->leagueCupStatus.has_value();
    f.leagueCupFinished = f.hasLeagueCup && K4RUtil::isCupFinished(&*career->leagueCupStatus);
    f.shownLeagueCupResult = career->shownLeagueCupResult;
    f.hasNationalCup = career->nationalCupStatus.has_value();
    f.nationalCupFinished = f.hasNationalCup && K4RUtil::isCupFinished(&*career->nationalCupStatus);
    f.shownNationCupResult = career->shownNationCupResult;
    f.leagueAndCupEnd = sim.isLeagueAndCupEnd();
    f.shownContractResult = career->shownContractResult;
    f.freeRefillEnergy = career->freeRefillEnergy;
    f.energy = K4REnergyControler::currentEnergy();
    f.round = career->round;
    f.shownTransferWindowHint = career->shownTransferWindowHint;
    f.anyOpenOffer = !OfferUtil::enableOfferList().empty();
    f.givenFreeGems = career->givenFreeGems;
    f.playedTotalLeagueMatchs = career->playedTotalLeagueMatchs;
    f.dailyAwardTime = career->dailyAwardTime;
    f.winInRow = DifficultyUtil::getWinInRow();
    f.gems = career->gem;
    f.previousRoundWon = lastRoundWon(*career);
    return f;
}

HubStartPlan hubStartPlan(const HubStartFacts& f, bool showFadeEffect) {
    HubStartPlan plan;
    plan.step = seasonEnd(f);
    if (plan.step != HubStartStep::NONE) return plan;
    // Facts read without a career have energy 0 and would land here, which is why the hub checks
    // for a career before it asks for a plan.
    if (!f.freeRefillEnergy && f.energy <= 0) {
        plan.step = HubStartStep::FREE_REFILL_ENERGY;
        return plan;
    }
    // Set beside the step, not instead of it: in round 6 with an open offer, the hint and the free
    // gems can both come up.
    plan.transferWindowHint = f.round > 4 && !f.shownTransferWindowHint && f.anyOpenOffer;
    if (f.round >= 6 && !f.givenFreeGems)
        plan.step = HubStartStep::FREE_GEMS;
    else if (dailyAwardDue(f))
        plan.step = HubStartStep::DAILY_AWARD;
    else if (rateDue(f))
        plan.step = HubStartStep::RATE;
    else if (preRateDue(f))
        plan.step = HubStartStep::PRE_RATE;
    else if (showFadeEffect)
        plan.step = HubStartStep::FADE;
    return plan;
}
