/*
 * Runs the restarts in a fixed order: the scene is rebuilt first, so the status, recorder and
 * referee start on the new objects, and the session is revived last. A missing singleton skips
 * only its own step.
 */
#include "kick/RebuildAfterReviveCommand.h"

#include "core/K4RReplayManager.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "kick/KickStatusManager.h"

void RebuildAfterReviveCommand::excute() {
    if (KickSceneInit* builder = KickSceneInit::instance()) builder->reBuild();
    if (KickPlayersStatus* status = KickPlayersStatus::instance()) status->init();
    if (K4RReplayManager* recorder = K4RReplayManager::instance()) recorder->reStart();
    if (KickStatusManager* referee = KickStatusManager::instance()) referee->init();
    if (KickSession* session = KickSession::instance()) session->revive();
}
