/*
 * Frames the ball for an orthographic camera in two passes, followBall() and then checkBundary(),
 * which keep nothing between calls. Both measure the visible ground through viewOf(), move the
 * point under the view's centre and carry the camera along by its offset from that point. The
 * bounds come second, so they win over the ball's dead zone.
 */
#include "replay/cam/OrthoFollow.h"

#include <cmath>
#include <optional>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "replay/cam/ReplayCamSupport.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// The ground under the view's centre and two opposite corners, all or nothing.
struct View {
    Vector3 c, a, b;
    float w, d;  // width and depth of the ground seen
};

std::optional<View> viewOf(const engine::Camera& cam) {
    auto c = replay_cam::groundPoint(cam, 0.5f, 0.5f);
    auto a = replay_cam::groundPoint(cam, 0, 0);
    auto b = replay_cam::groundPoint(cam, 1, 1);
    if (!c || !a || !b) return std::nullopt;
    return View{*c, *a, *b, std::abs(b->x - a->x), std::abs(b->z - a->z)};
}

}  // namespace

void OrthoFollow::followBall(engine::Transform& camTrans, engine::Camera& cam, Vector3 ball, float yaw,
                             float dt, bool atStart) const {
    // t is 0 at minZ and 1 at maxZ. With the default values a ball at z 25 gives t 0.5 and size
    // 13; nearer to minZ the view grows.
    const float t = Mathf::Clamp01((ball.z - minZ) / (maxZ - minZ));
    cam.orthographicSize = minSize + (1 - t) * (maxSize - minSize);
    if (pitch == Pitch::Rising) camTrans.setEulerAngles({minRot + (1 - t) * (maxRot - minRot), 0, 0});
    if (pitch == Pitch::Falling) camTrans.setEulerAngles({maxRot - (1 - t) * (maxRot - minRot), yaw, 0});

    // Measured after size and pitch are set, because both change the ground seen.
    std::optional<View> v = viewOf(cam);
    if (!v) return;
    const Vector3 p = camTrans.position();
    const Vector3 o = p - v->c;
    const float tz = ball.z + offsetZ;
    float cx = v->c.x;
    float cz = v->c.z;
    if (atStart) {
        cx = ball.x;
        cz = tz;
    } else {
        // With w 30 and the ball at x 0, a centre at x 8 is put at 6, the zone's edge; one at 5
        // glides.
        if (v->c.x - ball.x > v->w / 5)
            cx = ball.x + v->w / 5;
        else if (ball.x - v->c.x > v->w / 5)
            cx = ball.x - v->w / 5;
        else
            cx = Mathf::Lerp(p.x, ball.x + o.x, xFactor * dt) - o.x;
        if (v->c.z - tz > v->d / 4)
            cz = tz + v->d / 4;
        else if (tz - v->c.z > v->d / 4)
            cz = tz - v->d / 4;
        else
            cz = Mathf::Lerp(p.z, tz + o.z, 2 * dt) - o.z;
    }
    camTrans.setPosition({cx + o.x, p.y, cz + o.z});
}

void OrthoFollow::checkBundary(engine::Transform& camTrans, const engine::Camera& cam) const {
    std::optional<View> v = viewOf(cam);
    if (!v) return;
    const Vector3 o = camTrans.position() - v->c;
    Vector3 c = v->c;
    if (c.x - v->w / 2 < minX)
        c.x = minX + v->w / 2;
    else if (c.x + v->w / 2 > maxX)
        c.x = maxX - v->w / 2;
    if (depthBounds == DepthBounds::HalfDepth) {
        if (c.z + v->d / 2 > maxZ)
            c.z = maxZ - v->d / 2;
        else if (c.z - v->d / 2 < minZ)
            c.z = minZ + v->d / 2;
    } else {
        // A camera turned round sees corner a farther in z than corner b, hence max and min.
        const float farZ = std::max(v->a.z, v->b.z);
        const float nearZ = std::min(v->a.z, v->b.z);
        if (farZ > maxZ)
            c.z -= farZ - maxZ;
        else if (nearZ < minZ)
            c.z += minZ - nearZ;
    }
    camTrans.setPosition(c + o);
}
