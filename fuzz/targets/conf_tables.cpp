// The configuration tables with their load checks: the input is every table's asset at once (one text
// can hold a Teams, a Leagues and a Cups element side by side).
#include <array>

#include "FuzzSupport.h"
#include "career/config/ConfProxies.h"
#include "engine/math/Random.h"

namespace fuzz {
namespace {

// Asset paths without their ending: writeFuzzAsset turns "conf/items" into conf/items.xml under
// the temporary root.
constexpr std::array<const char*, 8> kTables = {
    "conf/league/teams", "conf/league/nations", "conf/league/leagues", "conf/league/cups",
    "conf/items",        "conf/talents",        "conf/coins",          "conf/gems"};

void useCups() {
    const K4RCupConfProxy& cups = K4RCupConfProxy::instance();
    for (const K4RCupVO* cup : cups.cupList()) {
        cups.getLeagueToCupRounds(*cup);
        // Goes one past the last round to try the edges: a cup of three rounds is asked about
        // rounds 0 to 4.
        for (int round = 0; round <= cup->totalRounds() + 1; ++round) {
            cups.getLeagueRoundByCupRound(round, *cup);
            cups.getCupRoundByLeagueRound(round, *cup);
            cup->getTeamNumInRound(round);
            cup->isMustWinOrLoseRound(round);
        }
        for (const CupTeamInfoVO& entry : cup->teams)
            cups.getCupsByLeague(entry.leagueDex);
    }
}

}  // namespace

void fuzzConfTables(Bytes bytes) {
    quietLog();
    // A fixed seed for each input, so random draws do not depend on the inputs run before and a
    // failure can be repeated.
    engine::Random::InitState(1);
    for (const char* table : kTables)
        writeFuzzAsset(table, asText(bytes));
    // Reset only once all the files are written, and before the first instance() below, so that
    // the tables are read from this input.
    resetConfProxies();
    const K4RTeamsConfigProxy& teams = K4RTeamsConfigProxy::instance();
    const K4RLeagueConfProxy& leagues = K4RLeagueConfProxy::instance();
    leagues.checkIsAnyError();
    for (const K4RTeamVO* team : teams.getTeamList()) {
        team->needStarPoints();
        team->getRandomAbility();
        teams.getInitTeamsInLeague(team->orgLeagueIndex);
    }
    useCups();
    K4RNationConfProxy::instance().getNationList();
    ItemConfProxy::instance().itemList();
    TalentsConfProxy::instance().talentsList();
    CoinConfProxy::instance().coinList();
    GemConfProxy::instance().gemList();
    // Leaves no table of this input to whatever target runs next in the same process.
    resetConfProxies();
}

}  // namespace fuzz
