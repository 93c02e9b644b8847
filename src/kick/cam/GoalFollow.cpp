/*
 * Recognises a scorer's slide celebration and hands the picture from the gameplay camera to the
 * celebration camera.
 */
#include "kick/cam/GoalFollow.h"

#include "ai/field/SlideCeleAI.h"
#include "career/K4RLeagueMatch.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "kick/cam/CeleCam.h"

SlideCeleAI* runningSlideCele(engine::GameObject* player) {
    if (!player) return nullptr;
    const APlayer* body = player->getComponent<APlayer>();
    return body ? dynamic_cast<SlideCeleAI*>(body->currentAI.get()) : nullptr;
}

engine::Routine goalRoutine(ACam& camera) {
    co_await engine::seconds(0.65f);
    // Checked after the wait, so the match counts as it stands then; otherwise the gameplay camera
    // stays on.
    if (!K4RLeagueMatch::instance() || !K4RLeagueMatch::isFinalChance()) co_return;
    CeleCam::create();
    camera.setEnabled(false);
    if (camera.light) {
        camera.light->gameObject()->setActive(true);
        camera.light->setEnabled(true);
    }
}
