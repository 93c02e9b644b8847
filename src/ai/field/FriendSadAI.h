#pragma once

#include "ai/field/Reactions.h"
#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// A team-mate's reaction to a lost kick: he slows to a stop and plays a sad animation none of the others
// plays in this kick (room allowing near the posts); after some of them he walks away. Reactions never
// freeze and change nothing of the kick.
class FriendSadAI : public BaseAI {
public:
    static constexpr float WALK_AWAY_MIN = 0.5f;  // s after the animation
    static constexpr float WALK_AWAY_MAX = 2.5f;

    void init() override;

    virtual void playAni();
    // A post lies within dis along dir from the body.
    virtual bool willHitPost(engine::Vector3 dir, float dis) const;

    // The sad animations he may play here: 1, 2, 5, 6, 9, then 3, 4 and 7 where no post is in the way.
    reactions::Choices sadChoices() const;

protected:
    engine::Routine checkNotRun();
    // The settle's kinematic step, before the two frames and the animation.
    virtual void onStopped();
    // Plays the sad animation n, recorded in the kick, then walks away after 1, 5 and 6.
    void playSad(int n);
};
