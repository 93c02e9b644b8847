#pragma once
#include <vector>

#include "core/APlayer.h"
#include "engine/physics/Collider.h"

// The outfield players' body: besides the root capsule it has leg colliders and upper and lower body
// colliders, used while a played animation carries the player.
class BasePlayer : public APlayer {
public:
    engine::Ref<engine::Transform> jumpUpTrans;     // where a jumping player meets the ball
    engine::Vector3 jumpUpDetal{0.0f, 0.0f, 0.0f};  // its offset from the unrotated player, when woken
    std::vector<engine::Ref<engine::Collider>> playerLegs;
    engine::Ref<engine::Collider> upBodyCollider;
    engine::Ref<engine::Collider> downBodyCollider;

    bool isFriend() const override { return APlayer::isFriend(); }
    // Also puts the player on the "friend" or "enemey" layer.
    void setIsFriend(bool value) override;

    // True: legs and body parts on, root capsule off, kinematic body; false: the default colliders.
    void useBodyParts(bool value);
    void useDefaultCollider();
    void useLegCollider(bool value);
    void useUpAndDownBodyCollider(bool value);
    void useRootCollider(bool value);

    void awake() override;
    void start() override;

private:
    void measureJumpUp();
};
