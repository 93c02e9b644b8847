#pragma once
#include <vector>

#include "core/APlayer.h"
#include "core/KeeperHand.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

// The goalkeeper's body: the tuning every save decision reads, the hand offsets of the save poses and the
// switches of his colliders. The kick's set-up writes the difficulty's delays and speed factors into it
// before his first state starts.
class Keeper : public APlayer {
public:
    float maxJumpSpd = 4;          // m/s: launch speed limit of dives and jumps
    float keeperTall = 1.8f;       // m: the reach height of every save decision
    float keeperRadius = 0.5f;     // m: body radius of the reach tests
    float maxRotateSpd = 30;       // degrees a second: turn and roll speed
    float reactDelay = 0.3f;       // s after a shot
    float flyPrepareTime = 0.28f;  // s: the crouch before a dive
    float urgentSaveDelay = 0;     // s after a shot before a reflex save

    // Where the hands are at the end of each save pose; measured once when he wakes, then dropped.
    engine::Ref<engine::Transform> saveLowTrans;
    engine::Ref<engine::Transform> saveMiddleTrans;
    engine::Ref<engine::Transform> saveHighTrans;
    engine::Ref<engine::Transform> saveTopTrans;
    engine::Ref<engine::Transform> saveBackTrans;
    engine::Ref<engine::Transform> saveBackTrans2;
    engine::Ref<engine::Transform> saveNearTrans;
    engine::Ref<engine::Transform> jumpUpTrans;

    engine::Ref<engine::Collider> upBodyCollider;
    engine::Ref<engine::Collider> downBodyCollider;

    // The hands of each pose from the body's origin, in his unrotated axes.
    engine::Vector3 saveLowDetal{0.0f, 0.0f, 0.0f};
    engine::Vector3 saveHighDetal{0.0f, 0.0f, 0.0f};
    engine::Vector3 saveMiddleDetal{0.0f, 0.0f, 0.0f};
    engine::Vector3 saveTopDetal{0.0f, 0.0f, 0.0f};
    engine::Vector3 saveBackDetal{0.0f, 0.0f, 0.0f};
    engine::Vector3 saveBackDetal2{0.0f, 0.0f, 0.0f};
    engine::Vector3 saveNearDetal{0.0f, 0.0f, 0.0f};
    engine::Vector3 jumpUpDetal{0.0f, 0.0f, 0.0f};

    engine::Ref<engine::Transform> handL;  // a held ball sits between the two
    engine::Ref<engine::Transform> handR;
    std::vector<engine::Ref<KeeperHand>> keeperHands;
    std::vector<engine::Ref<KeeperHand>> keeperLegs;
    std::vector<engine::Ref<KeeperHand>> keeperUpDownBodyParts;
    // Hands, then legs, then body parts.
    std::vector<engine::Ref<KeeperHand>> allHands;

    void useRootCollider(bool value);
    void useUpBodyCollider(bool value);
    void useUpAndDownBodyCollider(bool value);
    void useHandCollider(bool value);
    void useLegCollider(bool value);
    // Hands and legs off, root capsule on, body parts off.
    void useDefaultCollider();
    // True: hands, legs and body parts on, root capsule off, body kinematic; false: the default
    // colliders and a dynamic body.
    void useBodyParts(bool value);
    // A capsule 1.2 m high centred 1 m up while he flies; false restores the one he woke with.
    void useShortRootCollider(bool value);

    // The midpoint of the two hands.
    engine::Vector3 handsCenter() const;

    void awake() override;
    void start() override { APlayer::start(); }

private:
    void measureSavePoses();

    engine::Vector3 _orgRootColliderCenter{0.0f, 0.0f, 0.0f};
    float _orgRootColliderHeight = 0;
};
