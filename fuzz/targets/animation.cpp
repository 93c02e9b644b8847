// Clip sets and animator controllers (assets/anim/*.xml). A set's clips are sampled; a controller, over a
// small set of its own, is played for two seconds of frames with its parameters and states stirred.
#include <algorithm>
#include <cmath>
#include <vector>

#include "FuzzSupport.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"

namespace fuzz {
namespace {

// Controllers name these clips: "clips" may say anything, the loader gives this set.
constexpr const char* kClips = R"(<animationSet>
  <skeleton><bone name="root"/><bone name="a" parent="root"/></skeleton>
  <clip name="Loop" length="1" loop="true">
    <track bone="a"><key t="0" euler="0 0 0"/><key t="1" euler="0 90 0"/></track>
    <event t="0" name="start"/><event t="0.5" name="step"/>
  </clip>
  <clip name="Short" length="0.001" loop="true">
    <track bone="root"><key t="0" pos="0 0 0"/></track>
    <event t="0.001" name="tick"/>
  </clip>
  <clip name="Strike" length="0.5">
    <pose t="0"><bone name="a" euler="10 0 0"/></pose><pose t="0.5"><bone name="a" euler="0 0 0"/></pose>
    <event t="0.25" name="hit"/>
  </clip>
</animationSet>)";

// Parsed on the first call and then shared by every controller the process plays. The text is
// fixed, so a null set means the loader broke, not that the input was bad.
std::shared_ptr<const engine::AnimationSet> controllerClips() {
    static std::shared_ptr<const engine::AnimationSet> set =
        engine::AnimationSet::parse(kClips, "fuzz/clips");
    fuzzCheck(set != nullptr, "the fuzz clip set does not load");
    return set;
}

void sampleSet(const engine::AnimationSet& set) {
    engine::Pose pose = set.skeleton().restPose();
    for (const engine::AnimationClip& clip : set.clips()) {
        const float length = clip.length();
        // Before the start, both ends, the middle and well past the end: a clip of 0.5 s is
        // sampled at -1, 0, 0.25, 0.5 and 1.75.
        for (float t : {-1.0f, 0.0f, length * 0.5f, length, length * 3.5f}) {
            clip.sample(t, pose);
            clip.sampleClamped(t, pose);
        }
    }
}

void play(const std::shared_ptr<engine::AnimatorController>& controller) {
    engine::AnimatorStateMachine machine(controller);
    const int parameters = static_cast<int>(controller->parameters().size());
    const int states = static_cast<int>(controller->states().size());
    std::vector<engine::FiredAnimationEvent> events;
    for (int frame = 0; frame < 120; ++frame) {
        // Every tenth frame flips one parameter between zero and one, taking them in turn: with
        // three, frames 0, 10, 20 and 30 flip 0, 1, 2 and 0. The count is tested first because a
        // remainder by zero is undefined.
        if (parameters > 0 && frame % 10 == 0) {
            const int p = frame / 10 % parameters;
            machine.setValue(p, machine.value(p) == 0 ? 1.0f : 0.0f);
        }
        // Fades start on frames 39, 79 and 119; with two states they go to 0, 1 and 0.
        if (states > 0 && frame % 40 == 39) machine.crossFade(frame / 40 % states, 0.1f, 0);
        // Cleared each frame so that the check below sees only the events of this update.
        events.clear();
        machine.update(1.0f / 60, events);
        fuzzCheck(std::all_of(events.begin(), events.end(), [](const auto& e) { return e.event != nullptr; }),
                  "an event fired without its clip event");
    }
}

}  // namespace

void fuzzAnimation(Bytes bytes) {
    quietLog();
    const std::string_view text = asText(bytes);
    // The text is tried as a clip set first; only one refused as a set is tried as a controller.
    if (std::shared_ptr<engine::AnimationSet> set = engine::AnimationSet::parse(text, "fuzz/set")) {
        sampleSet(*set);
        return;
    }
    // The callback ignores the name it is asked for, so whatever set the text names, the
    // controller gets the fixed clips.
    std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::parse(
        text, "fuzz/controller", [](std::string_view) { return controllerClips(); });
    if (controller) play(controller);
}

}  // namespace fuzz
