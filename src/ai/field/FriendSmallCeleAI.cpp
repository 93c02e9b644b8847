/*
 * Halts the scorer and chains two celebration animations, calling onDone at the end.
 */
#include "ai/field/FriendSmallCeleAI.h"

#include <string>

#include "ai/field/FieldAI.h"
#include "core/AniControler.h"
#include "core/ToAniWithTransApply.h"
#include "engine/math/Random.h"

void FriendSmallCeleAI::start() {
    BaseAI::start();
    if (myRig) {
        // He is stopped and made kinematic first, so leftover speed cannot carry him along during
        // the animations.
        myRig->setVelocity(engine::Vector3::zero);
        myRig->setIsKinematic(true);
    }
    fieldai::enableAnimator(*this);
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani) return;
    const std::string first = engine::Random::value() < 0.5f ? "PlayerHappy1" : "PlayerHappy3";
    ani->play(first);
    // The wait allowed for the end covers the first clip, the common margin and another 0.5 s.
    auto done = fieldai::endOnce(
        *this, [this] { onDone(); }, fieldai::aniLength(*this, first) + fieldai::ANI_END_MARGIN + 0.5f,
        "the end of ", first);
    ToAniWithTransApply::create(myTrans.get(), ani->animator(), first, "PlayerHappy2", done, 0.5f);
}
