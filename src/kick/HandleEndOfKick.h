#pragma once
#include <functional>

#include "core/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "levelgen/LevelDataGenerator.h"

// What the end-of-kick handlers share: each is a component on a fresh object named after it, made by
// its class's create once the referee has ended the kick, and reads the outcome from the session.
class HandleEndOfKick : public engine::Component {
public:
    static constexpr float HANDLE_DELAY = 1.5f;  // seconds from the end of the kick to the handler's step

    // A kick that is not won is handled as lost.
    static bool kickWon();
    static int reviveTime();

protected:
    template <class T>
    static T* make(const char* name) {
        engine::World* world = engine::World::current();
        return world ? world->createObject(name)->addComponent<T>() : nullptr;
    }

    // Runs the step once the ball is in play. While a rewind runs it is dropped: the rewind rebuilds
    // the kick, whose own end gets a handler of its own. While play is held it waits for it, so a
    // pause never leaves the kick without a way on.
    void guarded(std::function<void()> step);
    // The revive rewind of the last kick.
    static void rewind();
    void destroySelf();
    // Counts the chance just played of a side mode's run (none: nothing to count); true when another is
    // left, the kick scene then loading for it with fresh level data.
    template <class Run>
    static bool playNextChance(Run* run) {
        LevelDataGenerator::reset();
        if (!run) return false;
        run->usedChances += 1;
        run->invalidate();
        if (run->usedChances >= run->totalChances) return false;
        loadSceneByName(SceneNames::KICK_SCENE);
        return true;
    }

private:
    engine::Routine whenPlaying(std::function<void()> step);
};
