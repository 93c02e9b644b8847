/*
 * Settles the next fixture of the season without play. The result is built first, handed to a
 * forced match if one is wanted, and then passed to the league or to the cup simulation the
 * fixture belongs to, which closes the round. The caller gets back the fixture and the result as
 * booked.
 */
#include "career/SeasonBooking.h"

#include "career/CareerRandom.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RUtil.h"
#include "engine/core/Log.h"

// The second draw happens only when the first is no draw, so overall a win has chance 0.7 * 0.7 =
// 0.49 and a loss 0.21.
int SeasonBooking::randomResult() {
    if (CareerRandom::value() < 0.3f) return K4RMatchResult::DRAW;
    return CareerRandom::value() < 0.7f ? K4RMatchResult::WIN : K4RMatchResult::LOSE;
}

std::optional<SeasonBooking::Booked> SeasonBooking::simNextMatch(int result, bool withMatch) {
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    std::optional<K4RAgainstVO> f = sim.getNextEnableMatch(true);
    if (!f) {
        engine::Log::error("league and cup all done!");
        return std::nullopt;
    }
    K4RMatchResult r;
    r.team1 = f->team1;
    r.team2 = f->team2;
    r.result = result;
    r.chances = CareerRandom::whole(3, 5);
    if (withMatch) {
        // The added 100 marks the debug figures: 4 chances give 100 to 104 goals and 100 or 101
        // assists, and 3 chances give exactly 100 assists.
        r.playerGoals = CareerRandom::whole(0, r.chances) + 100;
        r.playerAssists = CareerRandom::whole(0, r.chances / 2 - 1) + 100;
        const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
        K4RLeagueMatch& match = K4RLeagueMatch::create(*f, {}, record ? record->playedTotalLeagueMatchs : 0);
        MatchSetup setup;
        setup.winContext.career = record;
        match.init(setup);
        match.forceResultData = r;
    }
    if (!f->isCup()) {
        sim.handeEndOfRound(r);
        return Booked{*f, r};
    }
    const bool national = f->isNationalCup();
    K4RCupSimLeague& cupSim = national ? static_cast<K4RCupSimLeague&>(sim.nationalCupSim) : sim.leagueCupSim;
    cupSim.handeEndOfRound(r);
    const std::optional<K4RCupStatus>* state = cupSim.cupStatus();
    // The status can be a null pointer or an empty optional; both become null here, and the
    // end-of-cup check is skipped.
    const K4RCupStatus* cup = state && *state ? &**state : nullptr;
    if (!national && cup) engine::Log::debug("have league cup round! " + std::to_string(cup->round - 1));
    if (cup && K4RUtil::isCupFinished(cup)) {
        engine::Log::warning(std::to_string(cup->cupID) +
                             (national ? " NATIONAL CUP END " : " LEAGUE CUP END ") +
                             K4RUtil::getCupOrderName(K4RUtil::getCupOrder(cup)));
    }
    return Booked{*f, r};
}
