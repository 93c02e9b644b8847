/*
 * Puts the panel at its offset and its alpha at 0 at once, then runs the fade and the drift side
 * by side with the same delay and duration. Without a canvas group only the drift remains.
 */
#include "ui/framework/UIFadeEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/Callbacks.h"

void UIFadeEffect::start() {
    // Read before the shift, because the drift must end here.
    engine::Vector3 rest = transform()->localPosition();
    transform()->setLocalPosition(rest + offset);
    if (auto* cg = getComponent<engine::CanvasGroup>()) {
        cg->alpha = 0;
        if (disableWhenFade) cg->setInteractable(false);
        engine::Tween::fade(cg, 1, duration)
            ->setDelay(delay)
            ->setLink(this)
            ->onComplete(whileAlive(this, [](UIFadeEffect& self) {
                auto* group = self.getComponent<engine::CanvasGroup>();
                if (group && self.disableWhenFade) group->setInteractable(true);
            }));
    }
    if (offset != engine::Vector3::zero)
        engine::Tween::localMove(transform(), rest, duration)->setDelay(delay);
}
