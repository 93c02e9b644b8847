#pragma once
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

// Mixed into a component on an animator's object to hear the clip events of that animator ("contact").
// Events arrive in the animation step, after the frame's pose is written and before any lateUpdate.
class AnimationEventListener {
public:
    virtual void onAnimationEvent(const AnimationEvent& event, const std::string& stateName) = 0;

protected:
    ~AnimationEventListener() = default;
};

}  // namespace engine
