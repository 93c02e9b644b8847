#pragma once
#include "career/K4REventMatchVO.h"
#include "engine/core/Ref.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One event match (its data a K4REventMatchVO): the two sides, cost and awards, done or locked, and the
// play button of the current match.
class EventMatchRender : public ARender {
public:
    engine::Ref<engine::Text> vsTxt;
    engine::Ref<engine::Text> team1Txt;
    engine::Ref<engine::Text> team2Txt;
    engine::Ref<engine::GameObject> star1;
    engine::Ref<engine::GameObject> star2;
    engine::Ref<engine::Image> flag1;
    engine::Ref<engine::Image> flag2;
    engine::Ref<engine::Text> costCoinTxt;
    engine::Ref<engine::Text> costEnergyTxt;
    engine::Ref<engine::Text> awardStarPointsTxt;
    engine::Ref<engine::Text> awardGemTxt;
    engine::Ref<engine::Text> awardCoinTxt;
    engine::Ref<engine::GameObject> doneObj;
    engine::Ref<engine::GameObject> unlockStarObj;
    engine::Ref<engine::Button> playBtn;

    const K4REventMatchVO* match() const { return dataAs<K4REventMatchVO>(); }
    bool isCurrent() const;
    void refreshView() override;
    void onPlay();

    void awake() override;
};
