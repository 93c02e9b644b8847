/*
 * Finds the sibling camera on waking, then passes each enable or disable on to the light with its
 * object, that camera and the fast anti-aliasing component, skipping whichever is absent.
 */
#include "core/ABaseCam.h"

#include "engine/core/GameObject.h"
#include "services/QualityComponents.h"

void ABaseCam::awake() {
    cam = getComponent<engine::Camera>();
}

void ABaseCam::onEnable() {
    switchLight(true);
    if (cam) cam->setEnabled(true);
    if (auto* fastAA = getComponent<QualityForFastAA>()) fastAA->setEnabled(true);
}

void ABaseCam::onDisable() {
    switchLight(false);
    if (cam) cam->setEnabled(false);
    if (auto* fastAA = getComponent<QualityForFastAA>()) fastAA->setEnabled(false);
}

void ABaseCam::switchLight(bool on) {
    if (!light) return;
    light->gameObject()->setActive(on);
    light->setEnabled(on);
}
