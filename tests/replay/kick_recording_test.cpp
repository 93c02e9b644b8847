// The recording against the kick it films: "KickShot" played through its free kicker's real strike into
// the goal, the recorded ball of every filmed frame is where the live ball stood at the end of that frame.
#include <gtest/gtest.h>

#include <memory>

#include "GameScenesTest.h"
#include "content/KickShot.h"
#include "content/Scenes.h"
#include "core/Ball.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayData.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelDataGenerator.h"
#include "ui/replay/ReplayUI.h"

namespace {

using KickRecording = GameScenesTest;

TEST_F(KickRecording, EachFilmedFrameHoldsTheLiveBall) {
    world.loadScene(kKickShotScene);
    world.step();
    int filmed = 0;
    int inFlight = 0;  // filmed frames after the strike, before the goal
    int wonAt = -1;    // the frame count of the recording when the goal was given
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const std::shared_ptr<K4RReplayData> recording = K4RReplayManager::recording;
        const int before = recording ? recording->frameCount() : 0;
        world.step();
        const KickSession* session = KickSession::instance();
        ASSERT_TRUE(session && Ball::instance());
        if (!recording || recording != K4RReplayManager::recording) continue;
        if (recording->frameCount() == before) continue;
        ASSERT_EQ(recording->frameCount(), before + 1) << "one frame filmed a frame";
        const auto& recorded = recording->frames.back()->ballData;
        ASSERT_TRUE(recorded);
        const engine::Transform& live = *Ball::instance()->transform();
        ASSERT_EQ(recorded->pos, live.position()) << "filmed frame " << before;
        ASSERT_EQ(recorded->rotation, live.rotation()) << "filmed frame " << before;
        ++filmed;
        if (session->shootedNum > 0 && !session->isWin()) ++inFlight;
        if (session->isWin() && wonAt < 0) wonAt = before;
    }
    EXPECT_GT(inFlight, 20) << "the strike and the ball's flight are filmed";
    EXPECT_GE(wonAt, 0) << "the strike scores";
    EXPECT_GT(filmed, wonAt + 60) << "and the goal is filmed on";
}

}  // namespace
