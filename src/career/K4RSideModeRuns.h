#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"

// The run in progress of a side mode, kept class-wide from the run's start (create) until the next run
// of that mode replaces it; never saved. onChangedHandler is how the in-match display follows it.
template <class T>
class K4RSideModeRun {
public:
    engine::Event<> onChangedHandler;

    static T* instance() { return slot().get(); }
    static T& create() {
        slot() = std::make_unique<T>();
        return *slot();
    }
    // Forgets the run (tests).
    static void remove() { slot().reset(); }
    void invalidate() const { onChangedHandler.invoke(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> run;
        return run;
    }
};

// One run of three training kicks of a level.
class K4RTraningMatch : public K4RSideModeRun<K4RTraningMatch> {
public:
    static K4RTraningMatch& create(int level) {
        K4RTraningMatch& run = K4RSideModeRun::create();
        run.level = level;
        return run;
    }

    int level = 1;
    int totalChances = 3;
    int usedChances = 0;
    int goals = 0;
    std::vector<bool> goalArr;
    int addedStar = 0;
    std::map<int, bool> rewindDicByTalents;
    std::map<int, bool> rewindDicByAds;
};

// What the end of a coin-kick or dart-kick run paid, in the save that booked it; its result screen shows it.
struct K4RMiniGamePay {
    int coins = 0;
    bool newBest = false;
};

// One coin-kick run of five kicks.
class K4RKickCoinMatch : public K4RSideModeRun<K4RKickCoinMatch> {
public:
    int points = 0;
    int totalChances = 5;
    int usedChances = 0;
    std::vector<int> hittedList;
    std::optional<K4RMiniGamePay> paid;
};

// One dart-kick run of ten kicks.
class K4RKickDartMatch : public K4RSideModeRun<K4RKickDartMatch> {
public:
    int goals = 0;
    int points = 0;
    int totalChances = 10;
    int usedChances = 0;
    std::optional<K4RMiniGamePay> paid;
};
