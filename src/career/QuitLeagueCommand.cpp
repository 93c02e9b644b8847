#include "career/QuitLeagueCommand.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

void QuitLeagueCommand::excute() {
    if (K4RGlobalSession::hasInstance()) {
        K4RGlobalSession* session = K4RGlobalSession::instance();
        session->world().destroy(session->gameObject());
    }
    // A save that failed earlier gets one more try: after this the changes exist nowhere.
    if (K4RGlobalCookie::hasUnsavedChanges() && !K4RGlobalCookie::saveCurrentLeague()) {
        engine::Log::error("leaving the career with changes its slot file does not have");
    }
    K4RGlobalCookie::clearCurrentLeagueData();
}
