#pragma once
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class APlayer;

// Drives the animator's parameters from the body's speed (in the frame step, before the animation is
// evaluated) and turns the head and body toward a look target (in the late step, after it, so the pose
// does not undo the turn). The head bone must be one the clips leave alone.
class PlayerAct : public engine::Component {
public:
    static constexpr const char* PARAM_SPEED = "Speed";
    static constexpr const char* runOrStandBool = "RunOrStandBool";
    static constexpr const char* defendWalkBool = "DefendWalkBool";
    static constexpr const char* defendStandBool = "DefendStandBool";
    static constexpr const char* resetTrigger = "Reset";

    engine::Ref<APlayer> player;
    engine::Ref<engine::Rigidbody> myRig;
    engine::Ref<engine::Transform> myTrans;
    bool paused = false;  // the AI state's freeze
    engine::Ref<engine::Transform> bodyTrans;
    engine::Ref<engine::Transform> headTrans;
    float turnSpdRatio = 4;
    float headRotMaxAngle = 55;  // degrees
    bool onlyTurnHead = false;
    bool canUpdateHead = true;  // off while a procedural head movement runs
    bool isBodyFacing = false;

    void setSpeed(float value);
    virtual void calAni();
    virtual bool aniControlBySpeed() const { return _aniControlBySpeed; }
    virtual void setAniControlBySpeed(bool value);
    void setDefendStand(bool value) { setBoolIfChanged(defendStandBool, value); }
    void setDefendWalk(bool value) { setBoolIfChanged(defendWalkBool, value); }
    engine::Transform* lookAtTarget() const { return _lookAtTarget.get(); }
    // None also ends a head-only look.
    void setLookAtTarget(engine::Transform* target);
    virtual void Reset();

    void lookAtAndTurn(engine::Transform* body, engine::Transform* head, engine::Vector3 targetPos,
                       float spdRatio = 5);
    // Only while the kick plays; the head alone, its yaw kept within headRotMaxAngle (none with onlyRotX).
    void lookAt(engine::Transform* body, engine::Transform* head, engine::Vector3 targetPos,
                float spdRatio = 3, bool onlyRotX = false);
    void turnTo(engine::Transform* body, engine::Vector3 targetPos, float spdRatio = 3);
    void rotHeadBack(engine::Transform* body, engine::Transform* head, float spdRatio = 3);

    bool disabled() const { return _disabled; }

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

protected:
    // Found among the children on first use.
    engine::Animator* animator();
    void setBoolIfChanged(std::string_view name, bool value);
    void setFloatIfChanged(std::string_view name, float value);

    float _playerSpd = 0;
    bool _aniControlBySpeed = true;

private:
    void updateLook();

    engine::Ref<engine::Animator> _ani;
    bool _disabled = false;
    engine::Ref<engine::Transform> _lookAtTarget;
};
