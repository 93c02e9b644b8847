#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

// Whether the season's contract targets were met, and its award: whole when all are, else a share of it.
// Continue pays and marks the result shown in one save.
class ContractResultView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ContractResultView";

    engine::Ref<engine::Text> leagueOrderTxt, cupOrderTxt;
    engine::Ref<engine::Toggle> leagueToggle, cupToggle;
    engine::Ref<engine::GameObject> cupPart;
    engine::Ref<engine::Text> resTxt, coinsTxt, starPointsTxt;
    engine::Ref<engine::GameObject> awardPart;
    std::function<void()> onContinueCB;
    int awardCoins = 0;
    int awardStarPoints = 0;
    bool allDone = false;

    static ContractResultView* create(std::function<void()> onContinueCB);

    void refreshView();
    void onContinue();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool continued_ = false;
};
