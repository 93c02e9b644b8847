/*
 * Marks the kick lost once the ball has left the enabled camera's view, and answers two view tests
 * that need no referee: one against the camera's limits, handed on to ACam, and one in pixels
 * against the screen.
 */
#include "core/KickReferee.h"

#include "core/ACam.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kScreenMargin = 0.175f;  // pixels

}  // namespace

void KickReferee::onDestroy() {
    // Only the registered referee clears the registration, so destroying another one leaves it in
    // place.
    if (_instance == this) _instance.reset();
}

void KickReferee::checkIsOutOfCam() {
    KickSession* session = KickSession::instance();
    const Ball* ball = Ball::instance();
    if (!session || !ball) return;
    // The grace includes its end: after a hand-over at 10.0 s the ball is tested again only past
    // 10.5 s.
    if (engine::Time::time() - session->switchCamTime <= SWITCH_CAM_GRACE) return;
    if (!isBallOutOfCamera(ball->transform()->position(), OUT_OF_CAM_OFFSET) || session->isWin()) return;
    session->setIsLose(true);
}

bool KickReferee::isBallOutOfCamera(engine::Vector3 pos, float offset) {
    return ACam::isBallOutOfCamera(pos, offset);
}

bool KickReferee::isBallInScreen(const engine::Camera& cam, engine::Vector3 point) {
    const engine::Vector3 p = cam.worldToScreenPoint(point);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The depth test comes first because a point behind the camera can still project to x and y
    // inside the screen.
    return p.z >= 0 && p.x >= -kScreenMargin && p.x <= w + kScreenMargin && p.y >= -kScreenMargin &&
           p.y <= h + kScreenMargin;
}
