/*
 * Turns the game mode, the match in progress and the career record into the timings, scales and
 * player counts of a kick. Most getters ask matchDifficulty for a level and pick a value for it
 * from a small table; the keeper's timings and the far-distance ratio also weigh recent results.
 * Nothing is cached here: each call reads the current state, and the getters with a random part
 * may answer differently every time.
 */
#include "levelgen/DifficultyUtil.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RMatchResult.h"
#include "career/K4RStarPointsUtil.h"
#include "career/K4RTrainingManager.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/KickSession.h"
#include "engine/math/Mathf.h"
#include "levelgen/LevelRandom.h"

namespace {

using engine::Mathf;

// Difficulties outside 1 to 3 (a configuration table can hold them) take the last value.
float byDifficulty(int difficulty, float d1, float d2, float d3, float other) {
    switch (difficulty) {
        case 1:
            return d1;
        case 2:
            return d2;
        case 3:
            return d3;
        default:
            return other;
    }
}

// Null when there is no current career, so each user checks it before reading the season or round.
const K4RGlobalStatusVO* career() {
    return K4RGlobalCookie::currentLeagueData();
}

bool inLeagueMode() {
    return KickSession::mode == KickGameMode::LEAGUE;
}

// The current league's difficulty; 3 when the league is not configured.
int leagueDifficulty() {
    const K4RGlobalStatusVO* record = career();
    const LeagueVO* league =
        record ? K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex) : nullptr;
    return league ? league->difficulty : 3;
}

// A league fixture in progress, not a cup one: the player's form counts there.
bool inLeagueFixture() {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    return match && match->againstVO.isLeague() && !match->againstVO.isCup();
}

// How weak the opponent of the match in progress is, 0 (strongest) to 1.
float opponentWeakness(const K4RAgainstVO& fixture) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(fixture.otherTeam());
    // An unknown opponent counts as the strongest, as does one whose league can't be found below.
    if (!team) return 0;
    // Ability 63 gives 1 - 0.7 = 0.3. The clamp limits the result to between 0 (ability 90 and up)
    // and 0.6 (36 and below).
    if (team->isNationalTeam() || fixture.isCup()) return 1 - Mathf::Clamp(team->ability / 90.0f, 0.4f, 1.0f);
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(team->orgLeagueIndex);
    if (!league || league->teamNum <= 0) return 0;
    // Ranked within the team's own league: first of 20 gives 0, the last 19 / 20 = 0.95.
    return static_cast<float>(team->abilityOrder - 1) / static_cast<float>(league->teamNum);
}

// Counts records from the newest end back to the first one that breaks the run, which is not
// counted itself. No career or no records gives 0.
template <class Broken>
int runFromEnd(Broken breaks) {
    const K4RGlobalStatusVO* record = career();
    if (!record) return 0;
    int run = 0;
    for (auto it = record->roundRecords.rbegin(); it != record->roundRecords.rend() && !breaks(*it); ++it)
        ++run;
    return run;
}

}  // namespace

int DifficultyUtil::matchDifficulty() {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    switch (KickSession::mode) {
        case KickGameMode::EVENTS:
            if (match && match->againstVO.eventMatchVO) {
                const int level = match->againstVO.eventMatchVO->level;
                // Event levels 1 and 2 give difficulty 1, level 3 gives 2, and 4 and up give 3.
                return level < 3 ? 1 : (level == 3 ? 2 : 3);
            }
            return leagueDifficulty();
        case KickGameMode::LEAGUE:
            // Cup ties take the top difficulty, whatever the league's own.
            if (match && match->againstVO.isCup()) return 3;
            return leagueDifficulty();
        case KickGameMode::FREE_KICK:
            // Passed on as configured, without limiting it to 1 to 3; the getters' fallback values
            // cover the rest.
            if (match && match->againstVO.freeKickVO) return match->againstVO.freeKickVO->difficulty;
            return leagueDifficulty();
        case KickGameMode::TRAINING: {
            const int group = K4RTrainingManager::groupDex();
            // Group 0 is difficulty 1, groups 1 and 2 are 2, and later groups are 3.
            return group <= 0 ? 1 : (group <= 2 ? 2 : 3);
        }
        default:
            return 1;
    }
}

bool DifficultyUtil::isForBeginer() {
    const K4RGlobalStatusVO* record = career();
    // Covers the first season up to round 5, in league mode only.
    return inLeagueMode() && record && record->season <= 0 && record->round < 6;
}

bool DifficultyUtil::isFirstNMatchs(int n) {
    const K4RGlobalStatusVO* record = career();
    // The limit is inclusive, so n = 5 covers the same rounds as isForBeginer.
    return inLeagueMode() && record && record->season <= 0 && record->round <= n;
}

int DifficultyUtil::getWinInRow() {
    // A draw ends a winning run just as a loss does.
    return runFromEnd([](const K4RRoundsVO& r) { return r.result != K4RMatchResult::WIN; });
}

int DifficultyUtil::getLoseOrDrawInRow() {
    // Only a win ends this run, so a win followed by a loss and a draw gives 2. At least one of
    // the two runs is therefore 0.
    return runFromEnd([](const K4RRoundsVO& r) { return r.result == K4RMatchResult::WIN; });
}

float DifficultyUtil::farDisRatio() {
    // Two or more league matches without a win drop the ratio to 0, before difficulty is looked
    // at.
    if (inLeagueFixture() && getLoseOrDrawInRow() > 1) return 0;
    const int difficulty = matchDifficulty();
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (inLeagueMode() && match) {
        // In a league-mode match only odd counts of used chances (1, 3, 5) get the larger ratios
        // below.
        if (match->usedChances() % 2 == 0) return 0;
        if (difficulty >= 1 && difficulty <= 3) return byDifficulty(difficulty, 0.3f, 0.4f, 0.5f, 0);
    }
    return byDifficulty(difficulty, 0.15f, 0.28f, 0.35f, 0);
}

float DifficultyUtil::getKeeperReactTime() {
    float r = randomBetween(0, 0.08f);
    // Poor form replaces the random extra with its upper limit: at difficulty 2 the time is then
    // 0.12 + 0.08 = 0.2, where it otherwise starts from 0.12.
    if (inLeagueFixture() && getLoseOrDrawInRow() >= 2) r = 0.08f;
    const int difficulty = matchDifficulty();
    if (difficulty < 1 || difficulty > 3) return 0.2f;
    return byDifficulty(difficulty, 0.15f, 0.12f, 0.07f, 0) + r;
}

float DifficultyUtil::getKeeperFlyPrepareTime() {
    const K4RGlobalStatusVO* record = career();
    if (inLeagueMode() && record && record->season <= 0) {
        if (record->round < 4) return 0.32f;
        // The first season eases from 0.32 to 0.28: round 4 gives about 0.307 and round 8 gives
        // 0.28. Later rounds go on to the general rule.
        if (record->round <= 8)
            return Mathf::Lerp(0.32f, 0.28f, static_cast<float>(record->round - 2) / 6.0f);
    }
    const int difficulty = matchDifficulty();
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    // Outside a league-mode match there is no opponent or form to weigh, so the difficulty alone
    // decides.
    if (!inLeagueMode() || !match) return byDifficulty(difficulty, 0.28f, 0.22f, 0.16f, 0.28f);

    const float b = opponentWeakness(match->againstVO);
    // Stays in use when the difficulty is outside 1 to 3, as none of the tests below then applies.
    float c = 0.2f;
    if (difficulty == 1) c = Mathf::Lerp(0.2f, 0.28f, b);
    if (difficulty == 2) c = Mathf::Lerp(0.17f, 0.26f, b);
    if (difficulty == 3) c = Mathf::Lerp(0.1f, 0.25f, b);
    // At difficulty 1 a weakness of 0.5 gives 0.24; the random part could raise that to 0.32, but
    // it stops at 0.28.
    c = std::min(c + randomBetween(0, 0.08f), 0.28f);
    // Cup ties end here: results in a row count only in league fixtures.
    if (!inLeagueFixture()) return c;
    return applyFlyPrepareForm(c, getLoseOrDrawInRow(), getWinInRow(), record ? record->season : 0);
}

float DifficultyUtil::applyFlyPrepareForm(float prepared, int loseOrDrawInRow, int winInRow, int season) {
    float c = prepared;
    if (loseOrDrawInRow >= 2) {
        // Two matches without a win add 0.13, so 0.1 becomes 0.23; three add 0.26, and the sum is
        // held at 0.25.
        c += static_cast<float>(loseOrDrawInRow - 1) * 0.13f;
        if (c > 0.25f) c = 0.25f;
    }
    // Three wins take off 0.05 and each further one 0.05 more, but at least half remains: 0.2
    // after five wins would fall to 0.05 and stops at 0.1. The first season is spared.
    if (winInRow >= 3 && season >= 1) c = std::max(c - static_cast<float>(winInRow - 2) * 0.05f, c / 2);
    return c;
}

float DifficultyUtil::getReduceStarPointsRatio() {
    return reduceStarPointsRatioForLevel(K4RStarPointsUtil::level());
}

float DifficultyUtil::reduceStarPointsRatioForLevel(int starLevel) {
    switch (starLevel) {
        case 0:
            return 3;
        case 2:
            return 0.3f;
        case 3:
            return 0.2f;
        // Level 1 has no case of its own and takes this value.
        default:
            return 1;
    }
}

float DifficultyUtil::getEnemeyCanTacleBallReactTime() {
    return byDifficulty(matchDifficulty(), 0.35f, 0.25f, 0.15f, 0);
}

float DifficultyUtil::getTacleBallTimeInDefendShoot() {
    return byDifficulty(matchDifficulty(), 0.33f, 0.28f, 0.155f, 0.15f);
}

float DifficultyUtil::getEnemeyMaxSpdScale() {
    return byDifficulty(matchDifficulty(), 0.9f, 0.95f, 1.05f, 1);
}

float DifficultyUtil::getEnemeyChaseBallDisScale() {
    return byDifficulty(matchDifficulty(), 0.8f, 1.2f, 1.8f, 1);
}

float DifficultyUtil::getEnemeyReactTime() {
    return byDifficulty(matchDifficulty(), 0.65f, 0.45f, 0.25f, 0.5f);
}

float DifficultyUtil::getEnemeyHandleBallMissRatio(float /*ballSpd*/) {
    // Reads the pass difficulty instead of the match difficulty, and the ball's speed plays no
    // part. Only difficulty 1 leaves a chance of a miss.
    return byDifficulty(getPassDifficulty(), 0.3f, 0, 0, 0);
}

float DifficultyUtil::getKeeperMaxSpdScale() {
    return byDifficulty(matchDifficulty(), 0.9f, 0.95f, 1.05f, 1);
}

float DifficultyUtil::getKeeperMaxRotSpdScale() {
    return byDifficulty(matchDifficulty(), 1, 1.2f, 1.35f, 1);
}

float DifficultyUtil::getKeeperUrgentSaveReactTime() {
    return byDifficulty(matchDifficulty(), 0.1f, 0.05f, 0.03f, 0);
}

// Drawn anew on each call. The ranges of neighbouring difficulties overlap, so 0.25 can come up at
// both 1 and 2.
float DifficultyUtil::getKeeperFreeKickReactTime() {
    switch (matchDifficulty()) {
        case 1:
            return randomBetween(0.2f, 0.4f);
        case 2:
            return randomBetween(0.12f, 0.3f);
        case 3:
            return randomBetween(0.05f, 0.17f);
        default:
            return 0.175f;
    }
}

float DifficultyUtil::getKeeperReactDis() {
    // The distance is the same for all three regular difficulties; only the fallback differs.
    return byDifficulty(matchDifficulty(), 13, 13, 13, 12);
}

float DifficultyUtil::keeperHoldBallSpd() {
    return byDifficulty(matchDifficulty(), 15, 16.5f, 19, 0);
}

int DifficultyUtil::getShootDefenderNum() {
    // A beginner gets a fixed 3, the low end of the random range.
    return isForBeginer() ? 3 : randomWhole(3, 5);
}

int DifficultyUtil::getPassDefenderNum() {
    const int difficulty = matchDifficulty();
    return difficulty >= 1 && difficulty <= 3 ? randomWhole(3, 4) : 3;
}

int DifficultyUtil::getPassFriendNum() {
    const int difficulty = matchDifficulty();
    // Difficulty 1 gets a steady 2 team-mates, while 2 and 3 draw the number and may leave just
    // one.
    return difficulty == 2 || difficulty == 3 ? randomWhole(1, 2) : 2;
}

int DifficultyUtil::getCornorEnemeyNum() {
    // Tested before the difficulty, since a new career's league would otherwise give 4 at any
    // regular difficulty.
    if (isForBeginer()) return 2;
    const int difficulty = matchDifficulty();
    return difficulty >= 1 && difficulty <= 3 ? 4 : 3;
}

int DifficultyUtil::getSideLineEnemeyNum() {
    // Difficulty plays no part, and outside league mode the number is 4, because isForBeginer is
    // false there.
    return isForBeginer() ? 2 : 4;
}
