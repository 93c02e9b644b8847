#include "core/ABaseCam.h"

#include "engine/core/GameObject.h"

void ABaseCam::awake() {
    cam = getComponent<engine::Camera>();
}

void ABaseCam::onEnable() {
    switchLight(true);
    if (cam) cam->setEnabled(true);
}

void ABaseCam::onDisable() {
    switchLight(false);
    if (cam) cam->setEnabled(false);
}

void ABaseCam::switchLight(bool on) {
    if (!light) return;
    light->gameObject()->setActive(on);
    light->setEnabled(on);
}
