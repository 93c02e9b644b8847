#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The pop-up of one talent: what it does, the rule that unlocks it, and the button that buys it once it
// is unlocked.
class TalentDetailView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/upgrade/TalentDetailView";
    static constexpr float BADGE_SCALE = 1.35f;

    std::function<void()> onObtainedCB;
    int id = 0;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> obtainBtn;
    engine::Ref<engine::GameObject> boughtBtn;
    engine::Ref<engine::GameObject> obtainedObj;  // not driven by code
    engine::Ref<engine::GameObject> unlockPart;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::Text> unlockTxt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> lockedImg;
    engine::Ref<engine::GameObject> unlockImage;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::GameObject> canObtainObj;  // not driven by code

    static TalentDetailView* create(int id, std::function<void()> onObtainedCB);
    void refreshView();
    void onClickObtain();
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine obtained();
};
