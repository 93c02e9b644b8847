/*
 * Runs a timed offer that closes with a single answer. The replay button, the saver's report and
 * the end of the countdown all lead to finish, which hands the answer over and destroys the view.
 * Pressing save stops the countdown first, so a slow save is not cut short by the clock.
 */
#include "ui/replay/ReplayCDView.h"

#include <algorithm>
#include <utility>

#include "core/K4RReplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "replay/K4RReplaySaver.h"
#include "services/LM.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/UiLayouts.h"

ReplayCDView* ReplayCDView::create(float totalCD, Callback onReplayCallBack) {
    ReplayCDView* view = UiLayouts::create<ReplayCDView>(LAYOUT);
    if (!view) return nullptr;
    view->totalCD = totalCD;
    view->onReplayCallBack = std::move(onReplayCallBack);
    return view;
}

void ReplayCDView::awake() {
    auto listen = [this](const char* path, void (ReplayCDView::*action)()) {
        engine::Transform* t = transform()->find(path);
        if (auto* b = t ? t->gameObject()->getComponent<engine::Button>() : nullptr)
            b->onClick.add(whileAlive(this, [action](ReplayCDView& v) { (v.*action)(); }));
    };
    listen("Panel/replayBtn", &ReplayCDView::onReplay);
    listen("Panel/saveBtn", &ReplayCDView::onSave);
}

void ReplayCDView::start() {
    startRoutine(countdown());
}

engine::Routine ReplayCDView::countdown() {
    const float t0 = engine::Time::time();
    float p = 0;
    while (p < 1) {
        co_await engine::nextFrame();
        // A zero or negative totalCD counts as run out, which also avoids dividing by zero. With 5
        // seconds, 2 seconds in gives p = 0.4.
        p = totalCD > 0 ? std::clamp((engine::Time::time() - t0) / totalCD, 0.0f, 1.0f) : 1.0f;
    }
    co_await engine::nextFrame();
    finish(false);
}

void ReplayCDView::onReplay() {
    finish(true);
}

void ReplayCDView::onSave() {
    if (_saved) return;
    // Stays set even when the save fails, so a second press does nothing.
    _saved = true;
    stopAllRoutines();
    // The copy keeps this recording alive and makes sure the saved mark lands on it, even if the
    // static has moved on by then.
    std::shared_ptr<K4RReplayData> recording = K4RReplayManager::recording;
    // No slot limit here: a test kick's replay.
    K4RReplaySaver::create(recording,
                           whileAlive(this,
                                      [recording](ReplayCDView& view, bool ok) {
                                          if (ok) {
                                              GameHint::create(LM::getText("saveSucess"),
                                                               engine::Color::green);
                                              if (recording) recording->saved = true;
                                          } else {
                                              GameHint::create(LM::getText("saveFail"), engine::Color::red);
                                          }
                                          view.finish(false);
                                      }),
                           this);
}

void ReplayCDView::finish(bool replay) {
    if (gameObject()->isDestroyPending()) return;
    // Taken out before the destroy, since onDestroy clears the field. Called last and from a
    // local, it needs nothing from the view.
    Callback callBack = std::exchange(onReplayCallBack, nullptr);
    world().destroy(gameObject());
    if (callBack) callBack(replay);
}

void ReplayCDView::onDestroy() {
    onReplayCallBack = nullptr;
}
