/*
 * Makes this camera a copy of a scene camera, placed by the recording; without a scene, a
 * recording or a usable source it stays as it was.
 */
#include "replay/cam/ReplayCamOrg.h"

#include "core/K4RReplayManager.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "replay/cam/ReplayCamSupport.h"

void ReplayCamOrg::awake() {
    ACam::awake();
    if (replay_cam::keepForReplayOnly(*this)) refresh();
}

void ReplayCamOrg::refresh() {
    KickSceneInit* scene = KickSceneInit::instance();
    const std::shared_ptr<K4RReplayData>& data = K4RReplayManager::recording;
    if (!scene || !data) return;
    ACam* recorded = scene->camOfType(data->camType);
    // A camera object without its Camera counts as missing too.
    if (!recorded || !recorded->cam) recorded = scene->camOfType(CamType::FORWARD);
    if (!recorded || !recorded->cam || !cam) return;
    cam->copyFrom(*recorded->cam);
    transform()->setPosition(data->camPos);
    transform()->setRotation(data->camRot);
    light = recorded->light;
}
