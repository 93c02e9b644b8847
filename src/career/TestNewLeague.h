#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The developer scene's panel: starts a career (club 28, nation 10046, slot 0) and plays whole seasons
// by booking results, writing tables and calendars to the log. A career the slot already holds is never
// written over: the panel then starts none (run it with a data folder of its own).
class TestNewLeague : public engine::Component {
public:
    static constexpr int CLUB = 28;
    static constexpr int NATION = 10046;
    static constexpr const char* PLAYER_NAME = "Test Striker";
    static constexpr int LAST_CLUB_ID = 929;
    static constexpr int SLOT = 0;

    int dp = 0;       // the result choice: 0 random, 1 WIN, 2 DRAW, 3 LOSE
    int result = -1;  // the K4RMatchResult code to book; -1 draws one each time

    void start() override;

    void simNextMatch();
    void simAllLeftMatchs();
    // The season change with the current club (chance 0.5) or a random club; refused (logged "league not
    // end") while the league runs.
    void nextSeason();
    void onResultChange();
    // Starts the auto-run (one frame later: all remaining matches and the season change), or stops it.
    void autoRunLeague();
    bool isAutoRunning() const { return static_cast<bool>(cor_); }

    void showCurrentTable();
    void showFixture();
    void showLeagueCupFixtrues();
    void showLeagueCupTable();

private:
    engine::Routine autoRun();

    engine::RoutineHandle cor_;
};
