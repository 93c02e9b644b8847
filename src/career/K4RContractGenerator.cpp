/*
 * Fills one contract in stages that pass their findings on through the object's members.
 * generate() first has findLevels() work out the level of the club's own league and the level it
 * will play at, then turns the club's strength order into a share between 0 and 1. targetOrder()
 * and pay() read those members, so they must run after them. Offer extras come last, because pay()
 * assigns the amounts they are added to.
 */
#include "career/K4RContractGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RUtil.h"
#include "career/OfferUtil.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"

namespace {

// nearbyint follows the current rounding mode, by default half to even: 5.5 gives 6, but 4.5 gives
// 4.
int roundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

// Reads the number after the first underscore, so "x_2" gives 2. Text there that does not begin
// with a number makes stoi throw, which ends as 0 like a missing underscore.
int K4RContractGenerator::levelOf(const std::string& leagueIndex) {
    const std::size_t cut = leagueIndex.find('_');
    if (cut == std::string::npos) return 0;
    try {
        return std::stoi(leagueIndex.substr(cut + 1));
    } catch (...) {
        return 0;
    }
}

K4RContractVO K4RContractGenerator::generate(int teamID, bool withOffer) {
    vo = K4RContractVO{};
    considerOffer = withOffer;
    teamVO = K4RTeamsConfigProxy::instance().getTeamVOByID(teamID);
    // An unknown club yields a contract whose amounts are all 0, so callers get no null to test
    // for.
    if (!teamVO) {
        engine::Log::error("no club " + std::to_string(teamID) + " for a contract");
        return vo;
    }
    findLevels();
    const LeagueVO* own = K4RLeagueConfProxy::instance().getLeagueVOByIndex(teamVO->orgLeagueIndex);
    totalTeamNum = own ? own->teamNum : 0;
    myOrder = teamVO->abilityOrder;
    if (myOrder < 0) engine::Log::error(" have error in Contract Generator !");
    // Maps the strongest club to 0 and the weakest to 1: in a league of 20, order 1 gives 0, order
    // 10 gives 9/19 and order 20 gives 1. A league of one or no teams takes 0, which avoids
    // dividing by zero.
    myOrderPercent =
        totalTeamNum > 1
            ? std::clamp(static_cast<float>(myOrder - 1) / static_cast<float>(totalTeamNum - 1), 0.0f, 1.0f)
            : 0.0f;
    // A larger level number is a lower league. A club that has dropped counts as the strongest
    // there and pays that level's top rates; one that has risen gets a fixed 0.7, near the low
    // end.
    if (nowLeagueLV > orgLeagueLV) {
        myOrderPercentNow = 0;
    } else if (nowLeagueLV < orgLeagueLV) {
        myOrderPercentNow = 0.7f;
    } else {
        myOrderPercentNow = myOrderPercent;
    }
    vo.teamOrder = targetOrder();
    pay(myOrderPercentNow);
    if (considerOffer) {
        if (const K4ROfferVO* offer = OfferUtil::getOfferVO(teamID)) {
            vo.salary += offer->extraSalary;
            vo.awardCoinWhenDone += offer->extraAwardCoins;
            vo.awardStarPointsWhenDone += offer->extraAwardStarPoints;
        }
    }
    return vo;
}

void K4RContractGenerator::findLevels() {
    orgLeagueLV = nowLeagueLV = levelOf(teamVO->orgLeagueIndex);
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    // Without a career, or for a club outside the simulated league, both levels stay equal to that
    // of its own league.
    if (!record || !sim.getLeagueTeam(teamVO->teamID)) return;
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex);
    std::string playing = record->leagueIndex;
    // Once league and cup are over, a club due to move is rated by the league it is moving to.
    if (league && sim.isLeagueAndCupEnd()) {
        if (K4RUtil::isInDegrade(teamVO->teamID, record->leagueIndex)) {
            playing = league->downLeagueIndex;
        } else if (K4RUtil::isInUpgrade(teamVO->teamID, record->leagueIndex)) {
            playing = league->upLeagueIndex;
        }
    }
    nowLeagueLV = levelOf(playing);
}

int K4RContractGenerator::targetOrder() const {
    if (nowLeagueLV < orgLeagueLV) return totalTeamNum / 2;
    if (nowLeagueLV > orgLeagueLV) return 3;
    if (nowLeagueLV == 1) {
        if (myOrder <= 3) return 1;
        if (myOrder <= 6) return 3;
        if (myOrder <= 10) return 6;
        return std::max(6, totalTeamNum / 2);
    }
    // Asks for two places below the strength order, capped so the target stays off the bottom: of
    // 20 teams, order 5 gives 7, while order 15 gives 14 instead of 17.
    return std::min(myOrder + 2, totalTeamNum - (totalTeamNum < 13 ? 3 : 6));
}

// Each pair in a scale runs from p = 0 (strongest) to p = 1 (weakest). At level 1 with p = 0.5 the
// salary is 13, a goal 5.5 rounded to 6, an assist 3, and the final award 110 coins and 165 star
// points.
void K4RContractGenerator::pay(float p) {
    struct Scale {
        double salary0, salary1, goal0, goal1;
        int winPoints;
        double done0, done1;
    };
    static constexpr Scale kTop{15, 11, 6, 5, 20, 120, 100};
    static constexpr Scale kSecond{10, 7, 4, 3, 15, 100, 80};
    static constexpr Scale kThird{6, 4, 3, 2, 10, 80, 60};
    // Used for levels outside 1 to 3, including the 0 of an unreadable index: match pay as at
    // level 3, win points and final award as at level 1.
    static constexpr Scale kOther{6, 4, 3, 2, 20, 120, 100};
    const Scale& s = nowLeagueLV == 1   ? kTop
                     : nowLeagueLV == 2 ? kSecond
                     : nowLeagueLV == 3 ? kThird
                                        : kOther;
    vo.salary = roundHalfEven(lerp(s.salary0, s.salary1, p));
    vo.goalAward = roundHalfEven(lerp(s.goal0, s.goal1, p));
    vo.assistAward = std::max(1, vo.goalAward / 2);
    vo.winAwardPoints = s.winPoints;
    vo.awardCoinWhenDone = roundHalfEven(lerp(s.done0, s.done1, p));
    vo.awardStarPointsWhenDone = roundHalfEven(vo.awardCoinWhenDone * 1.5);
}
