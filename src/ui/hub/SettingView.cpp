/*
 * Shows the stored settings as button captions and changes them one tap at a time. Each handler
 * writes the new value to Cookie first and then calls refreshView, which reads Cookie again, so
 * the captions follow what is stored and the view keeps no copy. The way out to the slots scene is
 * guarded: it loads only after the career is saved and the quit command has succeeded.
 */
#include "ui/hub/SettingView.h"

#include <string>

#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "career/QuitLeagueCommand.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "platform/DeviceFacts.h"
#include "services/LM.h"
#include "services/QualityComponents.h"
#include "services/SoundManager.h"
#include "services/VibrationInit.h"
#include "ui/framework/Alert.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// A value outside 1 to 3 gives null, which makes label leave the caption as it was.
const char* qualityKey(int quality) {
    switch (quality) {
        case 3:
            return "high";
        case 2:
            return "medium";
        case 1:
            return "low";
        default:
            return nullptr;
    }
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

void label(const engine::Ref<engine::Button>& btn, const char* labelKey, const char* valueKey) {
    if (!btn || !valueKey) return;
    if (auto* t = part<engine::Text>(*btn, "Text"))
        t->setText(LM::getText(labelKey) + " - " + LM::getText(valueKey));
}

// Both tests must hold. The limit itself is not weak: 3584 MB gives 3.5 and passes, 3072 MB gives
// 3.0 and counts as weak.
bool weakDevice() {
    const platform::DeviceFacts device = platform::DeviceFacts::current();
    return Cookie::isPoorPhone() && device.systemMemoryMb / 1024.0f < SettingView::POOR_PHONE_GB;
}

}  // namespace

SettingView* SettingView::create() {
    return HubLayouts::create<SettingView>(LAYOUT);
}

void SettingView::awake() {
    graphicBtn = onClick(this, "Panel/graphicBtn", &SettingView::onGraphicSet);
    soundBtn = onClick(this, "Panel/soundBtn", &SettingView::onSoundSet);
    vibBtn = onClick(this, "Panel/vibBtn", &SettingView::onVibSet);
    dargAssitBtn = onClick(this, "Panel/dargAssitBtn", &SettingView::onDragAssistSet);
    onClick(this, "Panel/closeBtn", &SettingView::onClose);
    onClick(this, "Panel/slotsBtn", &SettingView::onSlots);
}

void SettingView::start() {
    refreshView();
    const platform::DeviceFacts device = platform::DeviceFacts::current();
    // On iOS, or without a vibrator, the setting is stored as off and its button hidden, so the
    // player cannot turn it on here.
    if (!device.hasVibrator || device.os == platform::DeviceFacts::Os::IOS) {
        Cookie::setVibrationOn(0);
        if (engine::Button* b = vibBtn.get()) b->gameObject()->setActive(false);
    }
}

void SettingView::refreshView() {
    label(graphicBtn, "quality", qualityKey(Cookie::graphicQuality()));
    label(soundBtn, "sound", onOff(Cookie::isSoundOn()));
    const bool vibration = Cookie::vibrationOn();
    label(vibBtn, "vibration", onOff(vibration));
    if (vibration) VibrationInit::init();
    label(dargAssitBtn, "dragAssist", onOff(Cookie::enableDragAssist()));
}

void SettingView::onGraphicSet() {
    // Steps down and wraps round: 3, 2, 1, then 3 again, since 1 - 1 = 0 falls to the reset.
    int quality = Cookie::graphicQuality() - 1;
    if (quality <= 0) quality = 3;
    Cookie::setGraphicQuality(quality);
    if (quality == 3 && weakDevice()) {
        // Quality 3 is already stored when this opens; the callback lowers it to 1. It holds a Ref
        // because the view may be closed by then, and the setting must change even so.
        Alert::create(
            LM::getText("poorPhoneHint"), nullptr,
            [self = engine::Ref<SettingView>(this)] {
                Cookie::setGraphicQuality(1);
                if (SettingView* view = self.get()) view->refreshView();
                QualityForFastAA2::needRefresh = true;
            },
            true);
    }
    QualityForFastAA2::needRefresh = true;
    refreshView();
}

void SettingView::onSoundSet() {
    const bool on = !Cookie::isSoundOn();
    Cookie::setIsSoundOn(on ? 1 : 0);
    if (SoundManager* sound = SoundManager::instance()) sound->soundOn = on;
    refreshView();
}

void SettingView::onVibSet() {
    Cookie::setVibrationOn(Cookie::vibrationOn() ? 0 : 1);
    refreshView();
}

void SettingView::onDragAssistSet() {
    Cookie::setEnableDragAssist(Cookie::enableDragAssist() ? 0 : 1);
    refreshView();
}

void SettingView::onClose() {
    world().destroy(gameObject());
}

void SettingView::onSlots() {
    // The slot screen reads the file, not the memory: a career that cannot be written stays here.
    const bool saved = !K4RGlobalCookie::currentLeagueData() || K4RGlobalCookie::saveCurrentLeague();
    // The order matters: with no career loaded there is nothing to save, and the quit command runs
    // only when saved is true, so a failed save leaves the career in memory.
    if (!saved || !QuitLeagueCommand().excute()) {
        Alert::create(LM::getText("saveFail"), nullptr, nullptr, false);
        return;
    }
    loadSceneByName(SceneNames::SLOTS_SCENE);
}
