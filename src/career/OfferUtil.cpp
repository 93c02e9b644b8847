/*
 * Decides when another club, or the player's own, makes a transfer offer, and answers questions
 * about the offers made so far. The offers live in the current career's record: tryGenerate
 * appends to that list and saves it, and the other functions read from it. Whether an offer still
 * stands is not stored but worked out from the number of league matches played, so offers lapse as
 * the season moves on.
 */
#include "career/OfferUtil.h"

#include <algorithm>
#include <functional>

#include "career/CareerRandom.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RStarPointsUtil.h"
#include "career/K4RUtil.h"
#include "career/TalentsUtil.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"

namespace {

// An unknown league gives 0, which matches none of the targets 1 to 3 in tryGenerate, so its clubs
// are passed over.
int difficultyOf(const std::string& leagueIndex) {
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    return league ? league->difficulty : 0;
}

// An offer made after 10 matches with totalRounds 2 stands at 10 and 11 played and has lapsed at
// 12.
bool isValid(const K4ROfferVO& offer, int played) {
    return !offer.rejected && played - offer.round < offer.totalRounds;
}

using ClubTest = std::function<bool(const K4RTeamVO&)>;

std::vector<const K4RTeamVO*> clubsWhere(const ClubTest& test) {
    std::vector<const K4RTeamVO*> clubs;
    for (const K4RTeamVO* club : K4RTeamsConfigProxy::instance().leagueTeamList()) {
        if (test(*club)) clubs.push_back(club);
    }
    return clubs;
}

}  // namespace

std::vector<K4ROfferVO>& OfferUtil::offerList() {
    static std::vector<K4ROfferVO> none;
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) {
        none.clear();
        return none;
    }
    return record->offerList;
}

std::vector<K4ROfferVO> OfferUtil::enableOfferList() {
    std::vector<K4ROfferVO> valid;
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return valid;
    for (const K4ROfferVO& offer : record->offerList) {
        if (isValid(offer, record->playedTotalLeagueMatchs)) valid.push_back(offer);
    }
    return valid;
}

// The pointer leads into the career's own list, so a later offer added to that list can leave it
// dangling.
const K4ROfferVO* OfferUtil::getOfferVO(int teamID) {
    for (const K4ROfferVO& offer : offerList()) {
        if (offer.teamID == teamID) return &offer;
    }
    return nullptr;
}

const K4ROfferVO* OfferUtil::tryGenerate() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return nullptr;
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    const int left = sim.myLeftLeagueRounds();
    const int window = TalentsUtil::isObtained(TalentsID::NEIGOTIATE_EXPERT) ? 11 : 8;
    if (left > window) return nullptr;
    const int played = record->playedTotalLeagueMatchs;
    const bool anyValid = !enableOfferList().empty();
    // While an offer stands, no other comes after the last round or twice at the same match count.
    // Once all are rejected or lapsed, neither limit applies.
    if (anyValid) {
        if (left == 0) return nullptr;
        for (const K4ROfferVO& offer : record->offerList) {
            if (offer.round == played) return nullptr;
        }
    }
    const int stars = K4RStarPointsUtil::starPoints();
    const int target = stars >= K4RStarPointsUtil::P2 ? 3 : stars >= K4RStarPointsUtil::P1 ? 2 : 1;
    // Every club test but the star points.
    auto fits = [&](const K4RTeamVO& club) {
        // Clubs of ability 90 or more wait for P3 star points. getOfferVO also finds rejected and
        // lapsed offers, so a club that has offered once is out.
        return !(club.ability >= 90 && stars < K4RStarPointsUtil::P3) &&
               difficultyOf(club.orgLeagueIndex) == target && club.teamID != record->myClub &&
               !getOfferVO(club.teamID);
    };
    // With 5000 star points this takes clubs that need 4200 or more.
    std::vector<const K4RTeamVO*> candidates =
        clubsWhere([&](const K4RTeamVO& c) { return c.needStarPoints() >= stars - 800 && fits(c); });
    if (candidates.empty()) {
        engine::Log::warning("aaaaaaaa");
        candidates =
            clubsWhere([&](const K4RTeamVO& c) { return c.needStarPoints() <= stars - 3000 && fits(c); });
    }
    // At these moments clubs from the nation of the player's league take precedence; when there
    // are none, the wider choice stays.
    if (left == 8 || played % 3 == 0) {
        const LeagueVO* mine = K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex);
        std::vector<const K4RTeamVO*> home;
        for (const K4RTeamVO* club : candidates) {
            if (mine && club->nationID == mine->nationID) home.push_back(club);
        }
        if (!home.empty()) candidates = home;
    }
    const int place = K4RUtil::getLeagueTeamOrder(record->myClub);
    const int targetPlace = record->contract ? record->contract->teamOrder : 0;
    // A renewal replaces all other candidates. It is certain with 0 or 1 rounds left and has an
    // even chance with 2 to 4. The tests above leave out the player's own club, so it can only
    // enter here.
    if (left <= 4 && (place < 6 || place <= targetPlace) && !getOfferVO(record->myClub)) {
        const K4RTeamVO* own = K4RTeamsConfigProxy::instance().getTeamVOByID(record->myClub);
        if (own && (left < 2 || CareerRandom::value() < 0.5f)) candidates = {own};
    }
    // The last resort once league and cup are over with nothing accepted or standing: the star
    // points a club needs no longer count, but the other tests do.
    if (candidates.empty() && record->acceptedTeamOffer == 0 && !anyValid && sim.isLeagueAndCupEnd())
        candidates = clubsWhere(fits);
    if (candidates.empty()) return nullptr;

    K4ROfferVO offer;
    offer.teamID = candidates[CareerRandom::index(candidates.size())]->teamID;
    offer.isChecked = false;
    // This match count is what isValid measures age from and what the check for a second offer
    // compares.
    offer.round = played;
    offer.totalRounds = CareerRandom::whole(2, 5);
    offer.helpLD = CareerRandom::value() <= 0.15f;
    record->offerList.push_back(offer);
    K4RGlobalCookie::saveCurrentLeague();
    return &record->offerList.back();
}

// An unknown club or league ends up in the default case, as difficulty 1 does.
int OfferUtil::getLiquidatedDamages(int teamID) {
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(teamID);
    switch (club ? difficultyOf(club->orgLeagueIndex) : 0) {
        case 2:
            return 150;
        case 3:
            return 300;
        default:
            return 80;
    }
}

bool OfferUtil::isLastContract() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    return record && record->acceptedTeamOffer == 0 && K4RGlobalSim::instance().isMyLeagueEnd() &&
           enableOfferList().size() < 2;
}
