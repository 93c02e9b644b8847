#pragma once
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Chains a body-moving animation into a standing state: when the current one is done it goes to the
// next, moves the root onto the body, and tells the caller once play runs; a current state the animator
// lacks goes on at once. One per animator: a new one replaces the old, whose callback is then never
// called.
class ToAniWithTransApply : public engine::Component {
public:
    using Callback = std::function<void()>;

    std::string currentAniName;
    std::string nextAniName;
    engine::Ref<engine::Animator> ani;
    Callback onDone;
    float crossFadeTime = 0;  // seconds; 0 plays the next state at once
    engine::Ref<engine::Transform> rootTrans;

    static ToAniWithTransApply* create(engine::Transform* rootTrans, engine::Animator* ani,
                                       std::string currentAniName, std::string nextAniName,
                                       Callback onSwitchedToNextAni, float crossFadeTime = 0);

    void start() override;
    void onDestroy() override;

private:
    engine::Routine switchToNext();
    void finish();

    bool _over = false;
};
