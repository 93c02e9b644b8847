/*
 * Tests how a player's sensor grades a ball's touch by height and passes it to the handlers of the
 * player's current state. Grading is checked directly through getTouchPoint; the other cases throw
 * a body through the physics world at the sensor and read what TouchState wrote to a list owned by
 * the test. Handlers belong to the state that registered them, so several cases follow what
 * happens to them when that state is replaced or removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerBodyFixture.h"
#include "core/BaseAI.h"

using engine::Vector3;

namespace {

const char* bandName(TouchPoint p) {
    // Indexed by the enum's value, so the order must stay that of TouchPoint.
    static const char* names[] = {"TOP", "HIGH", "MIDDLE", "LOW"};
    return names[static_cast<int>(p)];
}

// A state that notes its touches on a list the test holds.
class TouchState : public BaseAI {
public:
    // Has to be set before the first touch, because the handlers write through it unchecked.
    std::vector<std::string>* seen = nullptr;
    std::string label;
    std::function<void()> onFirstTouch;

    void init() override {
        // Two enter handlers are registered so that a test can tell whether the second still runs
        // after the first has replaced the state.
        addHitBallHandler([this](BallTrigger&, TouchPoint p) {
            seen->push_back(label + " enter " + bandName(p));
            // The callback is taken out of the member before it is called, so it runs once even if
            // it leads to another touch.
            if (onFirstTouch) std::exchange(onFirstTouch, nullptr)();
        });
        addHitBallHandler([this](BallTrigger&, TouchPoint) { seen->push_back(label + " second"); });
        addHitBallStayHandler([this](BallTrigger&, TouchPoint) {
            // Stays repeat while the ball is inside; a run of them is kept as one entry.
            if (seen->empty() || seen->back() != label + " stay") seen->push_back(label + " stay");
        });
    }
};

class BallTriggerTest : public PlayerBodyTest {};

TEST_F(BallTriggerTest, TouchIsGradedStrictlyAboveEachMarker) {
    Body b = makePlayer("p", {2, 0, 3});
    struct Row {
        float y;
        TouchPoint band;
    };
    const Row rows[] = {{kTop + 0.01f, TouchPoint::TOP},
                        {kTop, TouchPoint::HIGH},
                        {kHigh + 0.01f, TouchPoint::HIGH},
                        {kHigh, TouchPoint::MIDDLE},
                        {kMiddle + 0.01f, TouchPoint::MIDDLE},
                        {kMiddle, TouchPoint::LOW},
                        {0.05f, TouchPoint::LOW},
                        {-1, TouchPoint::LOW}};
    // The point lies far from the body in x and z on purpose: only the height may decide the band.
    for (const Row& r : rows)
        EXPECT_EQ(b.trigger->getTouchPoint(Vector3{9, r.y, -4}), r.band) << "height " << r.y;

    // Markers move with the body: a crouched (lowered) sensor grades the same ball higher.
    b.trigger->transform()->setLocalPosition({0, -0.6f, 0});
    EXPECT_EQ(b.trigger->getTouchPoint(Vector3{0, kHigh + 0.01f - 0.6f, 0}), TouchPoint::HIGH);
}

TEST_F(BallTriggerTest, MissingMarkersGradeLowerAndAreReported) {
    Body b = makePlayer("p");
    b.trigger->topPoint = nullptr;
    // Capture starts before both the grading and the frame, so the report is caught whichever of
    // them makes it.
    LogLines log;
    EXPECT_EQ(b.trigger->getTouchPoint(Vector3{0, 3, 0}), TouchPoint::HIGH);
    Body other = makePlayer("q", {5, 0, 0});
    other.trigger->highPoint = nullptr;
    steps(1);
    EXPECT_TRUE(log.has("touch markers missing"));
}

// A real ball through the physics world into the sensor of a real body.
TEST_F(BallTriggerTest, BallEnteringTheSensorCallsEveryHandlerOfTheStateWithItsBand) {
    Body b = makePlayer("p");
    std::vector<std::string> seen;
    auto* first = b.player->setAI<TouchState>();
    first->seen = &seen;
    first->label = "A";
    // The first handler hands over: the state's remaining handlers of this touch still run.
    first->onFirstTouch = [&] {
        // The handover happens while the trigger is still calling A's handlers, so the list gains
        // B's entries and A must survive until the touch has been delivered.
        auto* next = b.player->setAI<TouchState>();
        next->seen = &seen;
        next->label = "B";
        next->init();
    };
    first->init();
    steps(2);

    engine::Rigidbody* ball = makeBall({0, kHigh + 0.2f, -3});
    ball->setVelocity({0, 0, 8});
    ASSERT_GT(stepUntil([&] { return !seen.empty(); }, 60), 0);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "A enter HIGH");
    EXPECT_EQ(seen[1], "A second");
    steps(3);
    // Still inside: the new state hears the stay, the replaced one is gone with its handlers.
    EXPECT_EQ(seen.back(), "B stay");
    // Two and one are B's handlers alone. Had A's stayed, there would be four and two.
    EXPECT_EQ(b.trigger->onHitBallHandler.size(), 2u);
    EXPECT_EQ(b.trigger->onHitBallStayHandler.size(), 1u);
}

TEST_F(BallTriggerTest, OnlyTheBallTouches) {
    Body b = makePlayer("p");
    std::vector<std::string> seen;
    auto* state = b.player->setAI<TouchState>();
    state->seen = &seen;
    state->label = "A";
    state->init();
    steps(1);
    engine::Rigidbody* stone = makeBall({0, 0.3f, -3});
    // The stone is made just like the ball, so the missing tag is what keeps it from counting.
    stone->gameObject()->setTag("Untagged");
    stone->setVelocity({0, 0, 8});
    steps(40);
    EXPECT_TRUE(seen.empty());
}

TEST_F(BallTriggerTest, HandlersGoWhenTheirStateIsDestroyed) {
    Body b = makePlayer("p");
    std::vector<std::string> seen;
    auto* state = b.player->setAI<TouchState>();
    state->seen = &seen;
    state->init();
    EXPECT_EQ(b.trigger->onHitBallHandler.size(), 2u);
    b.player->removeCurrentAI();
    EXPECT_EQ(b.trigger->onHitBallHandler.size(), 2u);  // until the frame ends
    steps(1);
    EXPECT_EQ(b.trigger->onHitBallHandler.size(), 0u);
    EXPECT_EQ(b.trigger->onHitBallStayHandler.size(), 0u);
}

}  // namespace
