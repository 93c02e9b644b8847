#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The hub's panel once the season is over: the club signed for next season (or the call to choose one),
// the star level, the way to the offers, and the start of the next season with the signed club.
class TransferView : public engine::Component {
public:
    static constexpr const char* BAR_LAYOUT = "ui/league/StarPointsBar";
    static constexpr float BAR_DELAY = 0.5f;
    static constexpr float LOAD_AFTER = 2.0f;

    engine::Ref<engine::Text> lvTxt;
    engine::Ref<engine::Button> chooseBtn;
    engine::Ref<engine::Button> nextSeasonBtn;
    engine::Ref<engine::Text> statusTxt;
    engine::Ref<engine::GameObject> teamPart;
    engine::Ref<engine::Text> yearTxt;
    bool stated = false;

    void refreshView();
    // Asks first; only while a club is signed.
    void nextSeason();
    void onChoose();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void startNextSeason(int club);
    void animateBar();

    std::uint64_t _changeToken = 0;
    bool _leaving = false;
};
