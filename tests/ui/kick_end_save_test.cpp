// Saving the replay from the kick-end screen: the screen, kept over the instant replay's reloads, hears
// back from its save whatever the scene does meanwhile, and continuing waits for the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplayScenes.h"
#include "ui/KickEndView.h"

namespace {

using replay_ui_test::ReplayScenes;

class KickEndSave : public ReplayScenes {};

TEST_F(KickEndSave, ASaveDuringTheInstantReplaysReloadAnswersTheScreenAndUnlocksIt) {
    struct Case {
        int frames;
        bool saved;
    };
    for (const Case& c : {Case{40, true}, Case{29, false}}) {
        K4RReplayManager::recording = replay_test::recording(c.frames);
        int continued = 0;
        engine::Ref<KickEndView> view = KickEndView::create([&continued] { ++continued; }, [] {}, true);
        world.step();
        view->saveReplay();
        EXPECT_TRUE(view->isSaving());
        view->clickContinue();
        EXPECT_EQ(continued, 0) << "continuing waits for the save's answer";
        world.loadScene(SceneNames::KICK_SCENE);  // the instant replay
        ASSERT_TRUE(pumpUntil([&] { return view && !view->isSaving(); })) << c.frames;
        EXPECT_EQ(K4RReplayManager::recording->saved, c.saved) << c.frames;
        EXPECT_EQ(K4RReplayCookie::getAllReplays(1).size(), c.saved ? 1u : 0u) << c.frames;
        view->clickContinue();
        EXPECT_EQ(continued, 1) << c.frames;
        world.runFrames(2);
        K4RReplayCookie::deleteSlot(1);
    }
}

}  // namespace
