#pragma once
#include "engine/core/Component.h"

// What the start-up router reads of the saved state.
struct StartFacts {
    bool rememberedCareer = false;  // the last used slot file reads as a career
    bool slotHasData = false;       // one of the three slots holds a file
    bool isNewLeague = false;       // the slot screen's new-career button was used
    bool isFirstKickDone = false;
    bool isTutoDone = false;
    int nation = 0;  // the saved nation, 0 for none

    // From the settings store and the slot files.
    static StartFacts read();
};

enum class StartRoute {
    LEAGUE_SCENE,            // the remembered career
    SLOTS_SCENE,             // the slot choice
    FIRST_RUN,               // the first-run step
    FIRST_CLUB,              // a new career with the saved nation
    NATION_THEN_FIRST_CLUB,  // a new career without one
    NATION_THEN_TUTO,        // the nation, then the tutorial kicks
};

// The first route that applies.
StartRoute startRoute(const StartFacts& facts);

// The router of "InitScene": once per load of the scene it sets the run's timing and language and
// sends the player where the saved state says.
class InitScene : public engine::Component {
public:
    static constexpr float TUTO_DELAY = 0.35f;  // seconds from the nation choice to the tutorial
    static constexpr int SLEEP_TIMEOUT = 300;   // seconds

    // The new career's choices: the first club, after the nation when none is saved.
    static void createLeague();

    void start() override;

private:
    static void route(StartRoute route);
};
