/*
 * Puts up two kinds of loading screen and keeps a static reference to the current one of each, so
 * that remove() can be called from anywhere. create() builds the layout, awake() registers the
 * screen, and start() applies the message and backgrounds.
 */
#include "ui/framework/StageLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "services/SoundManager.h"
#include "ui/framework/FakeLoading.h"
#include "ui/framework/MyProgressBar.h"
#include "ui/framework/UiLayouts.h"

namespace {

void showChild(const engine::Component& screen, const char* name, bool on) {
    if (engine::Transform* t = screen.transform()->find(name)) t->gameObject()->setActive(on);
}

void showMessage(const engine::Ref<engine::Text>& txt, const std::string& msg) {
    if (engine::Text* t = txt.get(); t && !msg.empty()) t->setText(msg);
}

template <class T>
T* make(std::string_view msg, bool showBg) {
    // The fields are filled in after the layout is built, so they are there for start() but not
    // for awake(). A layout that can't be made gives null, which callers of create() must expect.
    auto* screen = UiLayouts::create<T>(T::LAYOUT);
    if (!screen) return nullptr;
    screen->msg = std::string(msg);
    screen->showBg = showBg;
    return screen;
}

}  // namespace

// ---- StageLoading ----

StageLoading* StageLoading::create(std::string_view msg, bool showBg) {
    return make<StageLoading>(msg, showBg);
}

void StageLoading::remove() {
    if (StageLoading* s = instance()) s->world().destroy(s->gameObject());
}

void StageLoading::awake() {
    // A second screen takes over the reference, and remove() then reaches only the newer one.
    _instance = this;
}

void StageLoading::start() {
    showMessage(txt, msg);
    showChild(*this, LEAGUE_BG, showBg);
    // At most one background shows: showBg gives the league one, without it the plain one, and
    // with disableBg too, neither.
    showChild(*this, BG, !showBg && !disableBg);
}

// Only the screen the static names forgets it: a loading screen made in the frame an older one was
// removed stays reachable by remove.
void StageLoading::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}

// ---- StageLoading2 ----

StageLoading2* StageLoading2::create(std::string_view msg, bool showBg) {
    return make<StageLoading2>(msg, showBg);
}

void StageLoading2::remove() {
    if (StageLoading2* s = instance()) s->world().destroy(s->gameObject());
}

void StageLoading2::setLoadindDone() {
    if (auto* fake = getComponentInChildren<FakeLoading>(true)) {
        // Stopped before the bar is filled, so that it doesn't go on driving the bar after it
        // shows full.
        fake->setEnabled(false);
        if (MyProgressBar* bar = fake->bar.get()) bar->setProgressNow(1);
    }
}

void StageLoading2::awake() {
    _instance = this;
}

void StageLoading2::start() {
    showMessage(txt, msg);
    showChild(*this, LEAGUE_BG, showBg);
    showChild(*this, BG, !showBg);
    // Without a SoundManager the screen comes up silently.
    if (SoundManager::instance()) SoundManager::playSound(SoundManager::openClickSound, 0, 1, 1);
}

void StageLoading2::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}
