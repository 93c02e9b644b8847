#pragma once
#include <string>

// The choices made while a new career is being set up, read by the hub when it creates the career.
class CreateLeagueSession {
public:
    CreateLeagueSession() = delete;

    static inline int nation = 0;  // 0 = none chosen
    static inline int club = 0;    // 0 = none chosen
    static inline std::string playerName;
    // The slot screen's new-career button was used in this run.
    static inline bool isNewLeague = false;

    static void reset() {
        nation = 0;
        club = 0;
        playerName.clear();
        isNewLeague = false;
    }
};
