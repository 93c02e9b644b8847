/*
 * Exercises the career configuration tables, from XML text to the values the game asks for. The
 * fixture tests write small assets first and then call a proxy's instance(), so a table has to be
 * in place before its proxy is first used, and reset() comes before a second version of it. Row
 * objects are then looked up by id or league index, and their derived values are compared with
 * numbers worked out by hand. Problems in the data gather in errors_, which the tests search
 * through logged() or expect to be empty. The plain tests build value objects directly and need no
 * assets.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestAssets.h"
#include "career/K4RAgainstVO.h"
#include "career/K4RGlobalCookie.h"
#include "career/config/CoinVO.h"
#include "career/config/ConfReader.h"
#include "career/config/GemVO.h"
#include "career/config/ItemVO.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/TalentVO.h"
#include "engine/math/Random.h"
#include "services/LM.h"

namespace {

using ConfTables = TestAssets;

// Three rows cover the column rules. Kit 35 is capped to 30, the second row has no away kit and
// gets 1, and its absent Chinese name becomes empty text. Row 10012 counts as a national team, so
// it carries nation 12, keeps no league index and goes to the national list instead of the league
// list. Looking up the unknown id 99 gives null and, unlike an unknown league group, logs nothing.
TEST_F(ConfTables, TeamRowsReadTheirColumnsWithCapsAndDefaults) {
    write("conf/league/teams",
          "<Teams>" + teamRow(1, 70, "3_1", 35, 7) +
              "<Team><id>2</id><nick>Two</nick><star>3</star><ability>60</ability><kit>4</kit>"
              "<leagueIndex>3_1</leagueIndex></Team>" +
              teamRow(10012, 80, "12") + "</Teams>");
    const auto& teams = K4RTeamsConfigProxy::instance();
    const K4RTeamVO* club = teams.getTeamVOByID(1);
    ASSERT_TRUE(club);
    EXPECT_EQ(club->kit, 30);
    EXPECT_EQ(club->awayKit, 7);
    EXPECT_EQ(club->nationID, 3);
    EXPECT_EQ(club->orgLeagueIndex, "3_1");
    EXPECT_EQ(club->nickName, "N1");
    EXPECT_EQ(club->name, "N1");
    EXPECT_EQ(club->chineseName, "T1");
    EXPECT_EQ(club->kitIcon(), "kits/30");
    EXPECT_EQ(teams.getTeamVOByID(2)->awayKit, 1);
    EXPECT_EQ(teams.getTeamVOByID(2)->chineseName, "");
    const K4RTeamVO* national = teams.getTeamVOByID(10012);
    EXPECT_EQ(national->nationID, 12);
    EXPECT_EQ(national->orgLeagueIndex, "");
    EXPECT_TRUE(national->isNationalTeam());
    EXPECT_EQ(teams.leagueTeamList().size(), 2u);
    EXPECT_EQ(teams.nationalTeamList().size(), 1u);
    EXPECT_EQ(teams.getTeamVOByID(99), nullptr);
    EXPECT_TRUE(errors_.empty());
}

// Ranks are counted within a league index, from the strongest down: 85, 85 and 80 make club 1
// third in 3_1, while club 4 is first in 3_2 with only 50.
TEST_F(ConfTables, AbilityOrderRanksEachLeagueGroupAndUnknownGroupsAreLogged) {
    write("conf/league/teams", "<Teams>" + teamRow(1, 80, "3_1") + teamRow(2, 85, "3_1") +
                                   teamRow(3, 85, "3_1") + teamRow(4, 50, "3_2") + "</Teams>");
    const auto& teams = K4RTeamsConfigProxy::instance();
    EXPECT_EQ(teams.getTeamVOByID(1)->abilityOrder, 3);
    // Clubs 2 and 3 tie at 85 and may take ranks 1 and 2 in either order, so only the sum 1 + 2 =
    // 3 is fixed.
    EXPECT_EQ(teams.getTeamVOByID(2)->abilityOrder + teams.getTeamVOByID(3)->abilityOrder, 3);
    EXPECT_EQ(teams.getTeamVOByID(4)->abilityOrder, 1);
    const auto* group = teams.getInitTeamsInLeague("3_1");
    ASSERT_TRUE(group);
    // The group list runs from strongest to weakest, which puts the club with 80 at the back.
    EXPECT_EQ(group->back()->teamID, 1);
    EXPECT_EQ(teams.getInitTeamsInLeague("9_9"), nullptr);
    EXPECT_TRUE(logged("error 9_9"));
}

TEST_F(ConfTables, RandomAbilityIsDrawnOnceAndKept) {
    write("conf/league/teams", "<Teams>" + teamRow(10001, 80, "1") + "</Teams>");
    int draws = 0;
    // A fixed source that returns the point a quarter of the way up the range and counts its
    // calls. For ability 80 and a spread of ten this gives 80 + 10 * 0.25 = 82.5.
    RandomRange seeded = [&draws](float lo, float hi) {
        ++draws;
        return lo + (hi - lo) * 0.25f;
    };
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(10001);
    EXPECT_FLOAT_EQ(team->getRandomAbility(seeded), 82.5f);
    EXPECT_FLOAT_EQ(team->getRandomAbility(seeded), 82.5f);
    // The second call must return the stored value. A fresh draw would give 82.5 here as well, so
    // the counter is what tells the two apart.
    EXPECT_EQ(draws, 1);
}

TEST_F(ConfTables, EngineRandomAbilityAddsZeroToTenOnce) {
    write("conf/league/teams", "<Teams>" + teamRow(10001, 80, "1") + teamRow(10002, 60, "2") + "</Teams>");
    // The seed makes the run repeatable, but the checks rely only on the bounds and on the second
    // call returning the first result, not on particular drawn numbers.
    engine::Random::InitState(7);
    for (int id : {10001, 10002}) {
        const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(id);
        const float drawn = team->getRandomAbility();
        EXPECT_GE(drawn, team->ability);
        EXPECT_LE(drawn, team->ability + 10);
        EXPECT_FLOAT_EQ(team->getRandomAbility(), drawn);
    }
}

TEST_F(ConfTables, NeedStarPointsFollowsTheLeagueLevelAndRank) {
    std::string teams = "<Teams>";
    // Abilities drop by one per club, so the offset in the id gives the rank: 200 + i is rank i +
    // 1 in its league. In 1_1 club 99 with ability 90 stands ahead of them all, which moves club
    // 100 to second place and makes the league 21 strong.
    for (int i = 0; i < 20; ++i) {
        teams += teamRow(100 + i, 89.5f - static_cast<float>(i), "1_1");
        teams += teamRow(200 + i, 80.0f - static_cast<float>(i), "1_2");
        teams += teamRow(300 + i, 70.0f - static_cast<float>(i), "1_3");
    }
    teams += teamRow(99, 90, "1_1") + "</Teams>";
    write("conf/league/teams", teams);
    write("conf/league/leagues", "<Leagues>" + leagueRow("1_1", 21, 3, "1_1", "1_2", 0, 3) +
                                     leagueRow("1_2", 20, 2, "1_1", "1_3", 3, 3) +
                                     leagueRow("1_3", 20, 1, "1_2", "1_3", 3, 0) + "</Leagues>");
    const auto& t = K4RTeamsConfigProxy::instance();
    struct Case {
        int team;
        int need;
    };
    // In the level 1 league the need falls by 380 / 19 = 20 points per rank, so rank 16 needs 380
    // - 15 * 20 = 80. Rank 17 would come to 60 by the same line, but the last four places are cut
    // to 0.
    const Case cases[] = {
        {99, 5500},               // ability 90 in a top league
        {100, 4875},              // second of 21: 5000 - 2500 / 20
        {200, 2480}, {219, 400},  // level 2: first and last of 20
        {300, 380},  {315, 80},   // level 1: ranks 1 and 16, then the last four need nothing
        {316, 0},    {319, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(t.getTeamVOByID(c.team)->needStarPoints(), c.need);
    }
    EXPECT_EQ(t.getTeamVOByID(314)->needStarPoints(), 100);  // rank 15 of 20: 380 * (1 - 14/19)
    EXPECT_EQ(t.getTeamVOByID(10000 + 1), nullptr);
}

// Two versions of the league table are checked against the same team table: a consistent one that
// must stay silent, then one with several mismatches.
TEST_F(ConfTables, LeagueConsistencyBreaksAreLogged) {
    std::string teams = "<Teams>";
    for (int i = 0; i < 10; ++i)
        teams += teamRow(1 + i, 80, "1_1") + teamRow(20 + i, 70, "1_2");
    // These six clubs belong to an index that the first league table does not configure. That
    // alone is no error, as the empty log below shows.
    for (int i = 0; i < 6; ++i)
        teams += teamRow(40 + i, 60, "2_1");
    write("conf/league/teams", teams + "</Teams>");

    write("conf/league/leagues", "<Leagues>" + leagueRow("1_1", 10, 3, "1_1", "1_2", 0, 3) +
                                     leagueRow("1_2", 10, 1, "1_1", "1_2", 3, 0) + "</Leagues>");
    EXPECT_FALSE(K4RLeagueConfProxy::instance().checkIsAnyError());
    EXPECT_TRUE(errors_.empty());

    // The proxy keeps the table it has read, so it is dropped here before the new text is written.
    // The team table is not reset because its rows stay the same.
    K4RLeagueConfProxy::reset();
    // The moves between the first two leagues no longer agree, with 2 against 3 where both had 3
    // before. League 2_1 is configured this time, and its six teams fall below the minimum that
    // ten teams passed.
    write("conf/league/leagues", "<Leagues>" + leagueRow("1_1", 10, 3, "1_1", "1_2", 0, 2) +
                                     leagueRow("1_2", 11, 1, "1_1", "1_2", 3, 0) +
                                     leagueRow("2_1", 6, 1, "2_1", "2_1", 0, 0) + "</Leagues>");
    EXPECT_TRUE(K4RLeagueConfProxy::instance().checkIsAnyError());
    EXPECT_TRUE(logged("league too little teams"));
    EXPECT_TRUE(logged("error1_2"));  // 10 teams in the table, 11 configured
    // Failing the check does not remove rows: all three leagues stay available. The nation is
    // taken from the index, so 2_1 belongs to nation 2, and an index without a row gives null.
    EXPECT_EQ(K4RLeagueConfProxy::instance().getLeagueIndexList().size(), 3u);
    EXPECT_EQ(K4RLeagueConfProxy::instance().getLeagueVOByIndex("2_1")->nationID, 2);
    EXPECT_EQ(K4RLeagueConfProxy::instance().getLeagueVOByIndex("3_1"), nullptr);
}

// Builds one cup row from the columns the tests vary and fixes the rest, such as the interval and
// start year. Entries in teams are separated by bars and read as league index, hash, first place,
// underscore, last place: 1_1#1_10 admits places 1 to 10 of league 1_1. The rounds text lists
// league rounds, also separated by bars.
std::string cupRow(int id, int maxTeams, bool homeAway, bool national, bool third, const std::string& teams,
                   const std::string& rounds) {
    return "<cup><id>" + std::to_string(id) + "</id><name>C" + std::to_string(id) + "</name><maxTeams>" +
           std::to_string(maxTeams) + "</maxTeams><homeAwayRound>" + (homeAway ? "1" : "0") +
           "</homeAwayRound><nationalMatch>" + (national ? "1" : "0") +
           "</nationalMatch><intervalYear>4</intervalYear><startYear>2022</startYear><difficulty>3</"
           "difficulty>"
           "<zone>0</zone><have3rdMatch>" +
           (third ? "1" : "0") + "</have3rdMatch><awardGems>5</awardGems><teams>" + teams +
           "</teams><roundsArr>" + rounds + "</roundsArr></cup>";
}

TEST_F(ConfTables, NumbersAtTheEndsOfAnIntAreCheckedWithoutOverflow) {
    // teamNum, counterNum and totalRounds as written, with no consistency of their own.
    auto league = [](const std::string& index, const std::string& teamNum, const std::string& rounds) {
        return "<league><index>" + index + "</index><name>L</name><upTeamNum>0</upTeamNum><downTeamNum>0" +
               "</downTeamNum><teamNum>" + teamNum + "</teamNum><downLeagueIndex>" + index +
               "</downLeagueIndex><upLeagueIndex>" + index + "</upLeagueIndex><totalRounds>" + rounds +
               "</totalRounds><difficulty>1</difficulty><counterNum>2</counterNum></league>";
    };
    write("conf/league/teams", "<Teams>" + teamRow(1, 80, "1_1") + teamRow(40, 80, "2_1") + "</Teams>");
    // 2147483647 * 2 wraps to -2 in an int.
    write("conf/league/leagues",
          "<Leagues>" + league("1_1", "2147483647", "-2") + league("2_1", "-2147483648", "0") + "</Leagues>");
    // The first row has to fail twice: the table holds one club instead of 2147483647, and -2 is
    // not the real number of rounds. Arithmetic that wrapped would arrive at -2 as well and miss
    // the second error.
    EXPECT_TRUE(K4RLeagueConfProxy::instance().checkIsAnyError());
    int brokenRows = 0;
    // The same text is expected twice, so the lines are counted instead of merely searched for.
    for (const std::string& line : errors_)
        brokenRows += line == "error1_1" ? 1 : 0;
    EXPECT_EQ(brokenRows, 2) << "its team count and its rounds";
    // This club's league has the smallest int as its team count. Subtracting anything from that in
    // an int would overflow, so the expected 0 also covers the lower end of the range.
    EXPECT_EQ(K4RTeamsConfigProxy::instance().getTeamVOByID(40)->needStarPoints(), 0);

    // The league errors above are expected, and clearing them leaves only what the cup table logs.
    errors_.clear();
    write("conf/league/cups",
          "<Cups>" + cupRow(5, 16, false, false, false, "1_1#-2147483648_2147483647", "1|2|3|4|5|6") +
              "</Cups>");
    // Called only to load and check the table; the result is not needed.
    K4RCupConfProxy::instance();
    // The entry spans 2147483647 + 2147483648 + 1 = 4294967296 places. In 32 bits that sum would
    // wrap to 0, fewer than the 16 needed, and an error would be logged.
    EXPECT_FALSE(logged("cup error 5")) << "2^32 places are enough";
}

// The position in the rounds list is the cup round, counted from 1, and the value is the league
// round it is played with. League round 7 is thus cup round 2, and cup round 3 falls on league
// round 11. A round without a partner gives 0 in both directions, including cup round 0 and cup
// round 7 of a list of six.
TEST_F(ConfTables, CupRoundsMapBothWays) {
    write("conf/league/cups", "<Cups>" + cupRow(3, 16, false, true, false, "", "3|7|11|13|15|17") +
                                  cupRow(4, 16, false, true, false, "", "3|7|7|13|15|17") + "</Cups>");
    const auto& cups = K4RCupConfProxy::instance();
    const K4RCupVO& cup = *cups.getCupVO(3);
    EXPECT_EQ(cups.getCupRoundByLeagueRound(7, cup), 2);
    EXPECT_EQ(cups.getCupRoundByLeagueRound(8, cup), 0);
    EXPECT_EQ(cups.getLeagueRoundByCupRound(3, cup), 11);
    EXPECT_EQ(cups.getLeagueRoundByCupRound(7, cup), 0);
    EXPECT_EQ(cups.getLeagueRoundByCupRound(0, cup), 0);
    EXPECT_EQ(cups.getCupRoundByLeagueRound(7, *cups.getCupVO(4)), 3);  // the later of two
    EXPECT_EQ(cup.maxLeagueRound(), 17);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ConfTables, CupRowsAreCheckedAndKept) {
    // Places 1 to 10 and 1 to 6 add up to exactly 16, the smallest number that fills a cup of 16.
    const std::string enough = "1_1#1_10|1_2#1_6";
    write("conf/league/cups",
          "<Cups>" + cupRow(5, 16, false, false, true, enough, "1|2|3|4|5|6") +
              cupRow(6, 16, false, false, false, "1_1#1_10", "1|2|3|4|5|6") +      // 10 places for 16
              cupRow(7, 32, false, false, false, enough + "|1_3#1_16", "1|2|3") +  // 3 rounds for 7
              cupRow(8, 16, true, true, false, "", "1") +                          // home and away needs 32
              cupRow(9, 32, false, false, false, "1_1#5_1|junk|1_2#1_40", "") + "</Cups>");
    const auto& cups = K4RCupConfProxy::instance();
    // Rows that fail a check are logged but still kept, so all five cups remain.
    EXPECT_EQ(cups.cupList().size(), 5u);
    const K4RCupVO& club = *cups.getCupVO(5);
    ASSERT_EQ(club.teams.size(), 2u);
    EXPECT_EQ(club.teams[1].leagueDex, "1_2");
    EXPECT_EQ(club.teams[1].maxOrder, 6);
    // The last place is included: sixth in 1_2 may join, seventh may not, and a league that is not
    // listed never qualifies.
    EXPECT_TRUE(club.canJoin("1_2", 6));
    EXPECT_FALSE(club.canJoin("1_2", 7));
    EXPECT_FALSE(club.canJoin("1_3", 1));
    EXPECT_TRUE(cups.getCupVO(8)->roundsArr.empty());  // "1" holds no "|"
    EXPECT_TRUE(cups.getCupVO(8)->teams.empty());      // not read for national cups
    EXPECT_TRUE(logged("cup error 6"));
    EXPECT_TRUE(logged("wrrong rounds in cup"));
    EXPECT_TRUE(logged("cup error 9 bad teams entry junk"));
    // Only the unreadable entry is dropped; the entries on either side of it survive.
    EXPECT_EQ(cups.getCupVO(9)->teams.size(), 2u);
    // Cups 5, 7 and 9 name league 1_2. Cup 6 lists only 1_1, and cup 8 is national.
    EXPECT_EQ(cups.getCupsByLeague("1_2").size(), 3u);
    EXPECT_EQ(cups.getCupVO(42), nullptr);
    EXPECT_TRUE(logged("no cup 42"));
}

// These rules depend only on the cup's own fields, and an untouched object behaves as a 32-team
// cup of single matches. The full field plays three rounds, or six with home and away, and is then
// halved until the final: 3 + 4 = 7 rounds, 6 + 7 = 13 with two legs, and 3 + 3 = 6 for 16 teams.
TEST(CupRules, RoundsAndTeamCountsByCupShape) {
    K4RCupVO single;
    K4RCupVO twoLegs;
    twoLegs.homeAwayRound = true;
    K4RCupVO small;
    small.maxTeams = 16;
    EXPECT_EQ(single.totalRounds(), 7);
    EXPECT_EQ(twoLegs.totalRounds(), 13);
    EXPECT_EQ(small.totalRounds(), 6);
    // The last entry of each list lies one past the final, where only the winner is left.
    const int singleTeams[] = {32, 32, 32, 16, 8, 4, 2, 1};
    const int twoLegTeams[] = {32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 2, 1};
    const int smallTeams[] = {16, 16, 16, 8, 4, 2, 1};
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(single.getTeamNumInRound(r), singleTeams[r - 1]) << r;
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(twoLegs.getTeamNumInRound(r), twoLegTeams[r - 1]) << r;
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(small.getTeamNumInRound(r), smallTeams[r - 1]) << r;
    // Round 13 is the final, a single match. Round 9 is the first of two rounds with eight teams,
    // so a draw can stand. With 16 teams and single matches, round 4 is the first knockout and
    // round 3 still has the whole field.
    EXPECT_TRUE(twoLegs.isMustWinOrLoseRound(13));
    EXPECT_FALSE(twoLegs.isMustWinOrLoseRound(9));
    EXPECT_TRUE(small.isMustWinOrLoseRound(4));
    EXPECT_FALSE(small.isMustWinOrLoseRound(3));
}

TEST_F(ConfTables, ItemsAreSortedByOrderWithFlagsOnlyForOne) {
    write(
        "conf/items",
        "<Items><Item><id>3</id><price>5</price><order>2</order><showRound>0</showRound><penalty>2</penalty>"
        "</Item><Item><id>1</id><price>9</price><order>1</order><showRound>4</showRound><addChance>1"
        "</addChance><aimLine></aimLine></Item></Items>");
    // Item 3 is written first but has order 2, so item 1 leads the list.
    const auto& items = ItemConfProxy::instance();
    ASSERT_EQ(items.itemList().size(), 2u);
    EXPECT_EQ(items.itemList()[0]->id, 1);
    const ItemVO& first = *items.getItemVOByID(1);
    EXPECT_TRUE(first.addChance);
    EXPECT_FALSE(first.aimLine);
    EXPECT_FALSE(first.penalty);                    // no column
    EXPECT_FALSE(items.getItemVOByID(3)->penalty);  // 2 is not 1
    EXPECT_EQ(first.iconPath(), "icons/items/1");
    EXPECT_EQ(items.getItemVOByID(2), nullptr);
    EXPECT_TRUE(logged("no item 2"));
}

TEST_F(ConfTables, BrokenRowsAndMissingAssetsAreLoggedNotFatal) {
    write("conf/talents",
          "<Talents><Talent><id>1</id></Talent><Talent><id>x</id><price>3</price></Talent></Talents>");
    // A missing or unreadable column is reported with its row, counted from 0, and the row stays
    // in the list.
    EXPECT_EQ(TalentsConfProxy::instance().talentsList().size(), 2u);
    EXPECT_TRUE(logged("conf/talents row 0: missing price"));
    EXPECT_TRUE(logged("conf/talents row 1: bad id 'x'"));
    // No coin table was written, which leaves an empty list and a log line. The gem text below
    // does parse but has no rows at the expected path, and it ends the same way.
    EXPECT_TRUE(CoinConfProxy::instance().coinList().empty());
    EXPECT_TRUE(logged("conf/coins"));
    write("conf/gems", "<Other/>");
    EXPECT_TRUE(GemConfProxy::instance().gemList().empty());
    EXPECT_TRUE(logged("conf/gems: no rows at Gems>0>Gem"));
}

TEST(ConfText, NameAndDescriptionSplitAtTheFirstBar) {
    EXPECT_EQ(splitNameAndDesc("Boots|Kick|harder").name, "Boots");
    EXPECT_EQ(splitNameAndDesc("Boots|Kick|harder").desc, "Kick|harder");
    EXPECT_EQ(splitNameAndDesc("Boots").desc, "");
    GemVO pack{1, "p", 30, 33};
    // The extra is the full amount less the base amount, 33 - 30.
    EXPECT_EQ(pack.extraGems(), 3);
}

// Shown names come from the language table in the current language.
TEST_F(ConfTables, NamesOfRowsAndFixturesSpeakTheCurrentLanguage) {
    // Only the item has a German text, which the language switch at the end relies on. The
    // talent's text has no bar, so its description stays empty.
    write(
        "lang/lang",
        "<Langs><lang><id>item_3</id><en>Coin boots|Coins on the pitch</en><de>Münzschuhe|Münzen</de></lang>"
        "<lang><id>talent_2</id><en>Second life</en></lang>"
        "<lang><id>talentUnlock_2</id><en>Play a top league</en></lang>"
        "<lang><id>coin</id><en>Coins</en></lang><lang><id>gems</id><en>Gems</en></lang>"
        "<lang><id>roundInfo_</id><en>Round #0# of #1#</en></lang>"
        "<lang><id>eventMatch</id><en>Event match</en></lang>"
        "<lang><id>round8_4</id><en>Quarter-final</en></lang></Langs>");
    write("conf/league/cups", "<Cups>" + cupRow(5, 16, false, false, false, "10000_1#1_4", "") + "</Cups>");
    write("conf/league/leagues",
          "<Leagues>" + leagueRow("10000_1", 4, 3, "10000_1", "10000_1", 0, 0) + "</Leagues>");
    ItemVO item;
    item.id = 3;
    EXPECT_EQ(item.name(), "Coin boots");
    EXPECT_EQ(item.desc(), "Coins on the pitch");
    TalentVO talent{2, 100};
    EXPECT_EQ(talent.name(), "Second life");
    EXPECT_EQ(talent.desc(), "");
    EXPECT_EQ(talent.unlockDesc(), "Play a top league");
    EXPECT_EQ((CoinVO{1, "p", 120}).name(), "Coins 120");
    EXPECT_EQ((GemVO{1, "p", 30, 33}).name(), "Gems 30");

    K4RAgainstVO league;
    league.leagueIndex = "10000_1";
    // The round replaces #0# and the league's name replaces #1#.
    EXPECT_EQ(league.getName(7), "Round 7 of L10000_1");
    K4REventMatchVO event;
    EXPECT_EQ(K4RAgainstVO(event).getName(7), "Event match");
    EXPECT_EQ(K4RAgainstVO().getName(7), "");
    K4RAgainstVO cupTie;
    cupTie.cupID = 5;
    // The running career is state shared through K4RGlobalCookie. It is set before the cup tie is
    // named and reset right after, so that nothing later sees it. Round 4 of a 16-team cup is
    // played by eight teams, hence the quarter-final.
    K4RGlobalStatusVO career;
    career.leagueCupStatus = K4RCupStatus{};
    career.leagueCupStatus->cupID = 5;
    K4RGlobalCookie::setCurrentLeagueData(career);
    EXPECT_EQ(cupTie.getName(4), "C5 Quarter-final");
    K4RGlobalCookie::reset();

    // Names are looked up on every call, so the same objects answer in German now. The talent has
    // no German text and yields a marker with its key instead of falling back to English.
    LM::setCURRENT_LANG(8);
    EXPECT_EQ(item.name(), "Münzschuhe");
    EXPECT_EQ(talent.name(), "EM-talent_2");
}

}  // namespace
