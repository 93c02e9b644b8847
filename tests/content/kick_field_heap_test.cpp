#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "HeapCount.h"
#include "KickBenchWorld.h"
#include "content/KickField.h"
#include "content/KickShot.h"
#include "core/Randomor.h"
#include "services/LM.h"

namespace {

class KickFieldFrame : public KickBenchWorld {
protected:
    void SetUp() override {
        KickBenchWorld::SetUp();
        if (!HeapCount::counting()) GTEST_SKIP() << "the sanitizer's allocator takes the C library's place";
    }

    // The allocations of frames 61 to 60 + frames of the scene, as tools/frame-cost counts them.
    HeapCount madeInFrames(const char* scene, int frames) {
        load(scene);
        world->runFrames(59);
        const HeapCount before = HeapCount::now();
        world->runFrames(frames);
        return HeapCount::now() - before;
    }
};

// The field AI's kick with the recorder filming it, frames 61 to 300 as tools/frame-cost counts them: a
// frame records every body's pose into the recording's own blocks and the players' steady steps allocate
// nothing, so what is left comes with what starts (a new state, its handlers and routines, a sound) and a
// new block of the recording every sixty frames or so: well under one allocation a frame. Bullet's are
// shown.
TEST_F(KickFieldFrame, AllocatesLessThanOnceAFrame) {
    constexpr int kFrames = 240;
    Randomor::resetTable();  // drawn after the scene's seed, as in a run of its own
    const HeapCount made = madeInFrames(kKickFieldScene, kFrames);
    ASSERT_FALSE(KickSession::instance()->isWin() || KickSession::instance()->isLose());
    EXPECT_LT(made.ours, static_cast<std::uint64_t>(kFrames));
    std::printf("ours %.2f, Bullet's own %.2f a frame\n", static_cast<double>(made.ours) / kFrames,
                static_cast<double>(made.bullet) / kFrames);
}

// "KickShot": the struck ball's flight, frames 61 to 90, filmed, with the keeper and the wall watching it,
// allocates less than once a frame. The goal's first text does not read the language table then: the
// scene read it as it loaded (a lookup allocates at most its own text).
TEST_F(KickFieldFrame, TheShotsFlightAllocatesLessThanOnceAFrameAndItsTextsAreReadWithTheScene) {
    constexpr int kFrames = 30;
    LM::reset();
    const HeapCount made = madeInFrames(kKickShotScene, kFrames);
    ASSERT_FALSE(KickSession::instance()->isWin() || KickSession::instance()->isLose());
    EXPECT_LT(made.ours + made.bullet, static_cast<std::uint64_t>(kFrames));

    const HeapCount before = HeapCount::now();
    EXPECT_FALSE(LM::getText("loading").empty());
    EXPECT_LE((HeapCount::now() - before).ours, 1u);
    LM::reset();
}

// "KickShot" from frame 61 to 300: the flight, the goal, the kick's end and the celebration. What the goal
// and the celebration show (the strike's burst, the goal effect, the slide trails, the kick-end panel) is
// built with the scene, a state's waits and handlers live in the state, and routines, bodies and events
// come from storage kept for reuse, so what is left is the new states themselves and the few objects made
// then: under one allocation a frame, where there were almost two.
TEST_F(KickFieldFrame, TheShotsGoalAndKickEndAllocateLessThanOnceAFrame) {
    constexpr int kFrames = 240;
    Randomor::resetTable();  // as in a run of its own, where the shot goes in
    LM::reset();
    const HeapCount made = madeInFrames(kKickShotScene, kFrames);
    ASSERT_TRUE(KickSession::instance()->isWin());
    EXPECT_LT(made.ours + made.bullet, static_cast<std::uint64_t>(kFrames));
    std::printf("%.2f a frame\n", static_cast<double>(made.ours + made.bullet) / kFrames);
    LM::reset();
}

}  // namespace
