/*
 * Keeps one click-blocking overlay alive across scenes and shows it for a set time. DelayShow uses
 * it to cover the moment in which its own canvas is still switched off.
 */
#include "ui/framework/BlockCanvas.h"

#include "core/UICamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/Callbacks.h"

void BlockCanvas::show(float time) {
    // Drops the pending hide, so the latest call alone sets the end: show(5) at 0 s and show(1) at
    // 1 s hide the overlay at 2 s.
    cancelInvoke("hide");
    invoke(
        "hide", [this] { hide(); }, time <= 0 ? SHORTEST : time);
    if (engine::GameObject* bg = _viewBG.get()) bg->setActive(true);
}

void BlockCanvas::hide() {
    if (engine::GameObject* bg = _viewBG.get()) bg->setActive(false);
}

bool BlockCanvas::isBlocking() const {
    engine::GameObject* bg = _viewBG.get();
    return bg && bg->activeSelf();
}

void BlockCanvas::awake() {
    if (_instance && _instance.get() != this) {
        // The flag keeps start from subscribing on a copy that is already being destroyed.
        _duplicate = true;
        world().destroy(gameObject());
        return;
    }
    _instance = this;
    world().dontDestroyOnLoad(gameObject());
    if (engine::Transform* bg = transform()->find(VIEW_BG)) _viewBG = bg->gameObject();
}

void BlockCanvas::start() {
    if (_duplicate) return;
    _sceneLoaded = world().sceneLoaded().add(
        whileAlive(this, [](BlockCanvas& self, const std::string&) { self.bindToUICamera(); }));
}

void BlockCanvas::onDestroy() {
    world().sceneLoaded().remove(_sceneLoaded);
    // A destroyed duplicate is not the stored instance and must leave the reference alone.
    if (_instance.get() == this) _instance.reset();
}

void BlockCanvas::bindToUICamera() {
    engine::Canvas* canvas = getComponent<engine::Canvas>();
    UICamera* ui = UICamera::Instance();
    // Unlike BaseCanvas, a camera already set is kept.
    if (canvas && !canvas->worldCamera && ui) canvas->worldCamera = ui->camera();
}

void DelayShow::start() {
    engine::Canvas* canvas = getComponent<engine::Canvas>();
    if (canvas) canvas->setEnabled(false);
    // A time of 0 makes show use SHORTEST.
    if (BlockCanvas* blocker = BlockCanvas::instance()) blocker->show(0);
    invoke("reveal", whileAlive(canvas, [](engine::Canvas& c) { c.setEnabled(true); }), REVEAL);
}
