#pragma once
#include <type_traits>

#include "core/BaseAI.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

class AniControler;
class BallTrigger;

// The body every player has: the AI states move, turn and animate him through it and its siblings
// (PlayerMove, PlayerAct, AniControler), and hand him to the next state with setAI.
// It wakes after its siblings and the ball sensor child are in place (templates build inactive).
class APlayer : public engine::Component {
public:
    float maxSpd = 5;  // m/s
    engine::Ref<engine::Transform> headTrans;
    bool isMyPlayer = false;
    bool isKeeper = false;
    engine::Ref<AniControler> ani;
    engine::Ref<BallTrigger> trigger;
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::CapsuleCollider> rootCollider;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> armatureTrans;
    float playerTall = 1.8f;  // m
    engine::Ref<engine::Transform> myTrans;
    int groundLayer = 0;
    bool grounded = true;
    engine::Ref<BaseAI> currentAI;

    virtual bool isFriend() const { return _isFriend; }
    virtual void setIsFriend(bool value) { _isFriend = value; }

    // Replaces the current state: its onReplace runs and it is removed at the end of the frame (so the
    // caller's code after this still runs); the new state has woken and starts later. The caller sets
    // its fields, then calls its init.
    template <class T>
    T* setAI() {
        static_assert(std::is_base_of_v<BaseAI, T>, "an AI state derives from BaseAI");
        removeCurrentAI();
        T* ai = gameObject()->addComponent<T>();
        currentAI = ai;
        return ai;
    }
    void removeCurrentAI();
    // The current state when it is a T or derived from T, else null.
    template <class T>
    T* currentAIAs() const {
        return dynamic_cast<T*>(currentAI.get());
    }

    // Turns about the vertical axis toward target, only while on the ground.
    void towardPos(engine::Vector3 target, bool rightNow = false);
    void toogleBallTriggers(bool value);

    void awake() override;
    void start() override {}
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

protected:
    bool _isFriend = false;
};
