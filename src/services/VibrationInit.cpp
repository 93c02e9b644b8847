/*
 * Runs the platform's vibration set-up once, when a throwaway object starts, then destroys that
 * object whether or not the set-up succeeded.
 */
#include "services/VibrationInit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Vibration.h"

void VibrationInit::init() {
    engine::World::current()->createObject("VibrationInit")->addComponent<VibrationInit>();
}

void VibrationInit::start() {
    if (!platform::Vibration::init()) engine::Log::debug("no vibration service");
    world().destroy(gameObject());
}
