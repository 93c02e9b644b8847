#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// Input played from a script, for headless runs and tests: each step happens at the
// start of its frame (frame 1 is the first), steps of one frame in the order given.
//
// As a text file, one step a line ('#' starts a comment):
//   10 press 960 540            primary button down at (960, 540)
//   12 move 900 500
//   20 release                  primary up where the pointer is
//   25 press 40 40 secondary    also: middle
//   30 key Escape               down at frame 30, up at 31
//   31 keydown Space / 33 keyup Space
//   40 text hello world
class ScriptedInput final : public InputSource {
public:
    // Over a year of frames at 60 a second; a script's frames stay below it, so "frame + 1" never
    // overflows.
    static constexpr std::int64_t kMaxFrame = INT32_MAX;

    ScriptedInput& press(std::int64_t frame, Vector2 position, MouseButton button = MouseButton::Primary);
    ScriptedInput& move(std::int64_t frame, Vector2 position);
    ScriptedInput& release(std::int64_t frame, MouseButton button = MouseButton::Primary);
    // Down at `frame`, up the frame after.
    ScriptedInput& key(std::int64_t frame, KeyCode key);
    ScriptedInput& keyDown(std::int64_t frame, KeyCode key);
    ScriptedInput& keyUp(std::int64_t frame, KeyCode key);
    ScriptedInput& text(std::int64_t frame, std::string text);

    // Null, with the line and the reason in `error`, for a malformed script.
    static std::optional<ScriptedInput> parse(std::string_view script, std::string& error);
    static std::optional<ScriptedInput> loadFile(const std::string& file, std::string& error);

    void poll(std::int64_t frame, InputState& state) override;
    bool empty() const { return steps_.empty(); }

private:
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text };
    struct Step {
        Kind kind;
        Vector2 position;
        MouseButton button;
        KeyCode key;
        std::string text;
    };
    ScriptedInput& add(std::int64_t frame, Step step);

    std::map<std::int64_t, std::vector<Step>> steps_;
};

}  // namespace engine
