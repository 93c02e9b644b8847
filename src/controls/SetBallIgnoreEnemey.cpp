/*
 * init puts the object on the ground-only layer and schedules reset, which sets the BALL layer,
 * whatever came before.
 */
#include "controls/SetBallIgnoreEnemey.h"

#include "core/Layers.h"
#include "engine/core/GameObject.h"

void SetBallIgnoreEnemey::init() {
    gameObject()->setLayer(Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND));
    invoke(
        "reset", [this] { reset(); }, DURATION);
}

void SetBallIgnoreEnemey::reset() {
    gameObject()->setLayer(Layers::getLayerMask(Layers::BALL));
}
