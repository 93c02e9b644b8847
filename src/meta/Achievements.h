/*
 * Names the achievements and declares static checks that callers run after a match, a signing, a
 * cup, a league or at a new season. A caller passes just what it has learned, such as a result or
 * a cup's number, and the check reads the rest from the current career. No object is needed and
 * there is no state to reset, but the career must be in the right condition when a check runs.
 */
#pragma once
#include <array>
#include <string_view>

struct K4RMatchResult;

// The games-service achievements and the checks that unlock them at fixed moments of the career. Each
// constant names the setting that holds the service's identifier (GPlay::identifier). Nothing is kept
// here: the service keeps what is unlocked, and while signed out a check's unlocks are dropped.
class Achievements {
public:
    // The text doubles as the fallback: when no setting has this name, the text itself is sent as
    // the identifier. Changing a text therefore also changes which setting is looked up.
    static constexpr const char* FINISH_TUTO = "FINISH_TUTO";
    static constexpr const char* FIRST_GOAL = "FIRST_GOAL";
    static constexpr const char* FIRST_WIN = "FIRST_WIN";
    static constexpr const char* FIRST_LOSE = "FIRST_LOSE";
    static constexpr const char* FIRST_TRAIN = "FIRST_TRAIN";
    static constexpr const char* FIRST_HEAD = "FIRST_HEAD";
    static constexpr const char* FIRST_BICYCLE = "FIRST_BICYCLE";
    static constexpr const char* FIRST_HEEL = "FIRST_HEEL";
    static constexpr const char* FIRST_NEG = "FIRST_NEG";
    static constexpr const char* LEAGUE_PROMOT = "LEAGUE_PROMOT";
    static constexpr const char* TOP_LEAGUE = "TOP_LEAGUE";
    static constexpr const char* NEW_CONTRACT = "NEW_CONTRACT";
    static constexpr const char* TOP_CLUB = "TOP_CLUB";
    static constexpr const char* LEVEL_STAR2 = "LEVEL_STAR2";
    static constexpr const char* LEVEL_STAR3 = "LEVEL_STAR3";
    static constexpr const char* LEVEL_STAR4 = "LEVEL_STAR4";
    static constexpr const char* WIN_3 = "WIN_3";
    static constexpr const char* WIN_8 = "WIN_8";
    static constexpr const char* DRAW_3 = "DRAW_3";
    static constexpr const char* LOSE_3 = "LOSE_3";
    static constexpr const char* WORLD_CHAMPION = "WORLD_CHAMPION";
    static constexpr const char* CONTINENT_CHAMPION = "CONTINENT_CHAMPION";
    static constexpr const char* ENG_CHAMPION = "ENG_CHAMPION";
    static constexpr const char* GER_CHAMPION = "GER_CHAMPION";
    static constexpr const char* FRA_CHAMPION = "FRA_CHAMPION";
    static constexpr const char* ESP_CHAMPION = "ESP_CHAMPION";
    static constexpr const char* ITY_CHAMPION = "ITY_CHAMPION";
    static constexpr const char* CHAMPION_LEAGUE = "CHAMPION_LEAGUE";
    static constexpr const char* UNION_CHAMPION = "UNION_CHAMPION";
    static constexpr const char* LIBERTADORES_CHAMPION = "LIBERTADORES_CHAMPION";
    static constexpr const char* CHAMPION_LEAGUE_3 = "CHAMPION_LEAGUE_3";
    static constexpr const char* SAME_TEAM_3 = "SAME_TEAM_3";
    static constexpr const char* SAME_TEAM_5 = "SAME_TEAM_5";
    static constexpr const char* TOP_LEAGUES_DIFF_5 = "TOP_LEAGUES_DIFF_5";
    static constexpr const char* SEASONS_20 = "SEASONS_20";
    static constexpr const char* LEAGUES_CHAMPION_5 = "LEAGUES_CHAMPION_5";
    // GOALS_1000 and ASSISTS_500 are advanced in steps through an increment, unlike the
    // achievements that are unlocked in one call.
    static constexpr const char* GOALS_1000 = "GOALS_1000";
    static constexpr const char* ASSISTS_500 = "ASSISTS_500";
    static constexpr const char* SKILL_FULL = "SKILL_FULL";
    static constexpr const char* FREEKICK_MASTER = "FREEKICK_MASTER";
    static constexpr const char* ARCADE_25 = "ARCADE_25";
    static constexpr const char* ARCADE_40 = "ARCADE_40";
    static constexpr const char* POST_3 = "POST_3";

    // The first divisions whose titles and seasons count, with the country achievement of each.
    struct TopLeague {
        // Compared as a whole text, so another index that merely begins with the same digits does
        // not match.
        const char* leagueIndex;
        const char* champion;
    };
    // The size is also the target for LEAGUES_CHAMPION_5 and TOP_LEAGUES_DIFF_5, which compare
    // their sets of leagues with it. Adding an entry raises both targets; a duplicate index would
    // make them unreachable.
    static constexpr std::array<TopLeague, 5> TOP_LEAGUES = {{{"10015_1", ENG_CHAMPION},
                                                              {"10000_1", GER_CHAMPION},
                                                              {"10008_1", FRA_CHAMPION},
                                                              {"10005_1", ESP_CHAMPION},
                                                              {"10013_1", ITY_CHAMPION}}};

    // Call it once the round's record is in the career, or the run comes out one short.
    static void checkWinDrawLose(int result);
    static void checkGoalAndAssist(const K4RMatchResult& result);
    static void checkShootAni();
    // Call it while the career still holds the old club beside the accepted offer.
    static void checkSign();
    static void checkPlayerLevel(int level);
    static void checkCupResult(int cupID);
    // Does nothing when `champion` is false, so it can be called at the end of a season whatever
    // the place.
    static void checkLeagueResult(bool champion);
    static void checkNewSeason();
    static void chcekSkillFull();
};
