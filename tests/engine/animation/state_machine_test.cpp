/*
 * Runs an animator state machine frame by frame over two small clips and checks when events fire,
 * when transitions are taken and which controller XML is refused. The helpers build a controller
 * from an XML body and hand it the shared clip set, then each test makes its own machine and
 * advances it with update, which appends fired events to the caller's vector. Frame numbers in the
 * expectations follow from a 1/60 s step where the first update shows time 0, so update f shows
 * f/60 s.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"

using engine::AnimationSet;
using engine::AnimatorController;
using engine::AnimatorStateMachine;
using engine::FiredAnimationEvent;

namespace {

constexpr float kFrame = 1.0f / 60;

// A one-second loop with a step at its middle, and a half-second strike.
constexpr const char* kClips = R"(<animationSet>
  <skeleton><bone name="a"/></skeleton>
  <clip name="Loop" length="1" loop="true">
    <track bone="a"><key t="0" euler="0 0 0"/><key t="1" euler="0 90 0"/></track>
    <event t="0.5" name="step"/>
  </clip>
  <clip name="Strike" length="0.5">
    <track bone="a"><key t="0" euler="0 0 0"/></track>
  </clip>
</animationSet>)";

std::shared_ptr<const AnimationSet> clips() {
    // Parsed on the first call and then shared by every controller in these tests.
    static std::shared_ptr<const AnimationSet> set = AnimationSet::parse(kClips, "anim/clips");
    return set;
}

std::shared_ptr<AnimatorController> controller(const std::string& body,
                                               const std::string& path = "anim/ctl") {
    std::string xml = "<animatorController clips=\"anim/clips\">" + body + "</animatorController>";
    // The loader ignores the name it is asked for and returns the shared clips, so no asset file
    // is needed. Bad XML gives a null controller, which callers check first.
    return AnimatorController::parse(xml, path, [](std::string_view) { return clips(); });
}

// Loop is the first state, and the tests that do not call play begin in it.
constexpr const char* kStates = R"(<parameter name="Go" type="bool"/><parameter name="Count" type="int"/>
  <state name="Loop" clip="Loop"/><state name="Strike" clip="Strike"/>)";

TEST(AnimatorStateMachine, LoopingEventFiresOncePerCycleInItsFrame) {
    auto c = controller(kStates);
    ASSERT_TRUE(c);
    AnimatorStateMachine m(c);
    std::vector<int> frames;
    // 181 updates cover times 0 to 3 s. The event at 0.5 s is due at 0.5, 1.5 and 2.5, which are
    // updates 30, 90 and 150.
    for (int f = 0; f <= 180; ++f) {
        std::vector<FiredAnimationEvent> events;
        m.update(kFrame, events);
        // The frame is pushed once per event, so an event fired twice in one update would show up
        // as a repeated number.
        for (std::size_t i = 0; i < events.size(); ++i)
            frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{30, 90, 150}));  // the first update shows time 0
}

TEST(AnimatorStateMachine, LoopingExitTimeIsOfferedOncePerCycle) {
    auto c = controller(std::string(kStates) + R"(<transition from="Loop" to="Strike" exitTime="0.5">
        <condition parameter="Go" mode="if"/></transition>)");
    ASSERT_TRUE(c);
    AnimatorStateMachine m(c);
    std::vector<FiredAnimationEvent> events;
    // Update 42 shows 42/60 = 0.7, past the exit time of 0.5, which went by while Go was still
    // unset.
    for (int f = 0; f <= 42; ++f)  // normalised 0.7
        m.update(kFrame, events);
    m.setValue(c->findParameter("Go"), 1);  // too late for this cycle's 0.5
    int f = 43;
    // The limit of 300 ends the loop if the transition is never taken, so the test fails and does
    // not hang.
    for (; m.currentState() == c->findState("Loop") && f < 300; ++f)
        m.update(kFrame, events);
    // The loop adds one to f after the update that left the state, so that update was f - 1. A
    // normalised time of 1.5 in a one-second clip is update 90.
    EXPECT_EQ(f - 1, 90) << "taken as the next cycle passes 1.5";
}

TEST(AnimatorStateMachine, IntConditionsCompare) {
    auto c = controller(std::string(kStates) + R"(<transition from="Loop" to="Strike">
        <condition parameter="Count" mode="greater" threshold="2"/>
        <condition parameter="Count" mode="notEquals" threshold="4"/></transition>)");
    ASSERT_TRUE(c);
    struct Row {
        int count;
        bool taken;
    };
    // Both conditions must hold. 2 is not greater than 2, 3 passes both, 4 is greater but equals
    // the excluded value, and 5 passes both.
    for (Row r : {Row{2, false}, Row{3, true}, Row{4, false}, Row{5, true}}) {
        // A new machine per row, so no row starts from the Strike state that an earlier one
        // reached.
        AnimatorStateMachine m(c);
        m.setValue(c->findParameter("Count"), static_cast<float>(r.count));
        std::vector<FiredAnimationEvent> events;
        m.update(kFrame, events);
        EXPECT_EQ(m.currentState() == c->findState("Strike"), r.taken) << r.count;
    }
}

TEST(AnimatorStateMachine, EventsFiredInOneUpdateAreBounded) {
    auto c = controller(kStates);
    ASSERT_TRUE(c);
    struct Case {
        const char* what;
        float startTime;  // normalised
        float deltaTime;
    };
    const Case cases[] = {
        {"a billion loops in one frame", 0, 1e9f},
        {"more loops than a double counts", 0, 1e30f},
        {"an infinite step", 0, std::numeric_limits<float>::infinity()},
        // Past 2^53 adding one length leaves the time as it is.
        {"a time too large to step", 1e17f, kFrame},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AnimatorStateMachine m(c);
        // Loop is one second long, so its normalised start time is also a time in seconds.
        m.play(c->findState("Loop"), k.startTime);
        // Further updates check that the bound still holds from whatever time the first huge step
        // left behind.
        for (int f = 0; f < 3; ++f) {
            std::vector<FiredAnimationEvent> events;
            m.update(k.deltaTime, events);
            // This is an upper limit. How many events do fire in such a step is left open.
            EXPECT_LE(events.size(), 64u);
        }
    }
}

TEST(AnimatorControllerXml, BadDataIsRefusedWithThePathAndTheReason) {
    struct Case {
        std::string body;
        std::string reason;
    };
    // Each reason is a fragment of the expected message, so a row fails if its XML is turned down
    // on other grounds. The speed rows cover large values and a negative one, so the limit applies
    // in both directions.
    const Case cases[] = {
        {R"(<state name="S" clip="Nope"/>)", "unknown clip"},
        {"", "no states"},
        {R"(<state name="S" clip="Loop"/><state name="S" clip="Loop"/>)", "named twice"},
        {std::string(kStates) + R"(<transition from="Loop" to="Strike"/>)", "conditions or an exit time"},
        {std::string(kStates) + R"(<transition from="Loop" to="Gone" exitTime="1"/>)", "unknown state"},
        {std::string(kStates) +
             R"(<transition from="Loop" to="Strike"><condition parameter="Go" mode="greater" threshold="1"/></transition>)",
         "does not fit"},
        {std::string(kStates) +
             R"(<transition from="Loop" to="Strike" exitTime="1" seconds="1" fraction="0.1"/>)",
         "together"},
        {R"(<parameter name="P" type="vector"/><state name="S" clip="Loop"/>)", "type must be"},
        {R"(<state name="S" blend="Go"><motion clip="Loop" threshold="0"/></state>)", "float parameter"},
        {R"(<state name="S" clip="Loop" speed="1e9"/>)", "speed must be"},
        {R"(<state name="S" clip="Loop" speed="1e30"/>)", "speed must be"},
        {R"(<state name="S" clip="Loop" speed="-101"/>)", "speed must be"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps a message logged for an earlier one from satisfying the
        // checks below.
        LogCapture log;
        EXPECT_FALSE(controller(c.body, "anim/broken_ctl")) << c.body;
        EXPECT_TRUE(log.mentions("anim/broken_ctl")) << c.body;
        EXPECT_TRUE(log.mentions(c.reason)) << c.body << " -> " << (log.errors.empty() ? "" : log.errors[0]);
    }
}

}  // namespace
