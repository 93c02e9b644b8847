/*
 * Stores input steps by frame number and replays them into an InputState when that frame is
 * polled. Steps come either from the chained builder calls or from parse, which reads a text
 * script line by line and makes the same calls. loadFile only reads the file and hands its content
 * to parse. Parsing stops at the first bad line, so a caller gets a whole script or none.
 */
#include "engine/input/ScriptedInput.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Splits on runs of spaces and tabs, so no word is empty and a blank line gives an empty list. The
// words are views into line, which rest() relies on.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Accepts s only if the number takes up the whole word: "12x" fails, and so does "1.5" when T is
// an integer. A value out of range for T fails too.
template <class T>
bool number(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::optional<MouseButton> buttonNamed(std::string_view name) {
    if (name == "primary") return MouseButton::Primary;
    if (name == "secondary") return MouseButton::Secondary;
    if (name == "middle") return MouseButton::Middle;
    return std::nullopt;
}

// The text after the first two words, as typed.
std::string_view rest(std::string_view line, std::string_view second) {
    // second must be a view into line itself, because its offset is found by subtracting pointers.
    // In "40 text hello world" the word "text" ends at offset 7, and the tail without its leading
    // blank is "hello world".
    std::size_t at = static_cast<std::size_t>(second.data() + second.size() - line.data());
    std::string_view tail = line.substr(at);
    while (!tail.empty() && (tail.front() == ' ' || tail.front() == '\t'))
        tail.remove_prefix(1);
    return tail;
}

}  // namespace

ScriptedInput& ScriptedInput::add(std::int64_t frame, Step step) {
    // operator[] creates the frame's list on its first step; appending keeps the order in which
    // steps were added.
    steps_[frame].push_back(std::move(step));
    return *this;
}

ScriptedInput& ScriptedInput::press(std::int64_t frame, Vector2 position, MouseButton button) {
    return add(frame, {Kind::Press, position, button, KeyCode::None, {}});
}
ScriptedInput& ScriptedInput::move(std::int64_t frame, Vector2 position) {
    return add(frame, {Kind::Move, position, MouseButton::Primary, KeyCode::None, {}});
}
ScriptedInput& ScriptedInput::release(std::int64_t frame, MouseButton button) {
    // The position is a placeholder: poll passes only the button on, so the pointer stays where it
    // was.
    return add(frame, {Kind::Release, {}, button, KeyCode::None, {}});
}
// The up goes on the next frame so that the key reads as held during `frame`. With both steps in
// one frame, keyHeld would already be false when the game looks.
ScriptedInput& ScriptedInput::key(std::int64_t frame, KeyCode k) {
    keyDown(frame, k);
    return keyUp(frame + 1, k);
}
ScriptedInput& ScriptedInput::keyDown(std::int64_t frame, KeyCode k) {
    return add(frame, {Kind::KeyDown, {}, MouseButton::Primary, k, {}});
}
ScriptedInput& ScriptedInput::keyUp(std::int64_t frame, KeyCode k) {
    return add(frame, {Kind::KeyUp, {}, MouseButton::Primary, k, {}});
}
ScriptedInput& ScriptedInput::text(std::int64_t frame, std::string t) {
    return add(frame, {Kind::Text, {}, MouseButton::Primary, KeyCode::None, std::move(t)});
}

// Only steps stored under exactly this frame are played, so those of a frame that is never polled
// are lost. Steps are not removed: polling the same frame twice applies them twice.
void ScriptedInput::poll(std::int64_t frame, InputState& state) {
    auto it = steps_.find(frame);
    if (it == steps_.end()) return;
    for (const Step& s : it->second) {
        switch (s.kind) {
            case Kind::Press:
                state.press(s.button, s.position);
                break;
            case Kind::Move:
                state.moveTo(s.position);
                break;
            case Kind::Release:
                state.release(s.button);
                break;
            case Kind::KeyDown:
                state.keyDown(s.key);
                break;
            case Kind::KeyUp:
                state.keyUp(s.key);
                break;
            case Kind::Text:
                state.addText(s.text);
                break;
        }
    }
}

std::optional<ScriptedInput> ScriptedInput::parse(std::string_view script, std::string& error) {
    ScriptedInput input;
    std::size_t lineNumber = 0;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        // On a last line without a newline end is npos, and substr then takes all that remains.
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        ++lineNumber;
        // Drops the carriage return of Windows line ends, which would otherwise stick to the last
        // word and break number and name matching.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The comment is cut before the words are split, so a '#' inside a text step ends the text
        // as well.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> w = words(line);
        // Blank and comment-only lines are skipped, but they have been counted, so error messages
        // give the line number as an editor shows it.
        if (w.empty()) continue;
        // Returns nullopt so that "return fail(...)" both fills in error and leaves parse with an
        // empty result.
        auto fail = [&](const std::string& why) {
            error = "input line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        std::int64_t frame = 0;
        // The word count is tested first, since w[0] and w[1] exist only if it holds. w[0] must be
        // a whole number within the frame range.
        if (w.size() < 2 || !number(w[0], frame) || frame < 1 || frame > kMaxFrame)
            return fail("expected a frame (1 to " + std::to_string(kMaxFrame) + ") and a step");
        std::string_view action = w[1];
        if (action == "press" || action == "move") {
            float x = 0, y = 0;
            if (w.size() < 4 || !number(w[2], x) || !number(w[3], y))
                return fail(std::string(action) + " needs x y");
            // std::from_chars also reads "inf" and "nan" as floats, so number() alone would let
            // them through as positions.
            if (!std::isfinite(x) || !std::isfinite(y))
                return fail(std::string(action) + " needs finite x y, not " + std::string(w[2]) + " " +
                            std::string(w[3]));
            if (action == "move") {
                if (w.size() != 4) return fail("move takes x y");
                input.move(frame, {x, y});
                continue;
            }
            // Without a fifth word the button is primary; an unknown name gives an empty optional,
            // which the next line reports.
            std::optional<MouseButton> button = w.size() > 4 ? buttonNamed(w[4]) : MouseButton::Primary;
            if (!button || w.size() > 5) return fail("press takes x y [primary|secondary|middle]");
            input.press(frame, {x, y}, *button);
        } else if (action == "release") {
            std::optional<MouseButton> button = w.size() > 2 ? buttonNamed(w[2]) : MouseButton::Primary;
            if (!button || w.size() > 3) return fail("release takes [primary|secondary|middle]");
            input.release(frame, *button);
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            // A wrong word count and an unknown key name both end as an empty optional, so one
            // message covers them.
            std::optional<KeyCode> k = w.size() == 3 ? keyFromName(w[2]) : std::nullopt;
            if (!k) return fail(std::string(action) + " needs one key name (Escape, A, Alpha1, F5, ...)");
            if (action == "key") input.key(frame, *k);
            if (action == "keydown") input.keyDown(frame, *k);
            if (action == "keyup") input.keyUp(frame, *k);
        } else if (action == "text") {
            // Taken from the line rather than from the words, so runs of blanks inside the text
            // and blanks at its end are kept.
            input.text(frame, std::string(rest(line, w[1])));
        } else {
            return fail("unknown step '" + std::string(action) + "'");
        }
    }
    return input;
}

std::optional<ScriptedInput> ScriptedInput::loadFile(const std::string& file, std::string& error) {
    // Binary mode keeps the bytes as they are on every platform; parse deals with the carriage
    // returns.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read input file " + file;
        return std::nullopt;
    }
    std::string script(std::istreambuf_iterator<char>(in), {});
    return parse(script, error);
}

}  // namespace engine
