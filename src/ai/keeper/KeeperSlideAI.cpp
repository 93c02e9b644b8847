/*
 * Pushes the keeper forward while he slides and ends the slide once he has almost stopped, at
 * least 0.35 s after init.
 */
#include "ai/keeper/KeeperSlideAI.h"

#include "core/AniControler.h"
#include "engine/core/Time.h"

void KeeperSlideAI::init() {
    setAniBySpeed(false);
    if (player->ani) player->ani->crossFade("KeeperSlide", 0.15f);
    _t0 = engine::Time::time();
}

void KeeperSlideAI::update() {
    if (checkPaused() || _ended || !myRig) return;
    myRig->AddForce(myTrans->forward() * 1.5f);
    // From the frame after the start on.
    if (!_started) {
        // The first frame only pushes, so the stop test never sees his speed from before it.
        _started = true;
        return;
    }
    if (myRig->velocity().magnitude() < 0.1f && engine::Time::time() - _t0 > 0.35f) {
        if (player->ani) player->ani->play("KeeperSlideEnd");
        _ended = true;
    }
}
