#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The settings screen: graphics quality, sound, vibration, drag assist, each stored the moment its button
// is pressed, and the way back to the save slots. Leaving for the slots saves the career first; when that
// save fails the player is told and stays, so no change is dropped.
class SettingView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/SettingView";
    static constexpr float POOR_PHONE_GB = 3.5f;

    engine::Ref<engine::Button> graphicBtn;
    engine::Ref<engine::Button> soundBtn;
    engine::Ref<engine::Button> vibBtn;
    engine::Ref<engine::Button> dargAssitBtn;

    static SettingView* create();

    void refreshView();
    void onGraphicSet();
    void onSoundSet();
    void onVibSet();
    void onDragAssistSet();
    void onClose();
    void onSlots();

    void awake() override;
    void start() override;
};
