/*
 * Shuts a career down in order: unsaved changes are written, then the session object and the
 * managers go, and the record goes last. Everything after the save check runs only once nothing is
 * left unwritten.
 */
#include "career/QuitLeagueCommand.h"

#include "career/K4REnergyControler.h"
#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RTrainingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

bool QuitLeagueCommand::excute() {
    // A save that failed earlier gets one more try before anything ends.
    if (K4RGlobalCookie::hasUnsavedChanges() && !K4RGlobalCookie::saveCurrentLeague()) {
        engine::Log::error("the career stays: its slot file does not have its changes");
        return false;
    }
    if (K4RGlobalSession::hasInstance()) {
        K4RGlobalSession* session = K4RGlobalSession::instance();
        session->world().destroy(session->gameObject());
    }
    K4REnergyControler::destroy();
    K4REventsManager::destroyInstance();
    K4RFreeKickMatchManager::destroyInstance();
    K4RTrainingManager::destroyInstance();
    // Clearing the record before the save above had succeeded would lose the only copy of the
    // unsaved changes.
    K4RGlobalCookie::clearCurrentLeagueData();
    return true;
}
