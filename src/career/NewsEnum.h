/*
 * Holds the strings that tie a news rule to its text: the rule chain in NewsUtil returns one, the
 * text lookup takes it, and the career's shown list stores it. Because that list is saved with the
 * career, changing a value makes entries already saved stop matching.
 */
#pragma once

// The news keys; each is also the language key of its text.
namespace NewsEnum {
// Chosen when the winning run is exactly 3; WIN3_2 serves longer runs without a key of their own,
// or a later run of 3.
inline constexpr const char* WIN3 = "WIN3";
inline constexpr const char* WIN3_2 = "WIN3_2";
inline constexpr const char* LOSE3 = "LOSE3";
inline constexpr const char* WIN5 = "WIN5";
inline constexpr const char* WIN8 = "WIN8";
inline constexpr const char* WIN10 = "WIN10";
inline constexpr const char* DEGREGATE = "DEGREGATE";
inline constexpr const char* PROMOTE = "PROMOTE";
inline constexpr const char* LEAGUE_ORDER_1 = "LEAGUE_ORDER_1";
inline constexpr const char* LEAGUE_TARGET_FAIL = "LEAGUE_TARGET_FAIL";
// Chosen near the season's end while there are no offers, if the club meets its target;
// LEAVE_TRANSFER is its counterpart for a missed target.
inline constexpr const char* STAY_TRANSFER = "STAY_TRANSFER";
inline constexpr const char* LEAVE_TRANSFER = "LEAVE_TRANSFER";
inline constexpr const char* SAME_OFFER = "SAME_OFFER";
inline constexpr const char* NEW_OFFER = "NEW_OFFER";
inline constexpr const char* WAIT_OFFER = "WAIT_OFFER";
inline constexpr const char* CUP_CHAMPION = "CUP_CHAMPION";
inline constexpr const char* MISS_CHAMPION = "MISS_CHAMPION";
inline constexpr const char* CUP_ORDER = "CUP_ORDER";
inline constexpr const char* GROUP_STAGE_KNOCKOUT = "GROUP_STAGE_KNOCKOUT";
inline constexpr const char* JOIN_NATION_MATCH = "JOIN_NATION_MATCH";
inline constexpr const char* IMPORTANT_MATCH_WIN = "IMPORTANT_MATCH_WIN";
inline constexpr const char* IMPORTANT_MATCH_DRAW = "IMPORTANT_MATCH_DRAW";
inline constexpr const char* IMPORTANT_MATCH_LOSE = "IMPORTANT_MATCH_LOSE";
inline constexpr const char* LEAGUE_CHAMPION = "LEAGUE_CHAMPION";
inline constexpr const char* LEAGUE_ORDER_GOOD = "LEAGUE_ORDER_GOOD";
inline constexpr const char* LEAGUE_ORDER_BAD = "LEAGUE_ORDER_BAD";
inline constexpr const char* FIRST_WIN = "FIRST_WIN";
inline constexpr const char* GOOD_PERFORCEMENCE = "GOOD_PERFORCEMENCE";
inline constexpr const char* ALL_GOAL = "ALL_GOAL";
// Reports the table place after a win, and TEAM_ORDER2 after a defeat.
inline constexpr const char* TEAM_ORDER = "TEAM_ORDER";
inline constexpr const char* TEAM_ORDER2 = "TEAM_ORDER2";
inline constexpr const char* NO_GOAL = "NO_GOAL";
inline constexpr const char* NEXT_CUP_VS = "NEXT_CUP_VS";
inline constexpr const char* PROMOTE_FROM_GROUP = "PROMOTE_FROM_GROUP";
inline constexpr const char* FINNALY_WIN = "FINNALY_WIN";
inline constexpr const char* FINNALY_LOSE = "FINNALY_LOSE";
// GOOD1 and GOOD2 alternate with the parity of the round, while the three BAD keys are picked at
// random.
inline constexpr const char* GOOD1 = "GOOD1";
inline constexpr const char* GOOD2 = "GOOD2";
inline constexpr const char* BAD1 = "BAD1";
inline constexpr const char* BAD2 = "BAD2";
inline constexpr const char* BAD3 = "BAD3";
inline constexpr const char* NO_TRAIN = "NO_TRAIN";
}  // namespace NewsEnum
