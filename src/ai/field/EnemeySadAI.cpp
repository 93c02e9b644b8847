/*
 * Asks pickUnused for a sad animation given the session's used ones, and does nothing without a
 * session.
 */
#include "ai/field/EnemeySadAI.h"

#include "ai/field/FieldAI.h"
#include "ai/field/Reactions.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"

void EnemeySadAI::playAni() {
    KickSession* s = fieldai::session();
    if (!s) return;
    const int n = reactions::pickUnused(sadChoices().all(), s->usedSadAnis);
    if (basePlayer) basePlayer->useBodyParts(true);
    playSad(n);
}
