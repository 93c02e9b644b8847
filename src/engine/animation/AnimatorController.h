#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/NameIndex.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  // ints, bools (0 or 1) and triggers (0) too
};

// Float parameters take Greater and Less; ints those and Equals, NotEquals; bools If and IfNot; triggers If.
enum class ConditionMode { Greater, Less, Equals, NotEquals, If, IfNot };

struct AnimatorCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    // The source state's normalised time from which the transition may fire; none: conditions alone.
    std::optional<float> exitTime;
    // Seconds, or a fraction of the source state's length when not fixed.
    float duration = 0;
    bool fixedDuration = true;
};

// One clip of a 1D blend, weighted by the distance of the blend parameter to its threshold.
struct BlendMotion {
    const AnimationClip* clip = nullptr;
    float threshold = 0;
    int hints = 0;  // where the clip's key-search hints start in an animator's hints
};

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;  // a plain state ...
    std::vector<BlendMotion> blend;       // ... or a blend, thresholds ascending
    int blendParameter = -1;              // a float parameter
    float speed = 1;
    bool loop = false;             // the clip's flag unless the state overrides it
    std::vector<int> transitions;  // indices into AnimatorController::transitions, in file order
    int hints = 0;                 // where a plain state's key-search hints start in an animator's hints
};

// The animator's state machine as an asset (assets/anim/*.xml), over the clips of one animation set:
//
//   <animatorController clips="anim/test_body" default="Idle">
//     <parameter name="Speed" type="float" default="0"/>     float, int, bool or trigger
//     <state name="Idle" clip="Idle"/>                        optional speed="1" loop="true|false"
//     <state name="IdleOrRun" blend="Speed">
//       <motion clip="Idle" threshold="0"/>  <motion clip="Run" threshold="1"/>
//     </state>
//     <transition from="Idle" to="IdleOrRun" seconds="0.2">   or fraction="0.1" of the source's length
//       <condition parameter="RunOrStandBool" mode="if"/>     greater, less, equals, notEquals, if, ifNot
//     </transition>                                           with threshold="..." where it compares
//     <transition from="Shoot" to="Idle" exitTime="0.85" fraction="0.25"/>
//     <anyStateTransition to="Idle" seconds="0.1">
//       <condition parameter="Reset" mode="if"/>
//     </anyStateTransition>
//   </animatorController>
//
// The default state is the first one unless "default" names another.
class AnimatorController {
public:
    using SetLoader = std::function<std::shared_ptr<const AnimationSet>(std::string_view path)>;

    // Null, with an error per problem naming the path, when the text is not a valid controller; loadSet
    // gives the animation set named by "clips".
    static std::shared_ptr<AnimatorController> parse(std::string_view xml, std::string_view path,
                                                     const SetLoader& loadSet);

    const std::string& path() const { return path_; }
    const AnimationSet& clips() const { return *clips_; }
    const Skeleton& skeleton() const { return clips_->skeleton(); }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<int>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    // -1 for an unknown name.
    int findState(std::string_view name) const;
    int findParameter(std::string_view name) const;

    // Load-time checks of the names the code uses: an error per missing name, false when any is missing.
    bool requireStates(const std::vector<std::string_view>& names) const;
    bool requireParameters(const std::vector<std::string_view>& names) const;

    // The bone channels some clip of a state animates; the animator writes only these, so code may drive
    // the other bones (a head turned toward the ball) without the animation undoing it.
    const std::vector<bool>& animatedPositions() const { return animatedPositions_; }
    const std::vector<bool>& animatedRotations() const { return animatedRotations_; }
    // The same as a list of the bones with an animated channel, in bone order.
    const std::vector<AnimatedBone>& animatedBones() const { return animatedBones_; }

    // The size of an animator's key-search hints: every state's clips in turn get their own, so each
    // state playing keeps where it found its keys (see AnimationClip::sampleClamped).
    int hintCount() const { return hintCount_; }

private:
    friend class AnimatorControllerReader;
    AnimatorController() = default;
    void findAnimatedChannels();
    void assignHints();

    std::string path_;
    std::shared_ptr<const AnimationSet> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
    int defaultState_ = 0;
    NameIndex stateIndex_;
    NameIndex parameterIndex_;
    std::vector<bool> animatedPositions_;
    std::vector<bool> animatedRotations_;
    std::vector<AnimatedBone> animatedBones_;
    int hintCount_ = 0;
};

}  // namespace engine
