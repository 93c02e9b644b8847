/*
 * Plays the sadness of a keeper who stays on the ground. If his forward axis is within 60 degrees
 * of straight up one animation is enough; otherwise a turn picked by flyAniName comes first and
 * the sad one follows from its callback.
 */
#include "ai/keeper/KeeperSadOnGroundAI.h"

#include "ai/keeper/KeeperSaveRules.h"
#include "core/AniControler.h"
#include "core/MatchHelper.h"

using engine::Vector3;

void KeeperSadOnGroundAI::init() {
    setAniBySpeed(false);
    if (myRig) myRig->setIsKinematic(true);
    if (!player->ani) return;
    engine::Ref<KeeperSadOnGroundAI> self(this);
    auto upright = [self] {
        if (self) self->standUpright();
    };
    if (Vector3::Angle(myTrans->forward(), Vector3::up) <= 60) {
        player->ani->play("KeeperSadOnGround2", nullptr, upright);
        return;
    }
    player->ani->play(
        KeeperSaveRules::pressTurnAni(flyAniName),
        [self] {
            if (self && self->player->ani) self->player->ani->play("KeeperSadOnGround");
        },
        upright);
}

void KeeperSadOnGroundAI::standUpright() {
    MatchHelper::standStrightUp(*myTrans);
    Vector3 p = myPos();
    p.y = 0;
    myTrans->setPosition(p);
}
