#include "ai/shot/EnemeyDribbleAI.h"

#include "core/KickSession.h"

void EnemeyDribbleAI::init() {
    if (KickSession* s = KickSession::instance()) s->isEnemeyDribble = true;
    DribbleAI::init();
}
