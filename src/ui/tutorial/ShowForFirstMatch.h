#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A hub pointer shown until the career's first league match is played; with hideWhenPrepare it hides
// while the match preparation screen is open. It drives its first child only, so it keeps deciding.
// The wait and the per-frame check run in update rather than in routines: a hub page that is hidden and
// shown again pauses them instead of dropping them.
class ShowForFirstMatch : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float delay = 1;
    bool hideWhenPrepare = false;

    void start() override;
    void update() override;
    // The pointer follows the preparation screen: hidden while it exists.
    void tick();

private:
    void decide();
    void showPointer(bool on);
    float _waited = 0;
    bool _decided = false;
    bool _ticking = false;
};
