#pragma once
#include <memory>

#include "career/SeasonPanelView.h"
#include "engine/core/Component.h"

// The hub's developer panel: books the next fixture with a chosen result (also the key N, with a random
// one) and changes the balances. Every action but the two experience buttons works only in developer mode
// (GameConfig::IS_DEBUG, or the world's developer mode); otherwise it does nothing.
class SkipLeague : public engine::Component {
public:
    std::shared_ptr<SeasonPanelView> view;  // the hub's screens; none refreshed when not set

    bool developerMode() const;

    void simNextMatch(int result);
    void simWin();
    void simDraw();
    void simLose();
    void showNews();
    void onCoins();
    void onGems();
    void onStars();
    void onClear();
    void onLeft();
    void onRight();

    void update() override;

private:
    void simAndRefresh(int result);
};
