/*
 * Watches the tackler's shoe during a slide and sets the "RunStagger" trigger on the ball carrier
 * once the shoe gets close enough. start() picks the shoe from the suffix of aniName and remembers
 * the tackler's current state, so aniName must be filled in before it runs. update() looks the
 * carrier up afresh and removes the component after one trigger, or as soon as the tackler changes
 * state or the carrier's touch no longer qualifies.
 */
#include "ai/shot/SlideTacleMakeStagger.h"

#include "ai/shot/DribbleAI.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "engine/core/World.h"

using engine::Vector3;

void SlideTacleMakeStagger::start() {
    const APlayer* tackler = getComponent<APlayer>();
    ai = tackler ? tackler->currentAI.get() : nullptr;
    const bool left = aniName.size() >= 2 && aniName.substr(aniName.size() - 2) == "_L";
    footTrans = StateUtil::shoe(dynamic_cast<const BasePlayer*>(tackler), left);
}

void SlideTacleMakeStagger::update() {
    const APlayer* tackler = getComponent<APlayer>();
    const KickSession* s = KickSession::instance();
    engine::GameObject* carrier = s ? s->HoldingBallTeamMate() : nullptr;
    APlayer* body = carrier ? carrier->getComponent<APlayer>() : nullptr;
    const DribbleAI* d = body ? body->currentAIAs<DribbleAI>() : nullptr;
    const bool still = tackler && ai && tackler->currentAI.get() == ai.get() && s->isDribble && d &&
                       d->dribbleProgress <= LATEST && !d->jumped && !d->staggered && footTrans;
    if (!still) {
        engine::destroy(this);
        return;
    }
    const Vector3 c = carrier->transform()->position();
    const float k = StateUtil::flatDis(footTrans->position(), c);
    // The angle is 0 when the tackler is straight behind the carrier. A shoe 0.3 m away counts
    // only below 45 degrees; at 0.15 m it counts from any side.
    const float g =
        Vector3::Angle(carrier->transform()->forward(), StateUtil::flat(c - transform()->position()));
    if (k <= HIT_DIS || (k < BEHIND_DIS && g < 45)) {
        if (body->ani && body->ani->animator()) body->ani->animator()->setTrigger("RunStagger");
        engine::destroy(this);
    }
}
