#pragma once
#include <optional>
#include <string>

#include "career/K4REventMatchVO.h"
#include "career/K4RFreeKickMatchVO.h"

struct K4RGlobalStatusVO;

// One fixture: league, club cup, national cup, event match or free-kick challenge.
struct K4RAgainstVO {
    static constexpr const char* xmlName = "K4RAgainstVO";

    int team1 = 0;  // home
    int team2 = 0;
    std::string leagueIndex;  // set on league fixtures only
    std::optional<K4REventMatchVO> eventMatchVO;
    // Not stored: a fixture kept in a saved cup state never belongs to a challenge.
    std::optional<K4RFreeKickMatchVO> freeKickVO;
    int cupID = 0;
    int group = 0;
    int cupRound = 0;  // 1-based

    K4RAgainstVO() = default;
    explicit K4RAgainstVO(const K4REventMatchVO& match)
        : team1(match.myTeam), team2(match.enemeyTeam), eventMatchVO(match) {}
    explicit K4RAgainstVO(const K4RFreeKickMatchVO& match)
        : team1(match.myTeam), team2(match.enemeyTeam), freeKickVO(match) {}

    bool isLeague() const { return !leagueIndex.empty(); }
    bool isCup() const { return cupID != 0; }
    bool isLeagueCup() const;
    bool isNationalCup() const;
    bool isEvent() const { return eventMatchVO.has_value(); }
    bool isFreeKick() const { return freeKickVO.has_value(); }

    // The player's side in this fixture for that career (0 without one, or for a cup it has no state of).
    int myTeam(const K4RGlobalStatusVO* career) const;
    // The same for the current career.
    int myTeam() const;
    int otherTeam(const K4RGlobalStatusVO* career) const { return myTeam(career) == team1 ? team2 : team1; }
    int otherTeam() const;
    // The fixture's title for that round: the round and league, the cup and its round, or the event text.
    std::string getName(int round) const;

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "team1", s.team1);
        v.field(2, "team2", s.team2);
        v.field(3, "leagueIndex", s.leagueIndex);
        v.field(4, "eventMatchVO", s.eventMatchVO);
        // 5 stays free for the challenge record.
        v.field(6, "cupID", s.cupID);
        v.field(7, "group", s.group);
        v.field(8, "cupRound", s.cupRound);
    }
    bool operator==(const K4RAgainstVO&) const = default;
};
