// Scripted input files (--input), played over their first frames.
#include "FuzzSupport.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

namespace fuzz {

void fuzzScriptedInput(Bytes bytes) {
    quietLog();
    std::string error;
    std::optional<engine::ScriptedInput> script = engine::ScriptedInput::parse(asText(bytes), error);
    if (!script) {
        // Holds for every refusal, even one that concerns the script as a whole.
        fuzzCheck(error.starts_with("input line "), "a script refused without naming its line");
        return;
    }
    // One state is carried through all 64 frames, and beginFrame comes before each poll, so input
    // builds up across frames.
    engine::InputState state;
    for (std::int64_t frame = 1; frame <= 64; ++frame) {
        state.beginFrame();
        script->poll(frame, state);
    }
}

}  // namespace fuzz
