#pragma once
#include <functional>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// The one way the AI states play animator states (layer 0, by name) and hear when one starts and when it
// is done. Only the latest request with callbacks is heard. It also reads and writes the skeleton's pose
// for the replay.
class AniControler : public engine::Component {
public:
    using Callback = std::function<void()>;

    // In skeleton order; when the template leaves it empty the animator's bones are used.
    std::vector<engine::Ref<engine::Transform>> bones;

    // t: the normalised time to start from (0 restarts a state already playing).
    void play(std::string_view stateName, Callback onDone = nullptr, Callback onStart = nullptr, float t = 0);
    // The fade lasts percentage of the state's length.
    void crossFade(std::string_view stateName, float percentage, Callback onDone = nullptr,
                   Callback onStart = nullptr);
    void crossFadeInFixedTime(std::string_view stateName, float time, Callback onDone = nullptr,
                              Callback onStart = nullptr);

    engine::Animator* animator() const { return _animator.get(); }
    const std::string& lastStateName() const { return _lastStateName; }
    // Playback speed 0 or 1: the AI state's freeze.
    void setPaused(bool value);
    bool paused() const { return _paused; }
    // The replay switches the animator off to pose the bones itself.
    void setEnable(bool value);

    // The lists come from memory (the recorder's frame storage; the heap by default).
    std::pmr::vector<engine::Vector3> getBonesPos(
        std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    std::pmr::vector<engine::Quaternion> getBonesRot(
        std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    // Arrays shorter than the bone list leave the rest as they are (an error).
    void setBonesPosAndRot(std::span<const engine::Vector3> posArr,
                           std::span<const engine::Quaternion> rotArr);

    void awake() override;

private:
    // False (an error) when the state cannot be played: then nothing changes but the older callbacks,
    // which a request with callbacks drops.
    bool canPlay(std::string_view stateName, bool withCallbacks);
    void watch(std::string_view stateName, Callback onDone, Callback onStart, float fadeSeconds);
    const std::vector<engine::Ref<engine::Transform>>& boneList();
    void dropPendingReset();

    static constexpr std::size_t kNameRoom = 64;
    engine::Ref<engine::Animator> _animator;
    std::string _lastStateName;
    bool _paused = false;
};
