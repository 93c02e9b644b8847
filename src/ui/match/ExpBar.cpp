/*
 * Draws a foot's experience and animates it in two separate ways. setValue() draws the starting
 * point, gets steps from expBarPlan() and lets update() play them in order until finish() reports
 * the level reached. tweenToCurrentValue() drops such a plan and counts up from 0 with two tweens
 * instead. Both go through draw(), which looks its children up by path and skips those that are
 * absent. awake() must have stored the rest position before a filling starts, because the shake
 * and finish() both place the bar by it.
 */
#include "ui/match/ExpBar.h"

#include <algorithm>
#include <cmath>

#include "career/K4RExpUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/SoundManager.h"

namespace {

// Null when either the path or the component is missing; callers test for it, so a layout may
// leave parts out.
template <class T>
T* childOf(const engine::Transform& root, const char* path) {
    engine::Transform* t = root.find(path);
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

}  // namespace

void ExpBar::awake() {
    orgPos_ = transform()->localPosition();
}

void ExpBar::draw(int level, float within, int span) {
    if (auto* lv = childOf<engine::Text>(*transform(), "lvTxt")) lv->setText(std::to_string(level));
    if (auto* exp = childOf<engine::Text>(*transform(), "expTxt"))
        exp->setText(std::to_string(static_cast<int>(within)) + "/" + std::to_string(span));
    if (auto* slider = childOf<engine::Slider>(*transform(), "slider")) {
        // The range comes first so that the value is measured against this level's span and not
        // the previous one's.
        slider->setRange(0, static_cast<float>(span));
        slider->setValueWithoutNotify(within);
    }
    // The ring shows the filled share, 30 of 120 being 0.25; a span of 0 gives an empty ring
    // instead of a division by zero.
    if (auto* ring = childOf<engine::Image>(*transform(), "expCircle"))
        ring->fillAmount = span > 0 ? within / static_cast<float>(span) : 0.0f;
}

void ExpBar::setValue(int start, int add, LevelCallback onLevelUp, LevelCallback onDone) {
    set_ = true;
    start_ = start;
    // A negative amount counts as 0, so the bar never runs backwards.
    added_ = std::max(0, add);
    onLevelUp_ = std::move(onLevelUp);
    onDone_ = std::move(onDone);
    const ExpBarFace face = expBarFace(start);
    currentLv_ = face.level;
    currentValue_ = static_cast<float>(face.within);
    draw(face.level, currentValue_, face.span);
    plan_ = expBarPlan(start, added_);
    step_ = 0;
    stepStart_ = engine::Time::time();
    // Nothing to add, or a start at level 100, leaves no steps; onDone then runs inside this call,
    // before setValue() returns.
    if (plan_.empty()) finish();
}

void ExpBar::tweenToCurrentValue(int exp, bool playSound) {
    // An emptied plan makes filling() false, which keeps update() from drawing over the tweens.
    plan_.clear();
    step_ = 0;
    const ExpBarFace face = expBarFace(exp);
    currentLv_ = face.level;
    currentValue_ = static_cast<float>(face.within);
    // The viewing mode counts the level and the experience up from 0.
    shownLv_ = 0;
    shownWithin_ = 0;
    span_ = face.span;
    draw(0, 0, face.span);
    const float span = static_cast<float>(std::max(1, face.span));
    // Higher values count for longer: level 50 takes 0.525 seconds, and experience halfway through
    // its span takes 0.675.
    const float lvTime = std::lerp(0.35f, 0.7f, static_cast<float>(face.level) / 100.0f);
    const float expTime = std::lerp(0.35f, 1.0f, static_cast<float>(face.within) / span);
    // The tween callbacks hold this reference and test it, so they do nothing once the bar is
    // gone.
    engine::Ref<ExpBar> self(this);
    auto redraw = [self] {
        if (self) self->draw(self->shownLv_, static_cast<float>(self->shownWithin_), self->span_);
    };
    engine::Tween::toInt(
        this, [self] { return self ? self->shownLv_ : 0; },
        [self, redraw](int v) {
            if (!self) return;
            self->shownLv_ = v;
            redraw();
        },
        face.level, lvTime)
        ->setDelay(COUNT_DELAY);
    engine::Tween::toInt(
        this, [self] { return self ? self->shownWithin_ : 0; },
        [self, redraw, playSound](int v) {
            if (!self) return;
            self->shownWithin_ = v;
            redraw();
            if (playSound) self->playAddingSound();
        },
        face.within, expTime)
        ->setDelay(COUNT_DELAY);
}

void ExpBar::playAddingSound() {
    if (engine::Time::time() - lastSound_ <= ExpBarTimes::SOUND_GAP) return;
    SoundManager::playSound("addingSkill", 0, 1, 1);
    lastSound_ = engine::Time::time();
}

void ExpBar::setNewValue(int end) {
    if (!set_) {
        engine::Log::error("call setValue firstly");
        return;
    }
    // This is the total the last filling leads to, even if it is still running; a call in
    // mid-filling jumps there and goes on from it.
    const int shown = start_ + added_;
    setValue(shown, end - shown, onLevelUp_, onDone_);
}

void ExpBar::update() {
    if (!filling()) return;
    const ExpBarStep& s = plan_[static_cast<std::size_t>(step_)];
    // After a step stepStart_ lies 0.3 seconds ahead, so the quotient is negative and the clamp
    // holds the next level at its start for that pause.
    const float t = std::clamp((engine::Time::time() - stepStart_) / s.duration, 0.0f, 1.0f);
    currentValue_ = static_cast<float>(s.from) + static_cast<float>(s.to - s.from) * t;
    draw(s.level, currentValue_, K4RExpUtil::getExp(s.level + 1) - K4RExpUtil::getExp(s.level));
    // The bar shakes about its rest position while it fills.
    const float shake = t < 1.0f ? 3.0f * std::sin(engine::Time::time() * 80.0f) : 0.0f;
    transform()->setLocalPosition(orgPos_ + engine::Vector3{shake, 0, 0});
    if (t < 1.0f) playAddingSound();
    if (t < 1.0f) return;
    if (s.levelUp) onLevelUp(s.level + 1);
    ++step_;
    stepStart_ = engine::Time::time() + ExpBarTimes::NEXT_LEVEL;
    if (!filling()) finish();
}

void ExpBar::onLevelUp(int level) {
    currentLv_ = level;
    currentValue_ = 0;
    engine::Log::debug("level up " + std::to_string(level));
    // getExp(level) is the level's first experience, so the face carries the new level's span;
    // level 100 is drawn full, lower levels empty.
    const ExpBarFace face = expBarFace(K4RExpUtil::getExp(level));
    draw(level, level >= 100 ? static_cast<float>(face.span) : 0.0f, face.span);
    SoundManager::playSound("levelUp", 0, 1, 1);
    // The level's number swells and settles.
    if (engine::Transform* lv = transform()->find("lvTxt")) {
        engine::Transform* lvTxt = lv;
        engine::Tween::scale(lvTxt, {1.5f, 1.5f, 1.5f}, 0.2f)->onComplete([lvTxt] {
            engine::Tween::scale(lvTxt, {1, 1, 1}, 0.25f);
        });
    }
    if (onLevelUp_) onLevelUp_(level);
}

// The callback comes last, when the bar is back at rest and level 100 is drawn full.
void ExpBar::finish() {
    transform()->setLocalPosition(orgPos_);
    if (currentLv_ >= 100) {
        const ExpBarFace face = expBarFace(K4RExpUtil::MAX_EXP);
        draw(100, static_cast<float>(face.span), face.span);
    }
    if (onDone_) onDone_(currentLv_);
}
