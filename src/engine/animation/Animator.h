#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/Pose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays a controller on the skeleton below its object (layer 0 only). The animation system evaluates it
// once a frame after every update and before any lateUpdate, in scaled time times speed, and writes the
// animated bone channels to the bone transforms. No root motion: displacement stays in the bones.
// Disabling and enabling it again restarts it at the default state with default parameters.
class Animator : public Component {
public:
    // Binds the skeleton's bones below this object by path and starts at the default state.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // An unknown state logs an error and changes nothing.
    void play(std::string_view state, float normalizedTime = 0);
    // The fade lasts normalizedDuration of the target state's length; the target starts at the offset.
    void crossFade(std::string_view state, float normalizedDuration, float normalizedTimeOffset = 0);
    void crossFadeInFixedTime(std::string_view state, float seconds);

    // During a fade the old state is current; empty without a controller.
    const std::string& currentStateName() const;
    bool isCurrentState(std::string_view state) const { return currentStateName() == state; }
    float currentNormalizedTime() const;
    float currentStateLength() const;
    // The state faded into, empty outside a fade.
    const std::string& nextStateName() const;
    bool hasState(std::string_view state) const;
    // Seconds; 0 (and an error) for an unknown state.
    float stateLength(std::string_view state) const;

    // An unknown parameter or one of another type logs an error; reads then give 0 or false.
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;  // triggers too
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    // Stays set until a transition uses it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    // 0 pauses, 1 is normal.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // The bound bone transforms in bone order (null for a missing bone).
    int boneCount() const { return static_cast<int>(bones_.size()); }
    Transform* bone(int index) const;
    // Local poses of the bone transforms as they are now, in bone order.
    Pose getBonePose() const;
    // Sets every bone from a pose in bone order (the replay poses a disabled animator this way).
    void setBonePose(const Pose& pose);

    // One frame of the animation step; the animation system calls it.
    void evaluate(float deltaTime);

    void onEnable() override;
    void onDisable() override;

private:
    int findState(std::string_view state) const;
    int findParameter(std::string_view name, ParameterType type, bool orTrigger = false) const;
    void resolveBones();
    void writePose();
    void deliverEvents();

    std::shared_ptr<const AnimatorController> controller_;
    std::unique_ptr<AnimatorStateMachine> machine_;
    std::vector<Ref<Transform>> bones_;
    // bones_ resolved while the world's object generation was bonesGeneration_: no object has gone since,
    // so none of these is dangling.
    std::vector<Transform*> resolved_;
    std::uint64_t bonesGeneration_ = 0;
    // Kept between frames so that a steady frame allocates nothing.
    std::vector<FiredAnimationEvent> events_;
    std::vector<FiredAnimationEvent> delivering_;
    std::vector<Ref<Component>> listeners_;
    float speed_ = 1;
};

}  // namespace engine
