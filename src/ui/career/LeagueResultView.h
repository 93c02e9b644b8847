#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Texture2D;
}  // namespace engine

// The club's final place in its league at the season's end, with promotion or relegation. Shown once a
// season: continue sets its flag and saves.
class LeagueResultView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/LeagueResultView";
    static constexpr float CHEER_DELAY = 0.35f;

    engine::Ref<engine::Text> teamOrderTxt;
    engine::Ref<engine::GameObject> championObj, normalObj;
    engine::Ref<engine::Text> teamTxt, nowLeagueTxt, leagueTxt;
    std::function<void()> onContinueCB;
    bool isChampion = false;
    std::shared_ptr<engine::Texture2D> shareTex;

    static LeagueResultView* create(std::function<void()> onContinueCB);

    void refreshView();
    void onContinue();
    void onShare();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int place_ = 0;
};
