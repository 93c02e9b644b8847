/*
 * Shows a points value as an indicator between two end transforms and as text, either at once or
 * counted up or down over time. start() sets the league markers and band widths from the same
 * thresholds, so the two must be changed together. The animated setValue runs two tweens with the
 * same delay and duration, one for the indicator and one for the number.
 */
#include "ui/framework/StarPointsBar.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/framework/Callbacks.h"

namespace {

constexpr float kMax = StarPointsBar::MAX;

// Each marker keeps its height and depth and stands at its share of the way from left to right.
void placeMarker(engine::Transform* marker, const engine::Transform& left, const engine::Transform& right,
                 float fraction) {
    if (!marker) return;
    engine::Vector3 p = marker->position();
    p.x = engine::Mathf::Lerp(left.position().x, right.position().x, fraction);
    marker->setPosition(p);
}

}  // namespace

void StarPointsBar::start() {
    if (leftTrans && rightTrans) {
        placeMarker(leagueTrans2.get(), *leftTrans, *rightTrans, 400 / kMax);
        placeMarker(leagueTrans3.get(), *leftTrans, *rightTrans, 2500 / kMax);
        placeMarker(leagueTrans4.get(), *leftTrans, *rightTrans, 5500 / kMax);
    }
    // The four bands as shares of 1000 units.
    const float widths[] = {400 / kMax * 1000, 2100 / kMax * 1000, 3000 / kMax * 1000, 500 / kMax * 1000};
    engine::LayoutElement* bands[] = {E1.get(), E2.get(), E3.get(), E4.get()};
    for (int i = 0; i < 4; ++i) {
        if (bands[i]) bands[i]->setPreferredWidth(widths[i]);
    }
}

void StarPointsBar::onDestroy() {
    onComplete = nullptr;
}

float StarPointsBar::durationOf(int oldValue, int newValue) {
    // Grows with the size of the change, up or down: a change of MAX / 150 points or more takes
    // the full second, and a tiny or zero one still takes 0.1 s.
    return engine::Mathf::Clamp(std::abs(static_cast<float>(oldValue - newValue)) / kMax * 150, 0.1f, 1.0f);
}

void StarPointsBar::setValue(int oldValue, int newValue, float delay) {
    // Only the target is held to 0..MAX; oldValue is used as given.
    newValue = engine::Mathf::Clamp(newValue, 0, MAX);
    float duration = durationOf(oldValue, newValue);
    if (engine::Transform* indicator = indicatorTrans.get()) {
        engine::Vector3 p = indicator->localPosition();
        // The indicator jumps to the old value at once and waits there through the delay.
        p.x = localXAt(static_cast<float>(oldValue) / kMax);
        indicator->setLocalPosition(p);
        p.x = localXAt(static_cast<float>(newValue) / kMax);
        engine::Tween::localMove(indicator, p, duration)->setDelay(delay);
    }
    // Set before the tween is made, since the tween reads its starting number from _count.
    _count = oldValue;
    showText(oldValue);
    engine::Tween::toInt(
        this, [this] { return _count; },
        [this](int v) {
            _count = v;
            showText(v);
        },
        newValue, duration)
        ->setDelay(delay)
        ->onComplete(whileAlive(this, [](StarPointsBar& self) { callOnce(self.onComplete); }));
}

void StarPointsBar::setValue(int nowValue) {
    if (engine::Transform* indicator = indicatorTrans.get(); indicator && leftTrans && rightTrans) {
        engine::Vector3 p = indicator->position();
        // Works in world positions, unlike the animated overload, and leaves _count as it was.
        p.x = engine::Mathf::Lerp(leftTrans->position().x, rightTrans->position().x,
                                  static_cast<float>(nowValue) / kMax);
        indicator->setPosition(p);
    }
    showText(nowValue);
}

// Local x values are comparable only under one parent, so the indicator and both ends need to be
// siblings. A missing end gives 0.
float StarPointsBar::localXAt(float fraction) const {
    if (!leftTrans || !rightTrans) return 0;
    return engine::Mathf::Lerp(leftTrans->localPosition().x, rightTrans->localPosition().x, fraction);
}

void StarPointsBar::showText(int value) {
    if (engine::Text* t = txt.get()) t->setText(std::to_string(value) + "/" + std::to_string(MAX));
}
