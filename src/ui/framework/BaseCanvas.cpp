/*
 * Ties a screen's canvas to the interface camera at start and after each scene load, until the
 * component is destroyed.
 */
#include "ui/framework/BaseCanvas.h"

#include "core/UICamera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "services/SoundManager.h"
#include "ui/framework/Callbacks.h"

void BaseCanvas::start() {
    bindToUICamera();
    _sceneLoaded = world().sceneLoaded().add(
        whileAlive(this, [](BaseCanvas& self, const std::string&) { self.bindToUICamera(); }));
    if (playSound && SoundManager::instance()) SoundManager::playSound(SoundManager::openClickSound, 0, 1, 1);
}

void BaseCanvas::onDestroy() {
    world().sceneLoaded().remove(_sceneLoaded);
}

void BaseCanvas::bindToUICamera() {
    UICamera* ui = UICamera::Instance();
    engine::Canvas* canvas = getComponent<engine::Canvas>();
    // With no camera or no canvas at this moment, the canvas stays as it was; the next scene load
    // tries again.
    if (ui && canvas) canvas->worldCamera = ui->camera();
}
