/*
 * Picks one of two animations by testing for a post along his facing.
 */
#include "ai/field/EnemeySelfGoalAI.h"

#include "core/APlayer.h"
#include "core/AniControler.h"

void EnemeySelfGoalAI::playAni() {
    if (player && player->ani)
        player->ani->play(willHitPost(myTrans->forward(), 2) ? "PlayerSad1" : "PlayerSad8");
}
