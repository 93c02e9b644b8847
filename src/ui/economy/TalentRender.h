#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One talent of the talent screen (its data the talent id): its picture and name, locked, available or
// obtained; a tap opens the talent's detail pop-up.
class TalentRender : public ARender {
public:
    engine::Ref<engine::GameObject> lockedObj;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> canObtainObj;
    engine::Color obtainedColor{0.18f, 0.55f, 0.34f, 1};
    engine::Color notObtainedColor{0.12f, 0.29f, 0.45f, 1};
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> nameTxt;  // the talent's name in the player's language
    bool _isNew = false;

    int talentID() const;
    void refreshView() override;
    void onClickRender() override;
};
