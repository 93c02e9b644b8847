#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// A hub pointer towards training during the first league matches, until the player trains; with
// hideWhenTabIn it hides while the player page (tab 1) is open. Decided when it starts; afterwards only
// tab changes move it. It drives its first child only.
class ShowWhenTrainTuto : public engine::Component {
public:
    static constexpr int PLAYER_TAB = 1;

    bool hideWhenTabIn = false;
    int tab = 2;

    bool needShow() const;
    void onTableChange(int newTab);

    void start() override;
    void onDestroy() override;

private:
    void check();
    std::uint64_t _tabToken = 0;
    bool _listening = false;
};
