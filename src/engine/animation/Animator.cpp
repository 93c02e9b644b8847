/*
 * Drives a skeleton's transforms from a state machine. setController builds the machine and binds
 * the bones; calls by name turn the name into an index and hand it to the machine. Each evaluate
 * advances the machine, writes the pose and then delivers the events, so listeners find the bones
 * already posed. A machine exists only together with a controller, so a non-negative index from
 * findState or findParameter also proves that machine_ may be used.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The name getters return references, so their empty answer must outlive the call.
const std::string kNone;

const char* typeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    machine_.reset();
    bones_.clear();
    resolved_.clear();
    // A null controller leaves no machine and no bones: evaluate then does nothing and the getters
    // give empty or zero.
    if (!controller_) return;
    machine_ = std::make_unique<AnimatorStateMachine>(controller_);
    // Room for the events and listeners of a busy frame, so that the first one does not allocate.
    constexpr std::size_t kEvents = 8;
    events_.reserve(kEvents);
    delivering_.reserve(kEvents);
    listeners_.reserve(4);
    // Missing bones keep their null entry, so a position in bones_ is the skeleton's bone index,
    // the same one AnimatedBone::bone uses.
    for (Transform* t : controller_->skeleton().bind(*transform()))
        bones_.emplace_back(t);
    resolveBones();
}

void Animator::resolveBones() {
    resolved_.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i)
        resolved_[i] = bones_[i].get();
    // writePose compares this with the world's current generation to learn whether the raw
    // pointers still hold.
    bonesGeneration_ = world().objectTable().generation();
}

int Animator::findState(std::string_view state) const {
    int index = controller_ ? controller_->findState(state) : -1;
    if (index < 0) Log::error("animator on " + name() + ": unknown state " + std::string(state));
    return index;
}

int Animator::findParameter(std::string_view param, ParameterType type, bool orTrigger) const {
    int index = controller_ ? controller_->findParameter(param) : -1;
    if (index < 0) {
        Log::error("animator on " + name() + ": unknown parameter " + std::string(param));
        return -1;
    }
    ParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
    // orTrigger widens the match for getBool, which reads triggers too; setBool leaves it off, so
    // it cannot set one.
    if (actual == type || (orTrigger && actual == ParameterType::Trigger)) return index;
    Log::error("animator on " + name() + ": parameter " + std::string(param) + " is a " + typeName(actual) +
               ", not a " + typeName(type));
    return -1;
}

void Animator::play(std::string_view state, float normalizedTime) {
    int s = findState(state);
    if (s >= 0) machine_->play(s, normalizedTime);
}

void Animator::crossFade(std::string_view state, float normalizedDuration, float normalizedTimeOffset) {
    int s = findState(state);
    // The machine takes the fade in seconds: 0.25 of a target state 2 seconds long is a fade of
    // 0.5 seconds.
    if (s >= 0) machine_->crossFade(s, normalizedDuration * machine_->stateLength(s), normalizedTimeOffset);
}

void Animator::crossFadeInFixedTime(std::string_view state, float seconds) {
    int s = findState(state);
    if (s >= 0) machine_->crossFade(s, seconds, 0);
}

const std::string& Animator::currentStateName() const {
    if (!machine_) return kNone;
    return controller_->states()[static_cast<std::size_t>(machine_->currentState())].name;
}

float Animator::currentNormalizedTime() const {
    return machine_ ? machine_->currentNormalizedTime() : 0.0f;
}

float Animator::currentStateLength() const {
    return machine_ ? machine_->stateLength(machine_->currentState()) : 0.0f;
}

const std::string& Animator::nextStateName() const {
    if (!machine_ || machine_->nextState() < 0) return kNone;
    return controller_->states()[static_cast<std::size_t>(machine_->nextState())].name;
}

bool Animator::hasState(std::string_view state) const {
    // Asks the controller directly, since findState would log an error for a name that is merely
    // being tested.
    return controller_ && controller_->findState(state) >= 0;
}

float Animator::stateLength(std::string_view state) const {
    int s = findState(state);
    return s >= 0 ? machine_->stateLength(s) : 0.0f;
}

void Animator::setFloat(std::string_view param, float value) {
    int p = findParameter(param, ParameterType::Float);
    if (p >= 0) machine_->setValue(p, value);
}

float Animator::getFloat(std::string_view param) const {
    int p = findParameter(param, ParameterType::Float);
    return p >= 0 ? machine_->value(p) : 0.0f;
}

void Animator::setBool(std::string_view param, bool value) {
    int p = findParameter(param, ParameterType::Bool);
    // Parameters of every type pass through the machine as floats, a bool as 1 or 0.
    if (p >= 0) machine_->setValue(p, value ? 1.0f : 0.0f);
}

bool Animator::getBool(std::string_view param) const {
    int p = findParameter(param, ParameterType::Bool, true);
    return p >= 0 && machine_->value(p) != 0;
}

void Animator::setInteger(std::string_view param, int value) {
    int p = findParameter(param, ParameterType::Int);
    // A float holds whole numbers exactly up to 16,777,216; beyond that they may round, so
    // 16,777,217 reads back as 16,777,216.
    if (p >= 0) machine_->setValue(p, static_cast<float>(value));
}

int Animator::getInteger(std::string_view param) const {
    int p = findParameter(param, ParameterType::Int);
    return p >= 0 ? static_cast<int>(machine_->value(p)) : 0;
}

void Animator::setTrigger(std::string_view param) {
    int p = findParameter(param, ParameterType::Trigger);
    if (p >= 0) machine_->setValue(p, 1);
}

void Animator::resetTrigger(std::string_view param) {
    int p = findParameter(param, ParameterType::Trigger);
    if (p >= 0) machine_->setValue(p, 0);
}

Transform* Animator::bone(int index) const {
    if (index < 0 || index >= boneCount()) return nullptr;
    return bones_[static_cast<std::size_t>(index)].get();
}

Pose Animator::getBonePose() const {
    // Starting from the rest pose gives missing bones a sensible value. Without a controller,
    // bones_ is empty too, so the loop never indexes the empty pose.
    Pose pose = controller_ ? controller_->skeleton().restPose() : Pose{};
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (Transform* t = bones_[i].get()) pose[i] = {t->localPosition(), t->localRotation()};
    }
    return pose;
}

void Animator::setBonePose(const Pose& pose) {
    if (pose.size() < bones_.size())
        Log::error("animator on " + name() + ": a pose of " + std::to_string(pose.size()) + " bones for " +
                   std::to_string(bones_.size()));
    // A pose of 10 bones for 12 sets the first 10 and leaves the last two as they are; extra
    // entries in a longer pose are ignored without an error. Unlike writePose, this writes both
    // channels of each bone, animated or not.
    std::size_t count = std::min(pose.size(), bones_.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Transform* t = bones_[i].get()) {
            t->setLocalPosition(pose[i].position);
            t->setLocalRotation(pose[i].rotation);
        }
    }
}

void Animator::evaluate(float deltaTime) {
    if (!machine_) return;
    // At speed 0 the machine gets a step of 0, but the pose is still written, so a paused animator
    // keeps overwriting its animated bones.
    machine_->update(deltaTime * speed_, events_);
    writePose();
    deliverEvents();
}

void Animator::writePose() {
    // Must come before any use of resolved_: an object destroyed since the last frame may have
    // left a dangling pointer there. In a steady frame it costs one comparison.
    if (bonesGeneration_ != world().objectTable().generation()) resolveBones();
    const Pose& pose = machine_->pose();
    for (const AnimatedBone& b : controller_->animatedBones()) {
        Transform* t = resolved_[static_cast<std::size_t>(b.bone)];
        if (!t) continue;
        const BonePose& p = pose[static_cast<std::size_t>(b.bone)];
        // Position and rotation are decided separately, so a bone whose clips only rotate it keeps
        // a position set by code.
        if (b.position) t->setLocalPosition(p.position);
        if (b.rotation) t->setLocalRotation(p.rotation);
    }
}

// Listeners may play states, destroy objects or swap the controller: the fired list is taken first and
// the controller kept alive until every call is done. One destroying this animator at once ends it.
void Animator::deliverEvents() {
    if (events_.empty()) return;
    // Swapping hands over the fired events and keeps both buffers' capacity. If a listener causes
    // new events, they go into events_ and not into the list being walked.
    delivering_.swap(events_);
    events_.clear();
    std::shared_ptr<const AnimatorController> keep = controller_;
    listeners_.clear();
    // Listeners are gathered before the first call because a call may change the object's
    // components. The Refs let a component destroyed meanwhile read as null.
    for (const auto& c : gameObject()->components()) {
        if (dynamic_cast<AnimationEventListener*>(c.get())) listeners_.emplace_back(c.get());
    }
    Ref<Animator> self(this);
    for (const FiredAnimationEvent& e : delivering_) {
        const std::string& stateName = keep->states()[static_cast<std::size_t>(e.state)].name;
        for (const Ref<Component>& l : listeners_) {
            Component* c = l.get();
            // Tested before each call, so a listener disabled by an earlier one gets no further
            // events.
            if (c && c->isActiveAndEnabled())
                dynamic_cast<AnimationEventListener*>(c)->onAnimationEvent(*e.event, stateName);
            // Once this animator is gone, its members are too, including both lists being looped
            // over. Only locals may be touched from here, so the function leaves without the final
            // clear.
            if (!self) return;
        }
    }
    delivering_.clear();
}

void Animator::onEnable() {
    if (machine_) machine_->reset();
    AnimationSystem::of(world()).add(*this);
}

void Animator::onDisable() {
    // Looks the system up without of(), so disabling an animator does not add one to a world that
    // has none.
    if (AnimationSystem* system = world().system<AnimationSystem>()) system->remove(*this);
}

}  // namespace engine
