/*
 * Picks at most one news text after a career match. getNews collects the career and match state
 * into a plain NewsFacts, runs it through the rule chain in choose, and has getNewsStr record the
 * key and fill in the text. choose touches no global state: the shown test and the random source
 * are passed in, so its outcome depends on its arguments alone. The key is recorded only after the
 * choice, because the shown test reads the same list.
 */
#include "career/NewsUtil.h"

#include <algorithm>

#include "career/CareerRandom.h"
#include "career/CareerTexts.h"
#include "career/K4RCupAgainst.h"
#include "career/K4REnergyControler.h"
#include "career/K4RExpUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RHistoryUtil.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RUtil.h"
#include "career/NewsEnum.h"
#include "career/OfferUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"

namespace {

using namespace NewsEnum;

// Any code other than WIN or DRAW is treated as a defeat.
const char* byResult(int result, const char* win, const char* draw, const char* lose) {
    if (result == K4RMatchResult::WIN) return win;
    return result == K4RMatchResult::DRAW ? draw : lose;
}

// The state of the cup a fixture belongs to: the national one for a national-team cup.
const K4RCupStatus* cupStateOf(int cupID) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record || cupID == 0) return nullptr;
    const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(cupID);
    // The id only decides between the national and the club slot, and an unknown cup falls to the
    // club one. The id stored in the state is not compared.
    const std::optional<K4RCupStatus>& state =
        cup && cup->isNationalMatch ? record->nationalCupStatus : record->leagueCupStatus;
    return state ? &*state : nullptr;
}

// An unknown team gives an empty name, so its placeholder disappears from the text.
std::string nameOf(int teamID) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(teamID);
    return team ? team->name : "";
}

}  // namespace

bool NewsUtil::shown(std::string_view key) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record && std::find(record->shownNewsList.begin(), record->shownNewsList.end(), key) !=
                         record->shownNewsList.end();
}

// Counts backwards and stops at the first record of the other kind. For win, loss, win, win, the
// winning run is 2, or 1 with the last match ignored. With too few records the start index is
// negative and the run is 0.
int NewsUtil::checkWinDrawLose(bool forWin, bool ignoreLastMatch) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return 0;
    const std::vector<K4RRoundsVO>& records = record->roundRecords;
    int run = 0;
    for (int i = static_cast<int>(records.size()) - (ignoreLastMatch ? 2 : 1); i >= 0; --i) {
        const bool win = records[static_cast<std::size_t>(i)].result == K4RMatchResult::WIN;
        if (win != forWin) break;
        ++run;
    }
    return run;
}

int NewsUtil::getCupOrder(int cupID) {
    return K4RUtil::getCupOrder(cupStateOf(cupID));
}

bool NewsUtil::isInGroupStage(int cupID) {
    return K4RUtil::isInGroupStage(cupStateOf(cupID));
}

std::string NewsUtil::getNewsStr(std::string_view key, int myTeam, int enemeyTeam, int cupID, int order) {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (record) {
        // Nothing checks for an earlier entry, so a repeatable key is added again each time it is
        // shown.
        record->shownNewsList.emplace_back(key);
        K4RGlobalCookie::saveCurrentLeague();
    }
    std::string text = CareerTexts::getText(key);
    // A team or cup id of 0 means the text has no such part, and its placeholder is left
    // untouched.
    if (myTeam != 0) CareerTexts::replaceAll(text, "#t#", nameOf(myTeam));
    if (enemeyTeam != 0) CareerTexts::replaceAll(text, "#e#", nameOf(enemeyTeam));
    if (cupID != 0) {
        const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(cupID);
        CareerTexts::replaceAll(text, "#c#", cup ? cup->name : "");
    }
    const LeagueVO* league =
        record ? K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex) : nullptr;
    CareerTexts::replaceAll(text, "#p#", record ? record->playerName : "");
    CareerTexts::replaceAll(text, "#o#", CareerTexts::getOrderStr(order, false));
    CareerTexts::replaceAll(text, "#l#", league ? league->leagueName : "");
    return text;
}

// Without a career or a match the facts keep their defaults. The table is sorted once and handed
// to every position query below, so they all judge the same standings.
NewsFacts NewsUtil::gatherFacts() {
    NewsFacts f;
    const K4RGlobalStatusVO* s = K4RGlobalCookie::currentLeagueData();
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!s || !match) return f;
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    const K4RAgainstVO& fixture = match->againstVO;
    const K4RMatchResult result = match->resultData();
    const K4RUtil::Table sorted = K4RUtil::getSortedTeams();

    f.isLeague = fixture.isLeague();
    f.isCup = fixture.isCup();
    f.result = result.result;
    f.fixtureTeam = fixture.myTeam(s);
    f.opponent = fixture.otherTeam(s);
    // The ability is cut to a whole number, so 89.9 counts as 89 and misses the threshold of 90
    // used in choose.
    if (const K4RTeamVO* opponent = K4RTeamsConfigProxy::instance().getTeamVOByID(f.opponent))
        f.opponentAbility = static_cast<int>(opponent->ability);
    f.opponentInTop3 = K4RUtil::getLeagueTeamOrder(f.opponent, sorted) <= 3;
    f.cupID = fixture.cupID;

    const K4RCupStatus* national = s->nationalCupStatus ? &*s->nationalCupStatus : nullptr;
    const K4RCupStatus* club = s->leagueCupStatus ? &*s->leagueCupStatus : nullptr;
    // Either cup can set this, not just the one this fixture belongs to; choose therefore also
    // asks for a cup match.
    f.cupOver = (national && K4RUtil::isCupFinished(national) && !s->shownNationCupResult) ||
                (club && K4RUtil::isCupFinished(club) && !s->shownLeagueCupResult);
    // Without a cup state or its configuration the cup facts stay at zero and false, which keeps
    // the cup progress rules quiet.
    if (const K4RCupStatus* cup = cupStateOf(fixture.cupID); cup && cup->info()) {
        f.cupOrder = K4RUtil::getCupOrder(cup);
        f.cupInGroupStage = K4RUtil::isInGroupStage(cup);
        f.cupFinished = K4RUtil::isCupFinished(cup);
        f.cupRound = cup->round;
        f.cupGroupRounds = cup->info()->totalRoundsInGroupStage();
        f.cupHomeAway = cup->info()->homeAwayRound;
        f.isNationalCup = cup->info()->isNationalMatch;
        f.lastCupRecordWin =
            !cup->roundRecords.empty() && cup->roundRecords.back().result == K4RMatchResult::WIN;
        if (auto next = K4RCupAgainst::getNextAgainst(f.fixtureTeam, *cup))
            f.nextCupOpponent = next->team1 == f.fixtureTeam ? next->team2 : next->team1;
    }

    f.myClub = s->myClub;
    f.round = s->round;
    f.totalRounds = sim.totalLeagueRounds();
    f.pos = K4RUtil::getLeagueTeamOrder(s->myClub, sorted);
    // Without a contract the target is 0, which is below any real position and so reads as a
    // missed target in choose.
    f.targetOrder = s->contract ? s->contract->teamOrder : 0;
    f.leagueOver = sim.isMyLeagueEnd();
    f.shownLeagueResult = s->shownLeagueResult;
    f.inUpgrade = K4RUtil::isInUpgrade(s->myClub, s->leagueIndex, sorted);
    f.inDegrade = K4RUtil::isInDegrade(s->myClub, s->leagueIndex, sorted);
    const std::vector<K4RHistroyVO> history = K4RHistoryUtil::histories();
    f.stayedWithLastSeasonClub = !history.empty() && history.back().team == s->myClub;
    // The "before" runs leave out the newest record, so they still show a streak that this match
    // ended. After three wins and a defeat, winRun is 0, winRunBefore is 3 and lossRun is 1.
    f.winRun = checkWinDrawLose(true, false);
    f.winRunBefore = checkWinDrawLose(true, true);
    f.lossRun = checkWinDrawLose(false, false);
    f.lossRunBefore = checkWinDrawLose(false, true);

    f.left = sim.myLeftLeagueRounds();
    f.noOffers = s->offerList.empty();
    f.acceptedTeamOffer = s->acceptedTeamOffer;
    const std::vector<K4ROfferVO> valid = OfferUtil::enableOfferList();
    f.firstValidOffer = valid.empty() ? 0 : valid.front().teamID;
    f.myNationalTeam = s->myNationalTeam;
    f.nationalCupID = national ? national->cupID : 0;

    f.lastTrainRound = s->lastTrainRound;
    f.playedTotalLeagueMatchs = s->playedTotalLeagueMatchs;
    f.skillFull = K4RExpUtil::isSkillFull();
    f.energy = K4REnergyControler::currentEnergy();
    f.totalChances = match->winData.totalChances;
    f.playerGoals = result.playerGoals;
    return f;
}

// The first rule that fits returns, so the order of the blocks is the priority and moving one
// changes which news wins. A rule whose key was already shown mostly falls through to the next.
std::optional<NewsPick> NewsUtil::choose(const NewsFacts& f, const Shown& shown, const Random& random) {
    // A team of -1 stands for the player's club; 0 is passed on as it is. The order stays 1 unless
    // the caller sets it.
    auto pick = [&f](const char* key, int team = -1, int enemy = 0, int cup = 0) {
        return NewsPick{key, team == -1 ? f.myClub : team, enemy, cup, 1, false};
    };
    auto fresh = [&shown](const char* key) { return !shown(key); };
    const bool win = f.result == K4RMatchResult::WIN;

    // Cup outcomes.
    if (f.isCup && f.cupOver) {
        // Cup outcomes skip the shown test: the season may hold more than one cup, and the shown
        // flags behind cupOver end the repetition instead.
        if (f.cupOrder == 1) {
            NewsPick p = pick(CUP_CHAMPION, f.fixtureTeam, 0, f.cupID);
            p.isChampion = true;
            return p;
        }
        if (f.cupOrder == 2) return pick(MISS_CHAMPION, f.fixtureTeam, 0, f.cupID);
        return pick(f.cupInGroupStage ? GROUP_STAGE_KNOCKOUT : CUP_ORDER, f.fixtureTeam, 0, f.cupID);
    }
    // The end of the league.
    if (f.leagueOver && !f.shownLeagueResult) {
        if (f.pos == 1) {
            if (fresh(LEAGUE_CHAMPION)) {
                NewsPick p = pick(LEAGUE_CHAMPION);
                p.isChampion = true;
                return p;
            }
        } else if (const char* key = f.targetOrder < f.pos ? LEAGUE_ORDER_BAD : LEAGUE_ORDER_GOOD;
                   fresh(key)) {
            return pick(key);
        }
    }
    // Cup progress.
    if (f.isCup && !f.cupFinished) {
        // The cup round is the next one to play, so after 6 group rounds it reads 7 once the group
        // stage is done.
        if (f.cupRound == f.cupGroupRounds + 1)
            return pick(PROMOTE_FROM_GROUP, f.fixtureTeam, f.opponent, f.cupID);
        // With two legs, an odd next round opens a new tie. After 6 group rounds, round 8 is still
        // the second leg against the same team, and round 9 brings the next opponent. National
        // cups ask for a win in the last record instead.
        const bool nextTie = f.isNationalCup ? f.lastCupRecordWin : (!f.cupHomeAway || f.cupRound % 2 == 1);
        if (f.nextCupOpponent != 0 && f.cupRound > f.cupGroupRounds + 1 && nextTie)
            return pick(NEXT_CUP_VS, f.fixtureTeam, f.nextCupOpponent, f.cupID);
    }
    if (f.isLeague) {
        // The league round has already moved on, so 2 means the first match was just played. It
        // counts only at a club the player did not play for last season.
        if (f.round == 2 && win && !f.stayedWithLastSeasonClub) return pick(FIRST_WIN);
        if (f.round >= f.totalRounds / 2) {
            if (f.inUpgrade && fresh(PROMOTE)) return pick(PROMOTE);
            if (f.pos == 1 && fresh(LEAGUE_ORDER_1)) return pick(LEAGUE_ORDER_1);
            if (f.inDegrade && fresh(DEGREGATE)) return pick(DEGREGATE);
            if (f.targetOrder < f.pos && fresh(LEAGUE_TARGET_FAIL)) return pick(LEAGUE_TARGET_FAIL);
            if (f.winRun >= 2 && fresh(GOOD_PERFORCEMENCE)) return pick(GOOD_PERFORCEMENCE);
        }
        // Runs.
        if (f.winRunBefore > 2 && !win) return pick(FINNALY_LOSE);
        if (f.lossRunBefore > 2 && win) return pick(FINNALY_WIN);
        for (auto [run, key] :
             {std::pair{5, WIN5}, std::pair{8, WIN8}, std::pair{10, WIN10}, std::pair{3, WIN3}}) {
            // The run must match exactly, so at most one of the four can fit and their order has
            // no effect.
            if (f.winRun == run && fresh(key)) return pick(key);
        }
        // Catches runs between those marks, such as 4, and a second run of 3 once WIN3 has been
        // used.
        if (f.winRun >= 3 && fresh(WIN3_2)) return pick(WIN3_2);
        if (f.lossRun == 3 && fresh(LOSE3)) return pick(LOSE3);
        // Transfers and offers.
        if (f.left <= 8) {
            if (const char* key = f.targetOrder < f.pos ? LEAVE_TRANSFER : STAY_TRANSFER;
                f.noOffers && fresh(key))
                return pick(key);
            if (f.acceptedTeamOffer != 0) {
                const char* key = f.acceptedTeamOffer == f.myClub ? SAME_OFFER : NEW_OFFER;
                if (fresh(key)) return pick(key, f.acceptedTeamOffer);
            }
            // The offering team travels in the enemy slot, so its name fills the opponent's
            // placeholder.
            if (f.firstValidOffer != 0 && fresh(WAIT_OFFER)) return pick(WAIT_OFFER, -1, f.firstValidOffer);
        }
        if (f.left <= 5 && f.nationalCupID != 0 && fresh(JOIN_NATION_MATCH))
            return pick(JOIN_NATION_MATCH, f.myNationalTeam, 0, f.nationalCupID);
        // Important matches and table milestones.
        if ((f.opponentInTop3 || f.opponentAbility >= 90) && f.round % 2 == 1)
            return pick(byResult(f.result, IMPORTANT_MATCH_WIN, IMPORTANT_MATCH_DRAW, IMPORTANT_MATCH_LOSE),
                        -1, f.opponent);
        // Applies at rounds 15, 20, 25 and so on. A win needs place 12 or better, a defeat needs
        // place 2 or lower, and a draw gives no key and moves on.
        if (f.round >= 11 && f.round % 5 == 0) {
            const char* key = win && f.pos <= 12                               ? TEAM_ORDER
                              : f.result == K4RMatchResult::LOSE && f.pos >= 2 ? TEAM_ORDER2
                                                                               : nullptr;
            if (key) {
                NewsPick p = pick(key, -1, f.opponent);
                // The place has to be set here, since the text would otherwise name first place.
                p.order = f.pos;
                return p;
            }
        }
    }
    if (f.isCup) {
        if (f.opponentAbility >= 90)
            return pick(byResult(f.result, IMPORTANT_MATCH_WIN, IMPORTANT_MATCH_DRAW, IMPORTANT_MATCH_LOSE),
                        f.fixtureTeam, f.opponent);
        // A cup match ends here, so the training reminder and the comments below never follow one.
        return std::nullopt;
    }
    // The gap is measured in league matches played in total: 14 played with the last training at 8
    // gives 6, which is enough. A stored 0 turns the reminder off.
    if (f.lastTrainRound != 0 && f.round >= 5 && f.playedTotalLeagueMatchs - f.lastTrainRound >= 6 && !win &&
        !f.skillFull && f.energy >= 1 && f.round % 2 == 0 && fresh(NO_TRAIN))
        return pick(NO_TRAIN);
    // Comments.
    if (random() < 0.2f) {
        // Once the one-in-five roll succeeds, the goal rules further down are no longer tried,
        // even when neither run gives a comment.
        if (win && f.winRunBefore >= 1)
            return pick(f.round % 2 == 0 ? GOOD1 : GOOD2, f.fixtureTeam, f.opponent);
        if (!win && f.lossRunBefore >= 1) {
            // One draw is split in three: BAD2 below 0.33, BAD3 below 0.65 and BAD1 for the rest.
            const float v = random();
            return pick(v < 0.33f ? BAD2 : v < 0.65f ? BAD3 : BAD1, f.fixtureTeam, f.opponent);
        }
        return std::nullopt;
    }
    // The roll comes first in the condition, so a random value is used up even when the chances or
    // the round rule the news out.
    if (random() < 0.5f && f.totalChances >= 4 && f.round % 3 == 0) {
        if (f.playerGoals >= f.totalChances && win && fresh(ALL_GOAL)) return pick(ALL_GOAL);
        if (f.playerGoals == 0 && !win && fresh(NO_GOAL)) return pick(NO_GOAL);
    }
    return std::nullopt;
}

// A call that finds news also saves its key, so repeating it for the same match can give another
// text or none.
std::optional<NewsVO> NewsUtil::getNews() {
    if (!K4RGlobalCookie::currentLeagueData() || !K4RLeagueMatch::instance()) return std::nullopt;
    const std::optional<NewsPick> p = choose(
        gatherFacts(), [](std::string_view key) { return shown(key); }, [] { return CareerRandom::value(); });
    if (!p) return std::nullopt;
    std::string text = getNewsStr(p->key, p->team, p->enemy, p->cupID, p->order);
    // Upper case is applied after the placeholders are filled, so team and player names are raised
    // as well.
    if (p->isChampion) text = CareerTexts::toUpper(std::move(text));
    return NewsVO(std::move(text), p->isChampion);
}
