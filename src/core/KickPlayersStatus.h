#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The kick's player-distance status, reached through instance() (null outside a kick). Until the referee
// work builds its sorting, this stand-in only holds what the set-up writes into it.
class KickPlayersStatus : public engine::Component {
public:
    static KickPlayersStatus* instance() { return _instance.get(); }

    // The player of either side furthest up the pitch (greatest z), and the team-mate furthest up.
    engine::Ref<engine::GameObject> mostForwardPlayer;
    engine::Ref<engine::GameObject> mostForwardFriend;

    void awake() override { _instance = this; }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

private:
    static inline engine::Ref<KickPlayersStatus> _instance;
};
