/*
 * Holds the steps that several states repeat: flat vector measures, finding a boot, ball sounds,
 * facing a direction and handing the player back to his default state. The functions keep no state
 * of their own. shoe(), kickingShoe() and faceTween() can return null, so callers test the result
 * before using it.
 */
#include "ai/shot/StateUtil.h"

#include "ai/field/PlayerRestoreAI.h"
#include "core/BaseAI.h"
#include "core/BasePlayer.h"
#include "core/K4RReplayManager.h"
#include "core/MatchHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "services/SoundManager.h"

using engine::Vector3;

namespace StateUtil {

Vector3 flat(Vector3 v) {
    return MatchHelper::getNoYVec(v);
}

float flatDis(Vector3 a, Vector3 b) {
    return flat(a - b).magnitude();
}

// Goes from the leg's collider up to its parent and looks for the point there. Index 0 is the left
// leg and 1 the right, hence the demand for two entries.
engine::Transform* shoe(const BasePlayer* body, bool left) {
    if (!body || body->playerLegs.size() < 2) return nullptr;
    const engine::Collider* leg = body->playerLegs[left ? 0 : 1].get();
    engine::Transform* foot = leg ? leg->transform()->parent() : nullptr;
    return foot ? foot->find("ShoesBottom") : nullptr;
}

engine::Transform* kickingShoe(const BasePlayer* body, std::string_view aniName) {
    const bool left = aniName.size() >= 2 && aniName.substr(aniName.size() - 2) == "_L";
    return shoe(body, left);
}

void playBallSound(std::string_view clip, float volume) {
    SoundManager::playSound(clip, 0, volume, 1);
    if (K4RReplayManager* replay = K4RReplayManager::instance()) replay->addSound(clip, volume);
}

engine::Tween::Ptr faceTween(engine::Transform* body, Vector3 dir, float duration, float delay) {
    const Vector3 f = flat(dir);
    // The test comes after flattening, so a purely vertical dir such as (0, 3, 0) also counts as
    // zero. LookRotation needs a real direction.
    if (!body || f.normalized() == Vector3::zero) return nullptr;
    return engine::Tween::rotate(body, engine::Quaternion::LookRotation(f), duration)->setDelay(delay);
}

void face(engine::Transform& body, Vector3 dir) {
    const Vector3 f = flat(dir);
    if (f.normalized() != Vector3::zero) body.setRotation(engine::Quaternion::LookRotation(f));
}

// PlayerRestoreAI is initialised before this returns, so a caller should make it the last step of
// its state.
void restore(BaseAI& state) {
    if (APlayer* p = state.player.get()) install<PlayerRestoreAI>(*p);
}

float flatSpeed(const BaseAI& state) {
    return state.myRig ? flat(state.myRig->velocity()).magnitude() : 0.0f;
}

}  // namespace StateUtil
