/*
 * Copies the enabled gameplay camera's position, rotation and orthographic size each frame until
 * play begins, then holds the last view. Without a session or an enabled camera it also stays
 * where it is.
 */
#include "controls/DragDirectionCam.h"

#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

void DragDirectionCam::start() {
    if (KickSession::isReplay) setEnabled(false);
}

void DragDirectionCam::update() {
    KickSession* session = KickSession::instance();
    ACam* acam = KickSceneInit::enabledCam();
    if (!session || session->playing() || !acam || !acam->cam) return;
    const engine::Transform* from = acam->transform();
    transform()->setPositionAndRotation(from->position(), from->rotation());
    if (auto* cam = getComponent<engine::Camera>()) cam->orthographicSize = acam->cam->orthographicSize;
}
