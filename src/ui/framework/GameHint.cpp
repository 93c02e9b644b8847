/*
 * Makes a toast, fills in its text and colour, and lets its own tween end it. The shared handle
 * follows the newest toast.
 */
#include "ui/framework/GameHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/UiLayouts.h"

GameHint* GameHint::create(std::string_view str, engine::Color color) {
    auto* hint = UiLayouts::create<GameHint>(LAYOUT);
    if (!hint) return nullptr;
    // start() copies both fields into the text, so they have to be set before it runs.
    hint->desc = std::string(str);
    hint->color = color;
    return hint;
}

void GameHint::remove() {
    if (GameHint* hint = instance()) hint->world().destroy(hint->gameObject());
}

void GameHint::awake() {
    _instance = this;
}

void GameHint::start() {
    if (auto* text = getComponentInChildren<engine::Text>(true)) {
        text->setText(desc);
        text->color = color;
    }
    engine::Transform* panel = transform()->find(PANEL);
    if (!panel) return;
    // This tween's completion destroys the toast; the fade below only runs beside it.
    engine::Tween::localMove(panel, {0, RISE, 0}, RISE_TIME)
        ->setRelative()
        ->setDelay(WAIT)
        ->setLink(this)
        ->onComplete(whileAlive(this, [](GameHint& self) { self.world().destroy(self.gameObject()); }));
    if (auto* group = panel->gameObject()->getComponent<engine::CanvasGroup>())
        engine::Tween::fade(group, 0, RISE_TIME)->setDelay(WAIT);
}

void GameHint::onDestroy() {
    // A newer toast may hold the handle by now, and an older one's end must not clear it.
    if (_instance.get() == this) _instance.reset();
}
