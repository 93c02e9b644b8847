#pragma once
#include <functional>
#include <vector>

#include "core/BallTrigger.h"
#include "core/KickEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

class APlayer;
class BasePlayer;
class PlayerAct;
class PlayerMove;

// Seed of the AI state framework: the part of a state the bodies rely on (APlayer::setAI, the ball
// sensor's handlers). The framework proper adds the ball and goal references, the freeze, the clock and
// the separation of players on top of this.
//
// Installing a state: APlayer::setAI<T>() (the old state's onReplace, its removal at the end of the
// frame, this state's creation), then the caller sets the public fields, then init(); start follows later.
class BaseAI : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> myRig;
    engine::Ref<engine::Transform> myTrans;
    engine::Ref<APlayer> player;
    engine::Ref<BasePlayer> basePlayer;  // null for the keeper's body
    engine::Ref<PlayerMove> moveComp;
    engine::Ref<PlayerAct> playerAct;

    // Overrides call this first, so the references are there before anything else.
    void awake() override;
    void onDestroy() override;

    // Called once, just before the state is removed; overrides call this first, then undo what they set.
    virtual void onReplace() { _replaced = true; }
    // The state's real start, after the installer has set its fields.
    virtual void init() {}
    // Whether other players step away from this one.
    virtual bool needAvoidOverlap() const { return false; }

    bool replaced() const { return _replaced; }

    // Handlers on the player's ball sensor that go with this state: removed when it is destroyed.
    void addHitBallHandler(BallTrigger::Handler handler);
    void addHitBallStayHandler(BallTrigger::Handler handler);

protected:
    bool _replaced = false;

private:
    void addTouchHandler(bool stay, BallTrigger::Handler handler);

    struct Registration {
        engine::Ref<BallTrigger> trigger;
        bool stay = false;
        BallTrigger::Token token = 0;
    };
    std::vector<Registration> _touchHandlers;
};
