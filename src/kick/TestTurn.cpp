/*
 * Eases a body and its head towards a target each frame, with isBodyFacing carried between frames
 * as the switch between turning both and turning the head alone.
 */
#include "kick/TestTurn.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

Quaternion clampPitch(Quaternion q, float minPitch, float maxPitch) {
    const Vector3 e = q.eulerAngles();
    // Angles above 180 become negative before the clamp: 350 turns into -10 and stays, where an
    // unfolded 350 would be cut to 5.
    const float pitch = e.x > 180 ? e.x - 360 : e.x;
    return Quaternion::Euler(engine::Mathf::Clamp(pitch, minPitch, maxPitch), e.y, e.z);
}

}  // namespace

void TestTurn::update() {
    engine::Transform* body = transform();
    engine::Transform* head = body->find("head");
    if (!target || !head) return;
    const Vector3 targetPos = target->position();
    const float k = engine::Time::deltaTime() * SPEED_RATIO;
    const Quaternion headWant = clampPitch(Quaternion::LookRotation(targetPos - head->position()), -10, 5);
    Vector3 flat = targetPos - body->position();
    flat.y = 0;
    // With the target straight above or below, flat gives no direction to look in, so the body
    // keeps its rotation.
    const Quaternion bodyWant = flat == Vector3::zero ? body->rotation() : Quaternion::LookRotation(flat);
    const float a = Quaternion::Angle(body->rotation(), head->rotation());
    // The body starts turning above headRotMaxAngle and goes on until the gap is 5 degrees or
    // less, so it does not flicker around a single limit.
    if (a > headRotMaxAngle) isBodyFacing = true;
    if (isBodyFacing && a > 5) {
        body->setRotation(Quaternion::Lerp(body->rotation(), bodyWant, k));
        head->setRotation(Quaternion::Lerp(head->rotation(), body->rotation(), k));
        return;
    }
    isBodyFacing = false;
    head->setRotation(Quaternion::Lerp(head->rotation(), headWant, k * 1.5f));
}
