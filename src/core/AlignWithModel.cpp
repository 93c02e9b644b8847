#include "core/AlignWithModel.h"

void AlignWithModel::lateUpdate() {
    if (!target) return;
    engine::Vector3 own = transform()->position();
    transform()->setPosition(engine::Vector3{target->position().x, own.y, own.z} + offset);
}
