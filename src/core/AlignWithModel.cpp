/*
 * Reads the target's x in the late step, after the frame's updates, and stays where it is without
 * a target.
 */
#include "core/AlignWithModel.h"

void AlignWithModel::start() {
    engine::Vector3 own = transform()->position();
    _y = own.y;
    _z = own.z;
}

void AlignWithModel::lateUpdate() {
    if (!target) return;
    transform()->setPosition(engine::Vector3{target->position().x, _y, _z} + offset);
}
