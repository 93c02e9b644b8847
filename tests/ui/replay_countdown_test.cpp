// The test kick's replay offer: one answer, true to watch, false when the time runs out or after a save
// has answered (one save however often it is pressed).
#include <gtest/gtest.h>

#include <vector>

#include "../replay/ReplayFixtures.h"
#include "../replay/ReplayWorld.h"
#include "ScreenFixture.h"
#include "core/K4RReplayManager.h"
#include "platform/DataFolder.h"
#include "replay/K4RReplayCookie.h"
#include "support/TestSupport.h"
#include "ui/framework/GameHint.h"
#include "ui/replay/ReplayCDView.h"

namespace {

class ReplayCountdown : public ScreenTest {
protected:
    // Saves made by these tests land in the temporary folder, which is a member and so exists
    // before this runs.
    void SetUp() override { platform::DataFolder::setRoot(dir.path()); }
    // Each call of the callback adds an entry, so comparing the whole vector with a single value
    // also catches a second answer.
    ReplayCDView* open(float seconds) {
        ReplayCDView* view =
            ReplayCDView::create(seconds, [this](bool replay) { answers.push_back(replay); });
        frames(1);
        return view;
    }

    platform::test::TempDir dir;
    std::vector<bool> answers;
};

TEST_F(ReplayCountdown, RunsOutIntoOneNoAndWatchingIsOneYes) {
    open(2);
    // 1.9 s is just inside the 2 s countdown and the next 0.2 s carries it past the end.
    runFor(1.9f);
    EXPECT_TRUE(answers.empty());
    runFor(0.2f);
    frames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(world.findObjectOfType<ReplayCDView>());

    answers.clear();
    open(5);
    driver.click("ReplayCDView/Panel/replayBtn");
    // Runs past the 5 s countdown, so a late no after the yes would show up as a second entry.
    runFor(6);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(ReplayCountdown, ASavePressedTwiceSavesOnceAndEndsWithNoWhateverItsAnswer) {
    struct Case {
        int frames;
        bool saved;
    };
    // A recording of 40 frames is saved and one of 29 is refused; either way the answer is no, and
    // only the hint's colour tells them apart.
    for (const Case& c : {Case{40, true}, Case{29, false}}) {
        answers.clear();
        K4RReplayManager::recording = replay_test::recording(c.frames);
        ReplayCDView* view = open(0.5f);
        view->onSave();
        view->onSave();
        runFor(1);  // past the countdown, which a save stops
        // The answer may take further frames after the save, so the world is pumped until it
        // arrives.
        ASSERT_TRUE(replay_test::pumpUntil(world, [&] { return !answers.empty(); })) << c.frames;
        frames(2);
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.frames << ": one answer";
        EXPECT_EQ(K4RReplayManager::recording->saved, c.saved) << c.frames;
        ASSERT_TRUE(GameHint::instance());
        EXPECT_EQ(GameHint::instance()->color, c.saved ? engine::Color::green : engine::Color::red);
        // Clears the hint so that the second case cannot pass on the first one's.
        GameHint::remove();
    }
    // Counts over both cases: one file from the 40 frames, none from the 29.
    EXPECT_EQ(K4RReplayCookie::getAllReplays(1).size(), 1u) << "one file for the two presses";
}

}  // namespace
