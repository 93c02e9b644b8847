#pragma once
#include "core/KickSession.h"

// Whether the kick runs. Without a session (menus, replays) nothing is held up by it.
inline bool isKickPlaying() {
    KickSession* session = KickSession::instance();
    return !session || session->playing();
}
