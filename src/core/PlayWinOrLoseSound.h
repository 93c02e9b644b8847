#pragma once
#include "core/KickSession.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The sound of a kick's outcome, once per attempt: a revive clears it, so the retried kick sounds again.
// Silent in replays.
class PlayWinOrLoseSound : public engine::Component {
public:
    bool playedSound = false;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    engine::Ref<KickSession> session_;
    KickSession::NoParamDelegate::Token onRevive_ = 0;
};
