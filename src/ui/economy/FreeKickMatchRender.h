#pragma once
#include "career/K4RFreeKickMatchVO.h"
#include "engine/core/Ref.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One free-kick level (its data a K4RFreeKickMatchVO): n of 20, cost and awards, done, and the play
// button of the current level.
class FreeKickMatchRender : public ARender {
public:
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> costCoinTxt;
    engine::Ref<engine::Text> costEnergyTxt;
    engine::Ref<engine::Text> awardStarPointsTxt;
    engine::Ref<engine::Text> awardGemTxt;
    engine::Ref<engine::GameObject> doneObj;
    engine::Ref<engine::GameObject> allDoneObj;
    engine::Ref<engine::Button> playBtn;

    const K4RFreeKickMatchVO* match() const { return dataAs<K4RFreeKickMatchVO>(); }
    void refreshView() override;
    void onPlay();

    void awake() override;
};
