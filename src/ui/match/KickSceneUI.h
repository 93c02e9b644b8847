#pragma once
#include "ui/match/MatchScreen.h"

// The kick scene's own interface: its close button leaves the match for the hub at once, with nothing
// booked (the energy and any fee stay spent).
class KickSceneUI : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/KickSceneUI";
    static constexpr const char* CLOSE_BTN = "closeBtn";

    static KickSceneUI* create();

    void onClose();

    void awake() override;
};
