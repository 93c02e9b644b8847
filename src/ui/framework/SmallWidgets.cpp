/*
 * Small behaviours that show or hide things: some decide once in start() from the platform, debug
 * flag or developer mode, others wait for a release or a click. Hiding is done by deactivating, so
 * the object still exists and can be shown again.
 */
#include "ui/framework/SmallWidgets.h"

#include "core/GameConfig.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/UiLayouts.h"

void DeactiveWhenMouseDown::update() {
    if (engine::Input::getMouseButtonUp(0))
        invoke(
            "setDeactive", [this] { setDeactive(); }, DELAY);
}

void DeactiveWhenMouseDown::setDeactive() {
    gameObject()->setActive(false);
}

void HideInIOS::start() {
    if (device.os == platform::DeviceFacts::Os::IOS) gameObject()->setActive(false);
}

void OnlyShowWhenDebug::start() {
    if (!GameConfig::IS_DEBUG && !world().developerMode()) gameObject()->setActive(false);
}

// The developer mode stands for the editor here.
void ShowInGameDebugConsole::start() {
    // Developer mode keeps OnlyShowWhenDebug objects visible but holds the console back, so the
    // two conditions are not the same.
    if (!GameConfig::IS_DEBUG || world().developerMode() || console.empty()) return;
    UiLayouts::instantiate(console);
}

void ShowObjectWhenClick::start() {
    if (auto* button = getComponent<engine::Button>())
        button->onClick.add(whileAlive(this, [](ShowObjectWhenClick& s) { s.onClick(); }));
}

void ShowObjectWhenClick::onClick() {
    engine::GameObject* t = target.get();
    if (t && !t->activeSelf()) t->setActive(true);
}
