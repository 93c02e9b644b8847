/*
 * Puts two sliders and two frame rate buttons over values that live elsewhere: DifficultyUtil,
 * Cookie and GameConfig. awake finds the widgets and connects the buttons, start fills the sliders
 * and then listens to them, so a change reaches its setting at once and closing has nothing to
 * save.
 */
#include "ui/hub/TempSettingView.h"

#include <string>

#include "career/Cookie.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "levelgen/DifficultyUtil.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

TempSettingView* TempSettingView::create() {
    return HubLayouts::create<TempSettingView>(LAYOUT);
}

void TempSettingView::awake() {
    diffSlider = part<engine::Slider>(*this, "Panel/diffSlider");
    qulitySlider = part<engine::Slider>(*this, "Panel/qulitySlider");
    onClick(this, "Panel/closeBtn", &TempSettingView::onClose);
    if (auto* b = part<engine::Button>(*this, "Panel/fps30Btn"))
        b->onClick.add(whileAlive(this, [](TempSettingView& v) { v.setFps(30); }));
    if (auto* b = part<engine::Button>(*this, "Panel/fps60Btn"))
        b->onClick.add(whileAlive(this, [](TempSettingView& v) { v.setFps(60); }));
}

void TempSettingView::start() {
    // The sliders show the values before they report changes.
    if (engine::Slider* s = diffSlider.get()) {
        s->setValueWithoutNotify(static_cast<float>(DifficultyUtil::FORCE_DIFFICULTY));
        s->onValueChanged.add(whileAlive(this, [](TempSettingView& v, float x) { v.onDiffChanged(x); }));
    }
    if (engine::Slider* s = qulitySlider.get()) {
        s->setValueWithoutNotify(static_cast<float>(Cookie::graphicQuality()));
        s->onValueChanged.add(whileAlive(this, [](TempSettingView& v, float x) { v.onQualityChanged(x); }));
    }
}

void TempSettingView::onDiffChanged(float value) {
    // The fraction is cut off, not rounded: 2.9 gives 2.
    DifficultyUtil::FORCE_DIFFICULTY = static_cast<int>(value);
    engine::Log::debug("FORCE_DIFFICULTY " + std::to_string(DifficultyUtil::FORCE_DIFFICULTY));
}

void TempSettingView::onQualityChanged(float value) {
    // Cut to a whole number in the same way, and stored at every change rather than when the
    // slider is released.
    Cookie::setGraphicQuality(static_cast<int>(value));
}

void TempSettingView::setFps(int fps) {
    // Kept in GameConfig as well as applied, so that code reading the configured rate sees the
    // same number as the engine.
    GameConfig::FRAME_RATE = fps;
    engine::Time::setTargetFrameRate(fps);
}

void TempSettingView::onClose() {
    world().destroy(gameObject());
}
