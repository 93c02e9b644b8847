#pragma once
#include <functional>
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/config/ItemVO.h"

// The ways into a kick that the screens take. The match-start commands sit above the screens (they load
// the kick scene the screens never see), so the game fills these hooks at start-up and the screens call
// through them. A start with no hook filled is logged and does nothing, so no screen spends for a kick that
// cannot start.
class MatchStarts {
public:
    using FixtureStart = std::function<void(K4RAgainstVO, std::vector<ItemVO>)>;

    static inline FixtureStart league;
    static inline FixtureStart event;
    static inline FixtureStart freeKick;
    static inline std::function<void(int level)> training;
    static inline std::function<void()> coinKick;
    static inline std::function<void()> dartKick;
    static inline std::function<void()> tuto;

    // Each false, logged, when its hook is empty.
    static bool startLeague(K4RAgainstVO againstVO, std::vector<ItemVO> items);
    static bool startEvent(K4RAgainstVO againstVO, std::vector<ItemVO> items);
    static bool startFreeKick(K4RAgainstVO againstVO, std::vector<ItemVO> items);
    static bool startTraining(int level);
    static bool startCoinKick();
    static bool startDartKick();
    static bool startTuto();

    // Empties every hook (tests).
    static void reset();
};
