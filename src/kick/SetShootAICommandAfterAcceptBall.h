#pragma once
#include "kick/SetShootAICommand.h"

// Arms the kicker's shot state after a normal reception, before the user takes the shot over: a header
// for a ball resting at the top of his body, else a ground shot. The user's drag and tap supply the shot
// data, and the kick stays as it is (stopped while he aims).
class SetShootAICommandAfterAcceptBall : public SetShootAICommand {
public:
    void excute(APlayer& player) override;
};
