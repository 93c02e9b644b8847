#include <gtest/gtest.h>

#include <cstdio>

#include "HeapCount.h"
#include "KickBenchWorld.h"
#include "content/BallTestShot.h"
#include "content/BenchKeeper.h"
#include "content/BenchRunner.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "engine/physics/bullet/BulletHeap.h"

namespace {

class KickBenchFrame : public KickBenchWorld {
protected:
    // Nothing new starts from here on: no strike, glance, dive or shot, and the ball lies on the grass
    // (its contact with it reported every physics step) where it meets nothing. What runs keeps running.
    void quieten() {
        for (BenchRunner* r : world->findObjectsOfType<BenchRunner>()) {
            r->strikeEvery = 0;
            r->glances = false;
        }
        world->findObjectOfType<BenchKeeper>()->setEnabled(false);
        auto* shot = world->findObjectOfType<BallTestShot>();
        shot->cancelInvoke();
        auto* ball = Ball::instance()->getComponent<BallBody>();
        ball->setPosition(shot->spot);
        ball->setVelocity(engine::Vector3::zero);
        ball->setAngularVelocity(engine::Vector3::zero);
    }
};

// Whatever the frame holds (runs, strikes, dives, shots, the net's bulge), the engine and the game walk
// their own lists, never the whole scene.
TEST_F(KickBenchFrame, NoFrameSearchesTheWholeScene) {
    load();
    std::uint64_t scans = world->wholeSceneScans();
    seconds(7.0f);
    EXPECT_EQ(world->wholeSceneScans(), scans);
}

// Once what was started has played out, a frame (22 players running to and fro and watching the ball, the
// ball at rest, contacts reported every physics step) allocates nothing on the heap; Bullet's blocks, taken
// as bodies move through its broadphase, come from the slabs of its own heap (where a build keeps it), so it
// allocates nothing either. Starting something (a strike's end detector, a glance's tweens, a routine)
// allocates.
TEST_F(KickBenchFrame, ASteadyFrameAllocatesNothing) {
    if (!HeapCount::counting()) GTEST_SKIP() << "the sanitizer's allocator takes the C library's place";
    constexpr float kSeconds = 3.0f;
    load();
    seconds(1.0f);
    quieten();
    seconds(4.0f);
    HeapCount before = HeapCount::now();
    seconds(kSeconds);
    HeapCount made = HeapCount::now() - before;
    EXPECT_EQ(made.ours, 0u);
    if (engine::BulletHeap::installed()) {
        EXPECT_EQ(made.bullet, 0u);
    }
    std::printf("Bullet's own allocations: %.2f a frame\n",
                static_cast<double>(made.bullet) / (kSeconds * 60));
}

}  // namespace
