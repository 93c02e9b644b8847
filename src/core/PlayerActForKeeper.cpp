/*
 * Maps the keeper's movement onto three animator move sets, where the bool of the current set
 * follows the speed control. Changing the set reapplies that control, and calAni then writes
 * either the sideways or the plain speed parameter.
 */
#include "core/PlayerActForKeeper.h"

#include "core/APlayer.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

using engine::Mathf;

float keeperHorSpeed(float speed, float rightSpeed, float maxSpd) {
    float quarter = 0.25f * maxSpd;
    float s = quarter > 0 ? Mathf::Clamp01(speed / quarter) : 0;
    // With a top speed of 8 the quarter is 2, so a speed of 1 gives s = 0.5: 0.25 moving right,
    // 0.75 otherwise.
    return rightSpeed > 0 ? (1 - s) / 2 : (1 + s) / 2;
}

void PlayerActForKeeper::setMoveType(int value) {
    if (value == _moveType) return;
    _moveType = value;
    setAniControlBySpeed(_aniControlBySpeed);
}

void PlayerActForKeeper::setAniControlBySpeed(bool value) {
    _aniControlBySpeed = value;
    const char* sets[] = {runOrStandBool, MoveHorOrStandBool, RunOrIdleBool};
    // Paired by index with the bools above.
    const int types[] = {STAND_MOVE, STAND_MOVE_HOR, IDLE_MOVE};
    for (int i = 0; i < 3; ++i) {
        if (types[i] == _moveType) {
            setBoolIfChanged(sets[i], value);
        } else if (value) {
            // Turning the current set on clears the others, so two sets do not blend at once.
            setBoolIfChanged(sets[i], false);
        }
    }
}

void PlayerActForKeeper::calAni() {
    float top = player ? player->maxSpd : 0;
    if (isHorMove()) {
        engine::Vector3 v = myRig ? myRig->velocity() : engine::Vector3::zero;
        float right = engine::Vector3::Dot(v, myTrans->right());
        setFloatIfChanged(PARAM_HOR_SPEED, keeperHorSpeed(_playerSpd, right, top));
    } else {
        setFloatIfChanged(PARAM_SPEED, top > 0 ? Mathf::Clamp01(_playerSpd / top) : 0);
    }
}

// The defending walk stays as the keeper's states set it.
void PlayerActForKeeper::Reset() {
    setDefendStand(false);
    setLookAtTarget(nullptr);
    if (engine::Animator* a = animator()) a->setTrigger(resetTrigger);
}
