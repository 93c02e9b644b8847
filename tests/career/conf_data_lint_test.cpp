// Checks the shipped configuration against every invariant the season model relies on, and that every
// id and league index the game's rules name is in the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/config/ConfProxies.h"
#include "career/config/ConfReader.h"
#include "career/config/XMLParser.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

// Reads the tables through their shared instances and gathers the errors logged meanwhile, so that
// a test can report them line by line.
class ConfDataLint : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(text);
        });
    }
    // The listener captures this and must be removed before the fixture goes away.
    void TearDown() override { engine::Log::setListener(old_); }

    const K4RTeamsConfigProxy& teams() { return K4RTeamsConfigProxy::instance(); }
    const K4RLeagueConfProxy& leagues() { return K4RLeagueConfProxy::instance(); }
    const K4RCupConfProxy& cups() { return K4RCupConfProxy::instance(); }
    K4RNationConfProxy& nations() { return K4RNationConfProxy::instance(); }

    std::vector<std::string> errors_;

private:
    engine::Log::Listener old_;
};

TEST_F(ConfDataLint, EveryTableLoadsWithoutAnError) {
    EXPECT_FALSE(teams().getTeamList().empty());
    EXPECT_FALSE(nations().getNationList().empty());
    EXPECT_FALSE(leagues().getLeagueVOList().empty());
    EXPECT_FALSE(cups().cupList().empty());
    EXPECT_FALSE(ItemConfProxy::instance().itemList().empty());
    EXPECT_FALSE(TalentsConfProxy::instance().talentsList().empty());
    EXPECT_FALSE(CoinConfProxy::instance().coinList().empty());
    EXPECT_FALSE(GemConfProxy::instance().gemList().empty());
    EXPECT_FALSE(leagues().checkIsAnyError());
    // Each logged error becomes a failure of its own, so one run lists all the faulty rows that
    // were reported.
    for (const std::string& line : errors_)
        ADD_FAILURE() << line;
}

template <class List, class Id>
void expectUnique(const List& list, Id id, const char* table) {
    // The set takes its element type from what id returns. decltype does not evaluate its operand,
    // so list.front() is not called and an empty list does no harm.
    std::set<decltype(id(*list.front()))> seen;
    for (const auto& row : list)
        EXPECT_TRUE(seen.insert(id(*row)).second) << table << " repeats " << id(*row);
}

TEST_F(ConfDataLint, IdsAreUnique) {
    expectUnique(
        teams().getTeamList(), [](const K4RTeamVO& t) { return t.teamID; }, "teams");
    expectUnique(
        nations().getNationList(), [](const K4RNationVO& n) { return n.id; }, "nations");
    expectUnique(
        leagues().getLeagueVOList(), [](const LeagueVO& l) { return l.index; }, "leagues");
    expectUnique(
        cups().cupList(), [](const K4RCupVO& c) { return c.cupID; }, "cups");
    expectUnique(
        ItemConfProxy::instance().itemList(), [](const ItemVO& i) { return i.id; }, "items");
    expectUnique(
        TalentsConfProxy::instance().talentsList(), [](const TalentVO& t) { return t.id; }, "talents");
    std::set<int> coins, gems;
    // Coin and gem packs have separate id ranges but share this set: a product id sold as both
    // would make a purchase ambiguous.
    std::set<std::string> products;
    for (const CoinVO& c : CoinConfProxy::instance().coinList()) {
        EXPECT_TRUE(coins.insert(c.id).second) << "coin pack " << c.id;
        EXPECT_TRUE(products.insert(c.productID).second && !c.productID.empty()) << c.productID;
        EXPECT_GT(c.coins, 0);
    }
    for (const GemVO& g : GemConfProxy::instance().gemList()) {
        EXPECT_TRUE(gems.insert(g.id).second) << "gem pack " << g.id;
        EXPECT_TRUE(products.insert(g.productID).second && !g.productID.empty()) << g.productID;
        EXPECT_GE(g.realGems, g.gems);
    }
}

// A national team and its nation share one number, so code may use either id for the other.
// Comparing both sets also finds a nation without a team and a team without a nation.
TEST_F(ConfDataLint, NationIdsAreTheNationalTeamIds) {
    std::set<int> nationIDs, nationalIDs;
    for (const K4RNationVO* n : nations().getNationList())
        nationIDs.insert(n->id);
    for (const K4RTeamVO* t : teams().nationalTeamList()) {
        nationalIDs.insert(t->teamID);
        EXPECT_EQ(t->nationID, t->teamID);
        EXPECT_EQ(t->orgLeagueIndex, "");
    }
    EXPECT_EQ(nationIDs, nationalIDs);
    EXPECT_GE(nationalIDs.size(), 12u);
    for (const K4RTeamVO* t : teams().getTeamList()) {
        SCOPED_TRACE(t->teamID);
        EXPECT_TRUE(nationIDs.count(t->nationID)) << "no nation " << t->nationID;
        EXPECT_GE(t->kit, 1);
        EXPECT_GE(t->awayKit, 1);
        // Home and away kit must differ, or a team would have nothing to change into.
        EXPECT_NE(t->kit, t->awayKit);
        EXPECT_GE(t->star, 0);
        EXPECT_LE(t->star, 10);
        EXPECT_FALSE(t->nickName.empty());
    }
}

// Walks the links between leagues in both directions. An end of a ladder names itself as its
// neighbour, so both lookups must succeed for every league.
TEST_F(ConfDataLint, LeaguesFormLaddersWithAgreeingPromotionAndRelegation) {
    for (const LeagueVO* league : leagues().getLeagueVOList()) {
        const LeagueVO& l = *league;
        SCOPED_TRACE(l.index);
        const std::vector<std::string_view> parts = splitConf(l.index, '_');
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_NE(nations().getNationByID(l.nationID), nullptr);
        const auto* group = teams().getInitTeamsInLeague(l.index);
        ASSERT_TRUE(group);
        EXPECT_EQ(static_cast<int>(group->size()), l.teamNum);
        EXPECT_GE(l.teamNum, 10);
        // At least one club has to stay: with 3 up and 3 down, a league needs 7 clubs or more.
        EXPECT_LT(l.upTeamNum + l.downTeamNum, l.teamNum);
        const LeagueVO* up = leagues().getLeagueVOByIndex(l.upLeagueIndex);
        const LeagueVO* down = leagues().getLeagueVOByIndex(l.downLeagueIndex);
        ASSERT_TRUE(up && down);
        EXPECT_EQ(up->nationID, l.nationID);
        EXPECT_EQ(down->nationID, l.nationID);
        // Compares addresses, which works because the lookup returns the row held in the list and
        // not a copy.
        if (up != &l) {
            EXPECT_EQ(up->downLeagueIndex, l.index);
            EXPECT_EQ(up->difficulty, l.difficulty + 1);
            // The clubs coming down must equal the clubs going up; a league that sent up 3 and
            // received 2 would lose one every season.
            EXPECT_EQ(up->downTeamNum, l.upTeamNum);
        } else {
            EXPECT_EQ(l.upTeamNum, 0);
        }
        if (down != &l) {
            EXPECT_EQ(down->upLeagueIndex, l.index);
            EXPECT_EQ(down->upTeamNum, l.downTeamNum);
        } else {
            EXPECT_EQ(l.downTeamNum, 0);  // the first-club offer looks for the league without relegation
        }
    }
    for (const K4RTeamVO* club : teams().leagueTeamList()) {
        EXPECT_NE(leagues().getLeagueVOByIndex(club->orgLeagueIndex), nullptr) << club->teamID;
    }
}

TEST_F(ConfDataLint, AtLeastTwoNationsHaveThreePlayableLeagues) {
    int playable = 0;
    int entryLeagues = 0;
    for (const LeagueVO* top : leagues().getLeagueVOList()) {
        // A league is an entry point if it has the lowest difficulty or stands alone, with its own
        // index as both neighbours.
        if (top->difficulty == 1 || top->upLeagueIndex == top->downLeagueIndex) ++entryLeagues;
        // Only the top of a ladder is examined further, so a nation's three leagues count once and
        // not once per league.
        if (top->difficulty != 3 || top->upLeagueIndex != top->index) continue;
        const LeagueVO* second = leagues().getLeagueVOByIndex(top->downLeagueIndex);
        // A top league without a lower one names itself, so second may be the top league again;
        // the difficulty checks below reject that.
        const LeagueVO* third = second ? leagues().getLeagueVOByIndex(second->downLeagueIndex) : nullptr;
        if (second && third && second->difficulty == 2 && third->difficulty == 1 &&
            third->downLeagueIndex == third->index) {
            ++playable;
        }
    }
    EXPECT_GE(playable, 2);
    EXPECT_GE(entryLeagues, 3);  // the first-club offer's fallback draws one club from each of three
}

TEST_F(ConfDataLint, EncountersCoverEveryLeagueSize) {
    // Leagues of the same size share one encounter file, so the files are checked once per size.
    std::map<int, int> meetingsBySize;
    for (const LeagueVO* l : leagues().getLeagueVOList())
        meetingsBySize[l->teamNum] = l->againstNum;
    for (const LeagueVO* l : leagues().getLeagueVOList()) {
        const int n = l->teamNum;
        const int fileRounds = n % 2 == 0 ? n - 1 : n;
        // For example, 14 clubs have 13 rounds in the file, and with two meetings the league must
        // state 26.
        if (n % 2 == 0) {
            EXPECT_EQ(fileRounds * l->againstNum, l->totalRounds) << l->index;
        }
    }
    for (auto [n, meetings] : meetingsBySize) {
        SCOPED_TRACE("encounters_" + std::to_string(n));
        std::optional<std::string> text =
            engine::Assets::loadText("conf/league/encounters_" + std::to_string(n));
        ASSERT_TRUE(text);
        std::unique_ptr<XMLNode> root = XMLParser().Parse(*text);
        const XMLNodeList* rounds = root->GetNodeList("Rounds>0>R");
        ASSERT_TRUE(rounds);
        // The file holds a single meeting of all clubs: 13 rounds for 14 clubs, and also 13 for
        // 13, where one club rests in each round.
        ASSERT_EQ(static_cast<int>(rounds->size()), n % 2 == 0 ? n - 1 : n);
        std::set<std::pair<int, int>> pairs;
        for (std::size_t r = 0; r < rounds->size(); ++r) {
            std::set<int> playing;
            // Integer division covers the bye: 13 clubs give 6 pairs a round and one club without
            // a match.
            for (int k = 1; k <= n / 2; ++k) {
                const std::string* pair = (*rounds)[r].GetValue("t" + std::to_string(k) + ">0>_text");
                ASSERT_TRUE(pair) << "round " << r + 1 << " t" << k;
                std::vector<std::string_view> sides = splitConf(*pair, '#');
                int home = 0, away = 0;
                // A pair is written as "home#away" with places counted from 1, not with team ids.
                ASSERT_TRUE(sides.size() == 2 && parseConfInt(sides[0], home) && parseConfInt(sides[1], away))
                    << *pair;
                EXPECT_TRUE(home >= 1 && home <= n && away >= 1 && away <= n && home != away) << *pair;
                EXPECT_TRUE(playing.insert(home).second && playing.insert(away).second) << "round " << r + 1;
                // Stored with the smaller number first, so 3#7 and 7#3 count as the same pairing
                // and a repeat with swapped sides is found.
                EXPECT_TRUE(pairs.insert({std::min(home, away), std::max(home, away)}).second) << *pair;
            }
            // One pair beyond the expected number must be missing, or the round would hold more
            // matches than are played.
            EXPECT_EQ((*rounds)[r].GetValue("t" + std::to_string(n / 2 + 1) + ">0>_text"), nullptr);
        }
        // With 13 clubs there are 13 * 12 / 2 = 78 pairings, exactly the 13 rounds of 6 matches.
        EXPECT_EQ(static_cast<int>(pairs.size()), n * (n - 1) / 2);  // everyone meets everyone once
    }
}

// Clubs that the cup's entries admit from the initial leagues, by their ability order, with both
// limits included. An unknown league adds nothing here; the test that calls this reports it
// separately.
std::vector<const K4RTeamVO*> clubCupCandidates(const K4RCupVO& cup) {
    std::vector<const K4RTeamVO*> candidates;
    for (const CupTeamInfoVO& entry : cup.teams) {
        const auto* group = K4RTeamsConfigProxy::instance().getInitTeamsInLeague(entry.leagueDex);
        if (!group) continue;
        for (const K4RTeamVO* t : *group) {
            if (t->abilityOrder >= entry.minOrder && t->abilityOrder <= entry.maxOrder)
                candidates.push_back(t);
        }
    }
    return candidates;
}

TEST_F(ConfDataLint, CupsCanBeDrawnAndScheduled) {
    for (const K4RCupVO* cup : cups().cupList()) {
        const K4RCupVO& c = *cup;
        SCOPED_TRACE(c.cupID);
        EXPECT_TRUE(c.maxTeams == 16 || c.maxTeams == 32);
        // Two-legged ties are allowed only with 32 teams and no match for third place.
        EXPECT_FALSE(c.homeAwayRound && (c.maxTeams != 32 || c.have3rdMatch));
        // One league round is listed for each cup round. They must rise strictly, as in 4, 8, 12,
        // because two cup rounds on the same league round would leave the calendar without a clear
        // order.
        EXPECT_EQ(static_cast<int>(c.roundsArr.size()), c.totalRounds());
        EXPECT_TRUE(std::is_sorted(c.roundsArr.begin(), c.roundsArr.end(), std::less_equal<>()) &&
                    std::adjacent_find(c.roundsArr.begin(), c.roundsArr.end()) == c.roundsArr.end());
        EXPECT_GE(c.roundsArr.front(), 1);
        EXPECT_GE(c.intervalYear, 1);
        std::size_t candidates = 0;
        if (c.isNationalMatch) {
            for (const K4RTeamVO* t : teams().nationalTeamList()) {
                const K4RNationVO* n = nations().getNationByID(t->nationID);
                // Zone 0 is open to all nations; any other zone admits only its own.
                if (c.zone == 0 || (n && n->zone == c.zone)) ++candidates;
            }
        } else {
            int places = 0;
            for (const CupTeamInfoVO& entry : c.teams) {
                const LeagueVO* l = leagues().getLeagueVOByIndex(entry.leagueDex);
                ASSERT_TRUE(l) << entry.leagueDex;
                EXPECT_GE(entry.minOrder, 1);
                EXPECT_LE(entry.minOrder, entry.maxOrder);
                // A club in a promotion or relegation place enters no cup: every listed place must be
                // reachable.
                EXPECT_GT(entry.minOrder, l->upLeagueIndex == l->index ? 0 : l->upTeamNum) << entry.leagueDex;
                // In a league of 20 with 3 relegated the last usable place is 17; without a lower
                // league it is 20.
                EXPECT_LE(entry.maxOrder, l->teamNum - (l->downLeagueIndex == l->index ? 0 : l->downTeamNum));
                // Both ends count, so places 1 to 4 add 4.
                places += entry.maxOrder - entry.minOrder + 1;
            }
            EXPECT_GE(places, c.maxTeams);
            candidates = clubCupCandidates(c).size();
        }
        // The draw takes a group of four and then needs six more below the player's own team.
        EXPECT_GE(candidates, 11u);
    }
}

// The event ladder's opponent of a position: ability from need - 10 to need (see K4REventsManager).
bool eventBandHasOpponent(const K4RTeamVO& side, int dex, const K4RTeamsConfigProxy::TeamList& pool) {
    // Repeats the ladder's formula, so a change to it there has to be made here as well.
    const float a = side.ability;
    const float base = std::max(55.0f, a - 35);
    // For ability 80 the base is 55. Position 0 needs 55 + 45 / 5 = 64, a band of 54 to 64;
    // position 4 would need 100 but is held to 80 + 15 = 95, a band of 85 to 95.
    const float need = std::min(base + (100 - base) * static_cast<float>(dex + 1) / 5, a + 15);
    // The side itself is left out by address, so it must come from the same list as the pool.
    return std::any_of(pool.begin(), pool.end(), [&](const K4RTeamVO* t) {
        return t != &side && t->ability >= need - 10 && t->ability <= need;
    });
}

TEST_F(ConfDataLint, EveryEventPositionFindsAnOpponentAndChallengesHaveStrongTeams) {
    for (const K4RTeamVO* club : teams().leagueTeamList()) {
        for (int dex = 0; dex < 5; ++dex) {
            EXPECT_TRUE(eventBandHasOpponent(*club, dex, teams().leagueTeamList()))
                << club->teamID << " " << dex;
        }
    }
    for (const K4RTeamVO* national : teams().nationalTeamList()) {
        for (int dex = 3; dex < 5; ++dex) {  // only the last two positions may be played by the national team
            EXPECT_TRUE(eventBandHasOpponent(*national, dex, teams().nationalTeamList())) << national->teamID;
        }
    }
    auto strong = [](const K4RTeamsConfigProxy::TeamList& list) {
        return std::count_if(list.begin(), list.end(), [](const K4RTeamVO* t) { return t->ability >= 85; });
    };
    // With two strong teams one remains even if the player's own is the other.
    EXPECT_GE(strong(teams().leagueTeamList()), 2);  // free-kick challenges: one besides the player's own
    EXPECT_GE(strong(teams().nationalTeamList()), 2);
}

TEST_F(ConfDataLint, IdsAndIndexesNamedByTheRulesExist) {
    // The ids must run without a gap, because a club number drawn at random is used without a
    // search for the next valid one.
    for (int id = 1; id <= 929; ++id) {  // the season panel signs random clubs 1 to 929
        const K4RTeamVO* club = teams().getTeamVOByID(id);
        ASSERT_TRUE(club && !club->isNationalTeam()) << id;
    }
    // Each id is looked up in both tables, since a nation and its national team go by the same
    // number.
    for (int id : {10000, 10001, 10005, 10008, 10013, 10015, 10037, 10038, 10040, 10046, 10048, 10059}) {
        EXPECT_NE(nations().getNationByID(id), nullptr) << id;
        EXPECT_NE(teams().getTeamVOByID(id), nullptr) << id;
    }
    for (const char* top : {"10015_1", "10000_1", "10008_1", "10005_1", "10013_1"}) {
        const LeagueVO* l = leagues().getLeagueVOByIndex(top);
        ASSERT_TRUE(l) << top;
        // These must be the top level of a three-step ladder, where difficulty 3 is the highest.
        EXPECT_EQ(l->difficulty, 3) << top;
    }
    const K4RCupVO* world = cups().getCupVO(1);
    ASSERT_TRUE(world);
    EXPECT_TRUE(world->isWC());
    // Together with the interval this fixes the years 2022, 2026 and so on, which the calendar
    // tests for the next national tournament count on.
    EXPECT_EQ(world->startYear, 2022);
    EXPECT_EQ(world->intervalYear, 4);
    for (int id : {5, 6, 7}) {
        const K4RCupVO* cup = cups().getCupVO(id);
        ASSERT_TRUE(cup) << id;
        EXPECT_FALSE(cup->isNationalMatch) << id;
    }
    for (int id : {1, 8}) {  // the daily award's replacements in the first season
        const ItemVO* item = ItemConfProxy::instance().getItemVOByID(id);
        ASSERT_TRUE(item) << id;
        // The replacement has to be an ordinary item: one with a special effect, or a retired one,
        // does not fit as a daily award.
        EXPECT_FALSE(item->freeRevive || item->addTransPoint || item->penalty || item->deprecated) << id;
    }
    std::vector<int> talentIDs;
    for (const TalentVO* t : TalentsConfProxy::instance().talentsList())
        talentIDs.push_back(t->id);
    // Compares the whole list, so a missing, additional or reordered talent fails.
    EXPECT_EQ(talentIDs, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
