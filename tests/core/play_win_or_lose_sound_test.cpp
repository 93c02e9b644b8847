/*
 * Plays whole kicks in a stepped world and compares what the outcome sound asks a recording sound
 * manager to play. The fixture puts the recorder in the world first; startKick() then adds a new
 * session and sound and steps once so that both have started. A test sets the static KickSession
 * fields before startKick(), raises win or lose on the session, runs frames and reads the log. The
 * statics and the log outlast a single kick, so a test has to reset them between kicks.
 */
#include "core/PlayWinOrLoseSound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KickSession.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

namespace {

// The slots and volumes the sound manager was asked to play.
class OutcomeLog : public SoundManager {
public:
    std::vector<std::string> played;
    // std::to_string writes six decimals, so 0.5 becomes "0.500000" and its first four characters
    // give "@0.50". Entries stay in call order, which the expected lists rely on.
    void play(std::string_view slot, float, float volume, float) override {
        played.push_back(std::string(slot) + "@" + std::to_string(volume).substr(0, 4));
    }
};

class OutcomeSound : public ::testing::Test {
protected:
    void SetUp() override { log = world.createObject("SoundManager")->addComponent<OutcomeLog>(); }

    // A kick scene's session and outcome sound, started.
    void startKick() {
        session = world.createObject("KickSession")->addComponent<KickSession>();
        sound = world.createObject("PlayWinOrLoseSound")->addComponent<PlayWinOrLoseSound>();
        world.step();
    }

    engine::World world;
    OutcomeLog* log = nullptr;
    KickSession* session = nullptr;
    PlayWinOrLoseSound* sound = nullptr;
};

TEST_F(OutcomeSound, EachModeSoundsItsOutcomeOnce) {
    using M = KickGameMode;
    struct Case {
        M mode;
        bool win;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {M::LEAGUE, true, {"cheerSound@1.00", "goalSound@0.50"}},
        {M::EVENTS, false, {"disappointSound@1.00"}},
        {M::TUTO, true, {"tutoGoalSound@1.00"}},
        {M::TRAINING, false, {"tutoMissSound@0.60"}},
        {M::DART_KICK, true, {}},
        {M::COIN_KICK, false, {"tutoMissSound@0.60"}},
        {M::FREE_KICK, true, {"cheerSound@1.00", "goalSound@0.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        KickSession::mode = c.mode;
        startKick();
        world.runFrames(3);
        EXPECT_TRUE(log->played.empty());  // nothing before the outcome
        if (c.win)
            session->setIsWin(true);
        else
            session->setIsLose(true);
        // Five frames instead of one, so a sound repeated each frame would show up as extra
        // entries.
        world.runFrames(5);
        EXPECT_EQ(log->played, c.expected);
        log->played.clear();
        world.destroy(session->gameObject());
        world.destroy(sound->gameObject());
        // Lets both destructions take effect before the next case adds its own session and sound.
        world.step();
    }
}

TEST_F(OutcomeSound, AReviveLetsTheRetriedKickSoundAgain) {
    KickSession::mode = KickGameMode::LEAGUE;
    startKick();
    session->setIsLose(true);
    world.runFrames(2);
    session->revive();
    world.runFrames(2);
    session->setIsLose(true);
    world.runFrames(2);
    EXPECT_EQ(log->played, (std::vector<std::string>{"disappointSound@1.00", "disappointSound@1.00"}));
}

TEST_F(OutcomeSound, ReplaysAreSilent) {
    // Watching a recording (a replayed kick has no session of its own) and the replay mode.
    KickSession::isReplay = true;
    startKick();
    EXPECT_FALSE(sound->enabled());
    world.destroy(sound->gameObject());
    world.step();
    // Cleared so that the second half depends on the replay mode alone. The log is not cleared in
    // between, so the last check covers both halves.
    KickSession::isReplay = false;
    KickSession::mode = KickGameMode::REPLAY;
    startKick();
    session->setIsWin(true);
    world.runFrames(3);
    EXPECT_FALSE(sound->enabled());
    EXPECT_TRUE(log->played.empty());
}

}  // namespace
