/*
 * Sends the keeper straight up, waits until he is back on the ground, then plays a get-up and
 * hands over to KeeperRestoreAI. init() starts checkDrop(), whose callback starts getUp(); the
 * callback also carries a time limit, so the landing need not be seen for the state to move on.
 */
#include "ai/keeper/KeeperFreeJumpAI.h"

#include <utility>

#include "ai/field/FieldAI.h"
#include "ai/keeper/KeeperRestoreAI.h"
#include "core/AniControler.h"

using engine::Vector3;

namespace {

constexpr float kLiftOff = 0.1f;  // s before he can be off the ground

}  // namespace

void KeeperFreeJumpAI::init() {
    if (!keeper) return;
    initForward = myTrans->forward();
    // Half his present velocity is kept on top of the jump: running at 4 m/s, he still drifts at
    // 2.
    myRig->setVelocity(Vector3{0, keeper->maxJumpSpd, 0} + myRig->velocity() * 0.5f);
    setAniBySpeed(false);
    if (player->ani) player->ani->crossFadeInFixedTime("JumpUpFree", 0.1f);
    auto landed = fieldai::endOnce(
        *this, [this] { startRoutine(getUp()); }, kLiftOff + fieldai::LANDING_WAIT, "the landing");
    startRoutine(checkDrop(std::move(landed)));
}

engine::Routine KeeperFreeJumpAI::checkDrop(std::function<void()> landed) {
    // Without this wait the loop could find him still grounded before lift-off and end the jump at
    // once.
    co_await engine::seconds(kLiftOff);
    while (!player->grounded)
        co_await engine::nextFrame();
    landed();
}

engine::Routine KeeperFreeJumpAI::getUp() {
    if (player->ani) player->ani->crossFade("JumpUpFreeGetUp", 0.1f);
    co_await engine::seconds(0.5f);
    setAI<KeeperRestoreAI>()->init();
}
