/*
 * Holds progress to 0..1 and shows it as the x scale of the bar image; without an image only the
 * number is kept.
 */
#include "ui/framework/MyProgressBar.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

void MyProgressBar::awake() {
    if (engine::Transform* t = transform()->find(BAR)) bar = t->gameObject()->getComponent<engine::Image>();
}

void MyProgressBar::setProgressNow(float value) {
    _progress = engine::Mathf::Clamp01(value);
    if (engine::Image* image = bar.get()) image->transform()->setLocalScale({_progress, 1, 1});
}
