/*
 * Stores a shot in the settings and plays it again on a mouse press. saveData writes six separate
 * floats; repeat reads them into the statics, adds the variations, then fills the session and
 * calls Shoot, as a normal aim would.
 */
#include "controls/RepeatLastShoot.h"

#include "controls/Shoot.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "platform/SettingsStore.h"

namespace {

platform::SettingsStore& store() {
    return platform::SettingsStore::shared();
}

}  // namespace

void RepeatLastShoot::resetStatics() {
    shootDir = engine::Vector3::zero;
    powerPercent = 0;
    touchPoint = engine::Vector2::zero;
}

void RepeatLastShoot::saveData(engine::Vector3 dir, float power, engine::Vector2 touch) {
    store().setFloat("shootDir_x", dir.x);
    store().setFloat("shootDir_y", dir.y);
    store().setFloat("shootDir_z", dir.z);
    store().setFloat("powerPercent", power);
    store().setFloat("touchPoint_x", touch.x);
    store().setFloat("touchPoint_y", touch.y);
}

void RepeatLastShoot::start() {
    if (!engine::World::current()->developerMode()) engine::destroy(this);
}

void RepeatLastShoot::update() {
    // The session test belongs here because repeat uses the session without checking it.
    if (engine::Input::getMouseButtonDown(1) && KickSession::instance()) repeat();
}

void RepeatLastShoot::repeat() {
    KickSession* session = KickSession::instance();
    // One key stands for all six, since saveData writes them together. Reloading starts each
    // replay from the stored values: a stored power of 0.5 with 0.1 extra gives 0.6. With nothing
    // stored, the statics are used as they are, so the extras add up from press to press.
    if (store().hasKey("shootDir_x")) {
        shootDir = {store().getFloat("shootDir_x"), store().getFloat("shootDir_y"),
                    store().getFloat("shootDir_z")};
        powerPercent = store().getFloat("powerPercent");
        touchPoint = {store().getFloat("touchPoint_x"), store().getFloat("touchPoint_y")};
    }
    touchPoint += extraTouchPoint;
    // Turning about the vertical keeps the shot's slope; normalising drops any stored length.
    shootDir = (engine::Quaternion::Euler(0, extraShootRotAngle, 0) * shootDir).normalized();
    powerPercent += extraShootPower;
    session->playerControlTime += 1;
    session->shootDir = shootDir;
    session->powerPercent = powerPercent;
    session->powerAndDirSelected = true;
    if (!session->teamMates.empty()) session->lastHitBallPlayer = session->teamMates.front();
    Ball* ball = Ball::instance();
    if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
        shoot->setBallShootData(shootDir, powerPercent, touchPoint);
}
