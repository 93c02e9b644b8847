/*
 * Chooses a header by comparing the shot with the body's axes, then at the contact snaps the body
 * so that the chosen clip sends the ball along the shot. Without a session he keeps his facing.
 */
#include "ai/shot/ShootTopAI.h"

#include "ai/shot/StateUtil.h"
#include "core/KickSession.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

void ShootTopAI::setShootAniName() {
    const KickSession* s = KickSession::instance();
    const Vector3 shot = s ? StateUtil::flat(s->shootDir) : myTrans->forward();
    _shootAniName =
        StrikeRules::header(shot, StateUtil::flat(myTrans->forward()), StateUtil::flat(myTrans->right()));
}

void ShootTopAI::onBallArriveFoot() {
    const KickSession* s = KickSession::instance();
    if (!s) return;
    const Vector3 shot = StateUtil::flat(s->shootDir);
    // Facing a right-hand side along v means facing v turned a right angle to the left.
    const auto rightAlong = [this](Vector3 v) {
        StateUtil::face(*myTrans, engine::Quaternion::Euler(0, -90, 0) * v);
    };
    // For the left header the shot must lie on his left: with the shot along +z his right side
    // goes to -z, so he faces +x.
    if (_shootAniName == "ShootHead")
        StateUtil::face(*myTrans, shot);
    else if (_shootAniName == "ShootHeadSide_L")
        rightAlong(-shot);
    else
        rightAlong(shot);
}
