/*
 * Checks coroutines and delayed calls that belong to a component: when each kind of wait ends,
 * what cancels it, and that reused storage starts clean. A small component holds a routine factory
 * and launches it from start(), so routines begin in frame 1 of a fresh world. Tests then step the
 * world and compare frame numbers or counters. The expected values follow from 1/60 s per frame,
 * multiplied by the time scale for waits in scaled time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/Ref.h"

using engine::GameObject;
using engine::Routine;
using engine::World;

namespace {

// Runs a routine factory from start() so the world's clock is the one a game sees.
class Runner : public engine::Component {
public:
    // Must be set before the first step, since calling an empty std::function throws. It also
    // keeps the lambda alive: a coroutine made from a lambda reads its captures from that object,
    // so they stay valid as long as the component does.
    std::function<Routine(Runner&)> body;
    engine::RoutineHandle handle;
    void start() override { handle = startRoutine(body(*this)); }
};

Runner* makeRunner(World& world, std::function<Routine(Runner&)> body) {
    auto* r = world.createObject("runner")->addComponent<Runner>();
    r->body = std::move(body);
    return r;
}

// Frame in which a wait of `secs` scaled seconds, begun in frame 1, ends at the given time scale.
std::int64_t frameWhenSecondsEnd(float timeScale, float secs, bool real) {
    World world;
    engine::Time::setTimeScale(timeScale);
    std::int64_t endFrame = -1;
    // The two settings are captured by value and endFrame by reference, so the loop below can see
    // the moment the wait ends.
    makeRunner(world, [&, secs, real](Runner&) -> Routine {
        co_await (real ? engine::realSeconds(secs) : engine::seconds(secs));
        endFrame = engine::Time::frameCount();
    });
    // The limit is for waits that never end, as at time scale 0; they come back as -1.
    for (int i = 0; i < 2000 && endFrame < 0; ++i)
        world.step();
    return endFrame;
}

TEST(Routines, SecondsFollowScaledTimeRealSecondsDoNot) {
    struct Case {
        float scale;
        bool real;
        std::int64_t frame;  // begun in frame 1, at time 1/60 * scale
    };
    // At scale 1 the wait begins at 1/60 s and ends at 61/60 s, in frame 61. At scale 0.1 a frame
    // adds only 1/600 s, so it takes 600 frames more and ends in frame 601. Real seconds need 60
    // more frames at any scale, even 0.
    const Case cases[] = {
        {1.0f, false, 61}, {0.1f, false, 601}, {1.0f, true, 61}, {0.1f, true, 61}, {0.0f, true, 61},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frameWhenSecondsEnd(c.scale, 1.0f, c.real), c.frame) << c.scale << " real " << c.real;
    }
    EXPECT_EQ(frameWhenSecondsEnd(0.0f, 1.0f, false), -1);  // never, at time scale 0
}

TEST(Routines, TimeScaleZeroFreezesScaledClockOnly) {
    World world;
    engine::Time::setTimeScale(0);
    world.runFrames(30);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0);
    // 30 frames of 1/60 s, counted although the scaled clock stands still.
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.5f, 1e-5);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0f / 60, 1e-7);
    engine::Time::setTimeScale(0.1f);
    world.runFrames(60);
    // The scaled clock goes on from 0, not from the frozen half second: 60 frames of 0.1/60 s give
    // 0.1.
    EXPECT_NEAR(engine::Time::time(), 0.1f, 1e-5);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.1f / 60, 1e-7);
}

TEST(Routines, NextFrameEndOfFrameAndConditions) {
    Journal j;
    World world;
    bool flag = false;
    makeRunner(world, [&](Runner&) -> Routine {
        j.add("begin " + std::to_string(engine::Time::frameCount()));
        co_await engine::nextFrame();
        j.add("next " + std::to_string(engine::Time::frameCount()));
        co_await engine::endOfFrame();
        j.add("eof " + std::to_string(engine::Time::frameCount()));
        co_await engine::until([&] { return flag; });
        j.add("until " + std::to_string(engine::Time::frameCount()));
        co_await engine::whileTrue([&] { return flag; });
        j.add("while " + std::to_string(engine::Time::frameCount()));
    });
    // The end-of-frame wait resumes within frame 2. The flag is still false in frames 3 and 4, so
    // the routine sits in until().
    world.runFrames(4);
    flag = true;
    // The flag set after frame 4 is seen in frame 5. whileTrue() then holds through frame 6 and
    // lets go in frame 7, after the flag is cleared.
    world.runFrames(2);
    flag = false;
    world.step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"begin 1", "next 2", "eof 2", "until 5", "while 7"}));
}

TEST(Routines, AwaitingARoutineRunsItInside) {
    Journal j;
    World world;
    auto child = [&](int n) -> Routine {
        j.add("child " + std::to_string(n));
        co_await engine::nextFrame();
        j.add("child done " + std::to_string(engine::Time::frameCount()));
    };
    makeRunner(world, [&](Runner&) -> Routine {
        // The child begins at once, in the parent's frame, and the parent goes on in the very
        // frame the child ends: both report frame 2.
        co_await child(1);
        j.add("parent " + std::to_string(engine::Time::frameCount()));
    });
    world.runFrames(3);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"child 1", "child done 2", "parent 2"}));
}

TEST(Routines, DroppedWithTheirOwnerOnDestroyDeactivationAndStop) {
    struct Case {
        const char* name;
        std::function<void(World&, Runner&)> act;
    };
    const Case cases[] = {
        {"destroy", [](World& w, Runner& r) { w.destroy(r.gameObject()); }},
        {"deactivate", [](World&, Runner& r) { r.gameObject()->setActive(false); }},
        {"stopRoutine", [](World&, Runner& r) { r.stopRoutine(r.handle); }},
        {"stopAll", [](World&, Runner& r) { r.stopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        World world;
        int ticks = 0;
        Runner* r = makeRunner(world, [&](Runner&) -> Routine {
            // Never ends by itself, so if the ticks stop it is due to the action under test.
            for (;;) {
                ++ticks;
                co_await engine::nextFrame();
            }
        });
        world.runFrames(3);
        c.act(world, *r);
        // Read after the action but before another frame: not a single further tick is allowed,
        // even where the owner is destroyed.
        int before = ticks;
        world.runFrames(3);
        EXPECT_EQ(ticks, before) << c.name;
    }
}

TEST(Routines, ARoutineMayStopItself) {
    World world;
    int after = 0;
    makeRunner(world, [&](Runner& self) -> Routine {
        co_await engine::nextFrame();
        // The body is running at this point, so it carries on to the next co_await; from that wait
        // it is never resumed.
        self.stopAllRoutines();
        co_await engine::nextFrame();
        ++after;
    });
    world.runFrames(5);
    EXPECT_EQ(after, 0);
}

TEST(DelayedCalls, FireOnceRepeatCancelAndDieWithTheComponent) {
    World world;
    GameObject* go = world.createObject("x");
    auto* c = go->addComponent<Runner>();
    // start() calls the body in any case, so it needs one that ends at once.
    c->body = [](Runner&) -> Routine { co_return; };
    int once = 0, repeat = 0, cancelled = 0;
    c->invoke(
        "once", [&] { ++once; }, 0.5f);
    // The first number is the delay to the first call, the second the time between calls.
    c->invokeRepeating(
        "rep", [&] { ++repeat; }, 0.2f, 0.5f);
    c->invoke(
        "gone", [&] { ++cancelled; }, 0.3f);
    c->cancelInvoke("gone");
    EXPECT_TRUE(c->isInvoking("once"));
    EXPECT_FALSE(c->isInvoking("gone"));
    world.runFrames(60);  // 1 s: repeats at 0.2 and 0.7
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(c->isInvoking("once"));
    world.destroy(go);
    // Two more seconds, in which calls at 1.2, 1.7, 2.2 and 2.7 s would have fallen due.
    world.runFrames(120);
    EXPECT_EQ(repeat, 2);
}

// More routines at once than one block of records holds each keep their own frame and state; once they
// ended, the next ones take their records and frames afresh and run from their start, as do delayed calls
// on the records of cancelled ones.
TEST(Routines, ManyAtOnceKeepTheirOwnStateAndTheirRecordsServeAgainFresh) {
    constexpr int kMany = 40;
    World world;
    std::vector<int> steps(kMany, 0);
    auto wave = [&] {
        for (int i = 0; i < kMany; ++i) {
            // The index is captured by value because the loop is over by the time start() runs the
            // body.
            makeRunner(world, [&steps, i](Runner&) -> Routine {
                for (int n = 0; n < 3; ++n) {
                    int mine = i;  // lives in the frame across the wait
                    co_await engine::nextFrame();
                    // Each routine adds to its own slot three times: number 4 adds 5 each time and
                    // ends at 15. Mixed-up frames would put the sums in wrong slots.
                    steps[static_cast<std::size_t>(mine)] += mine + 1;
                }
            });
        }
    };
    wave();
    // One frame to start, three to resume, one to spare.
    world.runFrames(5);
    for (int i = 0; i < kMany; ++i)
        EXPECT_EQ(steps[static_cast<std::size_t>(i)], 3 * (i + 1)) << i;
    // The counters are not reset, so a full second run doubles them: slot 4 goes from 15 to 30.
    wave();
    world.runFrames(5);
    for (int i = 0; i < kMany; ++i)
        EXPECT_EQ(steps[static_cast<std::size_t>(i)], 6 * (i + 1)) << i;

    auto* c = world.createObject("x")->addComponent<Runner>();
    c->body = [](Runner&) -> Routine { co_return; };
    int repeats = 0, once = 0;
    c->invokeRepeating(
        "rep", [&] { ++repeats; }, 0.1f, 0.1f);
    // Ten frames are about 0.167 s: the call at 0.1 s happens, the one at 0.2 s does not.
    world.runFrames(10);
    c->cancelInvoke("rep");
    world.step();  // the cancelled call's record is free again
    c->invoke(
        "once", [&] { ++once; }, 0.1f);
    EXPECT_FALSE(c->isInvoking("rep"));
    // Long enough for many repeats, so a period left over from the cancelled call would show in
    // either counter.
    world.runFrames(60);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(c->isInvoking());
}

// A call runs where it is kept: cancelling itself and scheduling many more from inside leaves it whole to
// its end, and the new ones run at their time.
TEST(DelayedCalls, ACallMayCancelItselfAndScheduleOthersFromInside) {
    World world;
    auto* c = world.createObject("x")->addComponent<Runner>();
    c->body = [](Runner&) -> Routine { co_return; };
    std::vector<std::string> heard;
    int later = 0;
    const std::string words(64, 'w');  // a capture too large to sit inside the function object
    c->invokeRepeating(
        "rep",
        [&, words] {
            c->cancelInvoke("rep");
            for (int i = 0; i < 40; ++i)
                c->invoke(
                    "later", [&] { ++later; }, 0.1f);
            // Reads the capture after the cancel and forty new calls. It is intact only if neither
            // of them destroyed or moved the running function.
            heard.push_back(words);
        },
        0.1f, 0.1f);
    // Half a second: the repeating call runs at 0.1 s and the forty others 0.1 s later.
    world.runFrames(30);
    EXPECT_EQ(heard, std::vector<std::string>{words});
    EXPECT_EQ(later, 40);
}

}  // namespace
