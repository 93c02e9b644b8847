/*
 * Turns a league's pattern of table places into fixtures between real team ids. The first request
 * for a league reads the pattern for its size, expands it to all meetings and caches it under the
 * league index. Each fixture query then maps the places onto the current career's table, so the
 * cache stays valid when the career or its table changes. The single-team queries search the list
 * built for the whole round. References handed out by rounds point into the cache and end with
 * reset.
 */
#include "career/K4RLeagueAgainst.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/config/ConfReader.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/XMLParser.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

std::optional<AgainstConfVO> readPair(const std::string& text) {
    const std::vector<std::string_view> sides = splitConf(text, '#');
    AgainstConfVO pair;
    // A pair is exactly two integers around one '#': "3#7" gives places 3 and 7, while "3" or
    // "3#7#1" gives nothing.
    if (sides.size() != 2 || !parseConfInt(sides[0], pair.team1Index) ||
        !parseConfInt(sides[1], pair.team2Index))
        return std::nullopt;
    return pair;
}

K4RLeagueAgainst::Rounds readPattern(const std::string& asset, int n) {
    K4RLeagueAgainst::Rounds rounds;
    std::optional<std::string> text = engine::Assets::loadText(asset);
    if (!text) {
        engine::Log::error("cant find " + asset);
        return rounds;
    }
    std::unique_ptr<XMLNode> root = XMLParser().Parse(*text);
    const XMLNodeList* rows = root ? root->GetNodeList("Rounds>0>R") : nullptr;
    // With fewer than two clubs there is nobody to pair, so the result stays empty, as it does for
    // a missing file or missing rows.
    if (!rows || n <= 1) return rounds;
    for (std::size_t r = 0; r < rows->size(); ++r) {
        // The round is added before its pairs are read, so even a round whose pairs all fail keeps
        // its place and later rounds keep their numbers.
        std::vector<AgainstConfVO>& round = rounds.emplace_back();
        // Integer division drops the club that sits out: n = 5 reads t1 and t2 only.
        for (int k = 1; k <= n / 2; ++k) {
            const std::string* value = (*rows)[r].GetValue("t" + std::to_string(k) + ">0>_text");
            std::optional<AgainstConfVO> pair = value ? readPair(*value) : std::nullopt;
            if (!pair) {
                engine::Log::error(asset + " round " + std::to_string(r + 1) + " has no pair t" +
                                   std::to_string(k));
                // Only the bad pair is dropped; the rest of the round is still used.
                continue;
            }
            round.push_back(*pair);
        }
    }
    return rounds;
}

// Every further meeting replays one round robin, home and away swapped on even meetings: n - 1 rounds of
// n clubs, or n rounds when n is odd (one club sits out each), so that every club meets every other.
void repeat(K4RLeagueAgainst::Rounds& rounds, int n, int meetings) {
    const int roundRobin = n % 2 == 0 ? n - 1 : n;
    // Taken once before the loop because rounds grows inside it. The minimum keeps a short pattern
    // within bounds and stops a long one from replaying more than one round robin.
    const std::size_t base = std::min(rounds.size(), static_cast<std::size_t>(std::max(0, roundRobin)));
    for (int k = 2; k <= meetings; ++k) {
        for (std::size_t r = 0; r < base; ++r) {
            // Works on a copy so the first meeting keeps its sides. With n = 4 and two meetings,
            // rounds 1 to 3 come back as rounds 4 to 6, and a pair 1-2 becomes 2-1.
            std::vector<AgainstConfVO> copy = rounds[r];
            if (k % 2 == 0) {
                for (AgainstConfVO& pair : copy)
                    std::swap(pair.team1Index, pair.team2Index);
            }
            rounds.push_back(std::move(copy));
        }
    }
}

int teamAt(const K4RGlobalStatusVO& record, int place) {
    // Places count from 1, so place 1 reads row 0. The 0 returned for a place outside the table
    // means no team, and getEncounterList tests for it.
    if (place < 1 || place > static_cast<int>(record.leagueTeamsStatus.size())) return 0;
    return record.leagueTeamsStatus[static_cast<std::size_t>(place - 1)].teamID;
}

}  // namespace

std::map<std::string, K4RLeagueAgainst::Rounds, std::less<>>& K4RLeagueAgainst::cache() {
    static std::map<std::string, Rounds, std::less<>> patterns;
    return patterns;
}

void K4RLeagueAgainst::reset() {
    cache().clear();
}

void K4RLeagueAgainst::initEncounterConf(std::string_view leagueIndex) {
    if (cache().count(leagueIndex)) return;
    // The entry is made before anything can fail. A league that cannot be loaded thus keeps an
    // empty pattern, is not tried again until reset, and lets rounds rely on finding its key.
    Rounds& rounds = cache()[std::string(leagueIndex)];
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    if (!league) {
        engine::Log::error("no league " + std::string(leagueIndex) + " for its fixtures");
        return;
    }
    const int n = league->teamNum;
    rounds = readPattern("conf/league/encounters_" + std::to_string(n), n);
    repeat(rounds, n, league->againstNum);
}

const K4RLeagueAgainst::Rounds& K4RLeagueAgainst::rounds(std::string_view leagueIndex) {
    initEncounterConf(leagueIndex);
    return cache().find(leagueIndex)->second;
}

std::vector<K4RAgainstVO> K4RLeagueAgainst::getEncounterList(int round, std::string_view leagueIndex) {
    std::vector<K4RAgainstVO> fixtures;
    const Rounds& pattern = rounds(leagueIndex);
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record || round < 1 || round > static_cast<int>(pattern.size())) return fixtures;
    for (const AgainstConfVO& pair : pattern[static_cast<std::size_t>(round - 1)]) {
        K4RAgainstVO fixture;
        fixture.team1 = teamAt(*record, pair.team1Index);
        fixture.team2 = teamAt(*record, pair.team2Index);
        fixture.leagueIndex = std::string(leagueIndex);
        // A table shorter than the pattern (never after a season change) leaves that pairing out.
        if (fixture.team1 != 0 && fixture.team2 != 0) fixtures.push_back(std::move(fixture));
    }
    return fixtures;
}

std::optional<K4RAgainstVO> K4RLeagueAgainst::getAgainstVO(int team, int round,
                                                           std::string_view leagueIndex) {
    for (K4RAgainstVO& fixture : getEncounterList(round, leagueIndex)) {
        // The fixture can be moved out because the list is a temporary that belongs to this loop
        // alone.
        if (fixture.team1 == team || fixture.team2 == team) return std::move(fixture);
    }
    return std::nullopt;
}

int K4RLeagueAgainst::getOpponentTeam(int team, int round, std::string_view leagueIndex) {
    std::optional<K4RAgainstVO> fixture = getAgainstVO(team, round, leagueIndex);
    if (!fixture) return 0;
    // getAgainstVO only returns fixtures that contain the team, so if it is not team1 it must be
    // team2.
    return fixture->team1 == team ? fixture->team2 : fixture->team1;
}
