#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

// A contact relay on one of the keeper's hand, leg or body-part colliders: the save state that listens
// assigns a handler, and the relay calls it when a contact of its collider begins or ends. It does not
// look at what was touched (the colliders meet the ball only). The ball's contact rules also tell a
// glove or boot from the keeper's body by it.
class KeeperHand : public engine::Component {
public:
    using HitDelegate = std::function<void(KeeperHand&)>;

    bool isBody = false;  // a body part: the save states treat it apart from a hand or a leg
    std::string ballTag = "ball";
    HitDelegate onHitBallHandler;
    HitDelegate onHitBallExitHandler;

    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
};
