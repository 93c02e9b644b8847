#pragma once
#include "engine/core/Component.h"

// The hub's season debug panel: a button opens and closes its column of buttons, which drive the
// SkipLeague on its object; a booking refreshes the hub's next-match page, runs its start-up pop-ups again
// and checks the new-offer marker. The layout shows it with --developer only, the column closed.
class SkipLeaguePanel : public engine::Component {
public:
    void awake() override;
};
