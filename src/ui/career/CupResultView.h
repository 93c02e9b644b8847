#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Texture2D;
}  // namespace engine

// The placing in the club cup or the national-team cup with its award. Continue pays the coins and the
// star points in the same save that marks the result shown, so ending the app later can neither lose the
// award nor pay it twice; the level screen that follows only shows the points.
class CupResultView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/CupResultView";
    static constexpr float CHEER_DELAY = 0.35f;
    static constexpr float LEVEL_DELAY = 0.85f;

    engine::Ref<engine::Text> coinsTxt, starPointsTxt;
    engine::Ref<engine::GameObject> championObj, normalObj;
    engine::Ref<engine::Button> continueBtn, shareBtn;
    int cupID = 0;
    std::function<void()> onContinueCB;
    engine::Ref<engine::Text> cupTxt, orderTxt;
    int awardCoins = 0;
    int awardStarPoints = 0;
    std::shared_ptr<engine::Texture2D> shareTex;

    static CupResultView* create(std::function<void()> onContinueCB, int cupID);

    // The award of the career's cup at order; 0 for a cup the game does not know.
    static int getCoins(int cupID, int order);
    static int getStarPoitns(int cupID, int order);

    void refreshView();
    void onContinue();
    void onShare();
    int order() const { return order_; }
    bool continued() const { return continued_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool isNational() const;
    void openLevelView();

    int order_ = 0;
    bool continued_ = false;
};
