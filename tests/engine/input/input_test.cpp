/*
 * Plays scripted pointer, key and text events and checks the frame in which game code sees them.
 * The fixture puts a script behind an InputSystem in a world, runs it, and gets back what a probe
 * component read from Input in each update. Scripts come from chained calls or from text, and both
 * go through the same run. Parsing errors, text and button names are checked without a world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;

namespace {

// What a game component saw of the pointer and Escape in each update.
struct Seen {
    std::int64_t frame;
    bool down, held, up;
    float x, y;
    bool escDown, escHeld, escUp;
};

// Writes down the input state once per update. The log belongs to the caller and must be set
// before the first frame, because update() uses it unchecked.
struct Probe : engine::Component {
    std::vector<Seen>* log = nullptr;
    void update() override {
        engine::Vector3 p = Input::mousePosition();
        log->push_back({engine::Time::frameCount(), Input::getMouseButtonDown(0), Input::getMouseButton(0),
                        Input::getMouseButtonUp(0), p.x, p.y, Input::getKeyDown(KeyCode::Escape),
                        Input::getKey(KeyCode::Escape), Input::getKeyUp(KeyCode::Escape)});
    }
};

class ScriptedInputTest : public ::testing::Test {
protected:
    // Takes the script by value and moves it on, as the input system owns its source. The log has
    // one entry per frame, the first at index 0.
    std::vector<Seen> run(ScriptedInput script, int frames) {
        engine::World world;
        world.addSystem(
            std::make_unique<engine::InputSystem>(std::make_unique<ScriptedInput>(std::move(script))));
        std::vector<Seen> log;
        world.createObject("probe")->addComponent<Probe>()->log = &log;
        world.runFrames(frames);
        return log;
    }
};

TEST_F(ScriptedInputTest, PressHoldMoveReleaseAndKeyReachUpdateAtTheirFrames) {
    ScriptedInput script;
    script.press(3, {100, 200}).move(5, {150, 250}).release(7).key(4, KeyCode::Escape);
    std::vector<Seen> log = run(std::move(script), 8);
    ASSERT_EQ(log.size(), 8u);
    // Frames count from 1 and the log from 0, so frame 3 is entry 2.
    auto at = [&](int frame) { return log[static_cast<std::size_t>(frame - 1)]; };
    EXPECT_EQ(at(1).frame, 1);
    EXPECT_FALSE(at(2).down || at(2).held || at(2).up);
    EXPECT_TRUE(at(3).down && at(3).held && !at(3).up);
    EXPECT_EQ(at(3).x, 100);
    EXPECT_EQ(at(3).y, 200);
    EXPECT_TRUE(!at(4).down && at(4).held);
    EXPECT_TRUE(at(4).escDown && at(4).escHeld);
    // A key event is a tap: set for frame 4, it is held in that frame and comes up in frame 5
    // without a line of its own.
    EXPECT_TRUE(at(5).escUp && !at(5).escHeld && !at(5).escDown);
    EXPECT_EQ(at(5).x, 150);
    // Nothing is scripted for frame 6, so button and position carry over from the frame before.
    EXPECT_TRUE(at(6).held && at(6).x == 150 && at(6).y == 250);
    EXPECT_TRUE(at(7).up && !at(7).held && !at(7).down);
    EXPECT_FALSE(at(8).down || at(8).held || at(8).up || at(8).escUp);
}

TEST_F(ScriptedInputTest, PressAndReleaseInOneFrameCountAsBoth) {
    ScriptedInput script;
    script.press(2, {10, 10}).release(2);
    std::vector<Seen> log = run(std::move(script), 3);
    // Held describes the state at the end of the frame's events, so it is false although both
    // edges are reported.
    EXPECT_TRUE(log[1].down && log[1].up && !log[1].held);
    EXPECT_FALSE(log[2].down || log[2].up);
}

TEST_F(ScriptedInputTest, FileFormatPlaysTheSameAsCode) {
    std::string error;
    // The text mixes in what a hand-written file may hold: comments on their own and after a
    // command, extra spaces, a Windows line ending and a blank line.
    auto parsed = ScriptedInput::parse(
        "# a drag\n"
        "3 press 100 200\n"
        "4   key Escape   # back\n"
        "5 move 150 250\r\n"
        "\n"
        "7 release\n"
        "8 text hi there\n",
        error);
    ASSERT_TRUE(parsed) << error;
    std::vector<Seen> log = run(std::move(*parsed), 7);
    EXPECT_TRUE(log[2].down && log[2].x == 100);
    EXPECT_TRUE(log[3].escDown);
    EXPECT_TRUE(log[4].x == 150 && log[4].y == 250 && log[4].held);
    EXPECT_TRUE(log[6].up);

    engine::InputState state;
    // The lines are out of frame order, and poll() is called for frame 8 before frame 2, so events
    // must be found by their frame number and not by their place in the text.
    parsed = ScriptedInput::parse("8 text hi there\n2 press 1 2 secondary\n", error);
    ASSERT_TRUE(parsed);
    parsed->poll(8, state);
    EXPECT_EQ(state.text(), "hi there");
    parsed->poll(2, state);
    EXPECT_TRUE(state.buttonDown(engine::MouseButton::Secondary));
    EXPECT_FALSE(state.buttonDown(engine::MouseButton::Primary));
}

TEST_F(ScriptedInputTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    // Among the reasons for refusal: frames start at 1 and end at 2147483647, coordinates must be
    // finite numbers, button and key names must be known, and no words may be left over.
    const char* bad[] = {"press 1 2", "0 press 1 2", "3 press 1", "3 press 1 y", "3 press 1 2 left",
                         "3 move 1 2 3", "3 key Esc", "3 key", "3 jump", "-2 release", "3 release primary x",
                         // its key would come up at a frame past the largest number
                         "9223372036854775807 key Escape", "2147483648 release", "3 press nan 2",
                         "3 move 1 inf", "3 press -infinity 2"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::parse(std::string("1 press 0 0\n") + line + "\n", error)) << line;
        // Searching backward from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(error.rfind("input line 2: ", 0), 0u) << line << " -> " << error;
    }
    std::string error;
    // The last frame allowed still takes a key, even though it comes up one frame later.
    ASSERT_TRUE(ScriptedInput::parse("2147483647 key Escape\n", error)) << error;
    EXPECT_FALSE(ScriptedInput::loadFile("/nonexistent/input.txt", error));
    EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos);
}

}  // namespace
