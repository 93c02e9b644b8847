/*
 * Starts animator states by three routes that share one sequence: the name is checked, a pending
 * reset is dropped, the animator gets the request, and the callbacks go to an AniEndDetector on
 * the animator's object. A name that fails the check ends the sequence before the animator is
 * touched. The pose methods all walk the same bone list, so a pose that was read can be written
 * back index by index.
 */
#include "core/AniControler.h"

#include <algorithm>
#include <utility>

#include "core/AniEndDetector.h"
#include "core/PlayerAct.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

using engine::Quaternion;
using engine::Vector3;

void AniControler::awake() {
    _animator = getComponentInChildren<engine::Animator>(true);
    if (!_animator) engine::Log::error("AniControler on " + name() + ": no animator");
    _lastStateName.reserve(kNameRoom);  // the names played later fit: playing makes no text
}

bool AniControler::canPlay(std::string_view stateName, bool withCallbacks) {
    engine::Animator* a = _animator.get();
    if (a && a->hasState(stateName)) return true;
    engine::Log::error("AniControler on " + name() + ": cannot play " + std::string(stateName) +
                       (a ? ", no such state" : ", no animator"));
    if (withCallbacks) AniEndDetector::cancel(a);
    return false;
}

void AniControler::watch(std::string_view stateName, Callback onDone, Callback onStart, float fadeSeconds) {
    _lastStateName = stateName;
    // A request without callbacks leaves an earlier detector running, and that one may still call
    // its own callbacks.
    if (onDone || onStart)
        AniEndDetector::create(_animator.get(), _lastStateName, std::move(onDone), std::move(onStart),
                               fadeSeconds);
}

// A reset asked for earlier (PlayerAct::Reset) and still pending, because a fade kept the animator from
// taking it, would cut short the state played now: the newer request wins.
void AniControler::dropPendingReset() {
    // Controllers that lack the reset parameter are skipped.
    const engine::AnimatorController* c = _animator ? _animator->controller() : nullptr;
    if (c && c->findParameter(PlayerAct::resetTrigger) >= 0) _animator->resetTrigger(PlayerAct::resetTrigger);
}

void AniControler::play(std::string_view stateName, Callback onDone, Callback onStart, float t) {
    // The callbacks of a refused request are never called, so the caller must not count on onDone
    // to move on.
    if (!canPlay(stateName, onDone || onStart)) return;
    dropPendingReset();
    _animator->play(stateName, t);
    // A direct play has no fade to add to the detector's give-up time.
    watch(stateName, std::move(onDone), std::move(onStart), 0);
}

void AniControler::crossFade(std::string_view stateName, float percentage, Callback onDone,
                             Callback onStart) {
    if (!canPlay(stateName, onDone || onStart)) return;
    dropPendingReset();
    _animator->crossFade(stateName, percentage);
    // The detector wants the fade in seconds: 0.25 of a 2 s state makes 0.5 s.
    watch(stateName, std::move(onDone), std::move(onStart), percentage * _animator->stateLength(stateName));
}

void AniControler::crossFadeInFixedTime(std::string_view stateName, float time, Callback onDone,
                                        Callback onStart) {
    if (!canPlay(stateName, onDone || onStart)) return;
    dropPendingReset();
    _animator->crossFadeInFixedTime(stateName, time);
    // Here the fade is in seconds already, so it goes through unconverted.
    watch(stateName, std::move(onDone), std::move(onStart), time);
}

void AniControler::setPaused(bool value) {
    _paused = value;
    // Speed 0 also stops the detector's give-up clock, which scales its wait by the animator's
    // speed, so a long pause does not make a state count as never played.
    if (_animator) _animator->setSpeed(value ? 0.0f : 1.0f);
}

void AniControler::setEnable(bool value) {
    if (_animator) _animator->setEnabled(value);
}

const std::vector<engine::Ref<engine::Transform>>& AniControler::boneList() {
    // Filled on first need and then kept, so indexes mean the same bones for reading and writing.
    // While the list is empty, each call asks the animator again.
    if (bones.empty() && _animator) {
        for (int i = 0; i < _animator->boneCount(); ++i)
            bones.emplace_back(_animator->bone(i));
    }
    return bones;
}

std::pmr::vector<Vector3> AniControler::getBonesPos(std::pmr::memory_resource* memory) {
    const auto& list = boneList();
    std::pmr::vector<Vector3> out(memory);
    out.reserve(list.size());  // the recorder takes a pose of every body every frame
    // A missing bone still takes its slot with a neutral value; leaving it out would shift all
    // later bones by one.
    for (const auto& b : list)
        out.push_back(b ? b->localPosition() : Vector3::zero);
    return out;
}

std::pmr::vector<Quaternion> AniControler::getBonesRot(std::pmr::memory_resource* memory) {
    const auto& list = boneList();
    std::pmr::vector<Quaternion> out(memory);
    out.reserve(list.size());
    for (const auto& b : list)
        out.push_back(b ? b->localRotation() : Quaternion::identity);
    return out;
}

void AniControler::setBonesPosAndRot(std::span<const Vector3> posArr, std::span<const Quaternion> rotArr) {
    const auto& list = boneList();
    if (posArr.size() < list.size() || rotArr.size() < list.size())
        engine::Log::error("AniControler on " + name() + ": a pose of " + std::to_string(posArr.size()) +
                           "/" + std::to_string(rotArr.size()) + " bones for " + std::to_string(list.size()));
    // For 42 bones, a pose of 40 positions and 38 rotations sets the first 38 bones.
    std::size_t count = std::min({list.size(), posArr.size(), rotArr.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (engine::Transform* b = list[i].get()) {
            // Values are relative to the parent bone, so the order in which bones are written does
            // not change the resulting pose.
            b->setLocalPosition(posArr[i]);
            b->setLocalRotation(rotArr[i]);
        }
    }
}
