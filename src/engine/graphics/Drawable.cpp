/*
 * Keeps a drawable's material slots and puts the component on its world's list while it is
 * enabled. own_ runs parallel to materials_: a false flag marks a slot that may be shared with
 * others, which material() and materials() swap for a copy the first time they meet it. The shared
 * setters clear the flags, so a newly assigned material is copied again on the next such call.
 */
#include "engine/graphics/Drawable.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

std::shared_ptr<Material> Drawable::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Drawable::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        own_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        own_[0] = false;
    }
}

void Drawable::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Drawable::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!own_[0]) {
        materials_[0] = std::make_shared<Material>(*materials_[0]);
        own_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Drawable::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (!own_[i] && materials_[i]) {
            materials_[i] = std::make_shared<Material>(*materials_[i]);
            own_[i] = true;
        }
    }
    return materials_;
}

std::shared_ptr<Material> Drawable::materialFor(int subMesh) const {
    if (materials_.empty()) return defaultMaterial();
    // A negative index counts as 0 and one past the end as the last slot: with two materials,
    // sub-mesh 5 gives min(1, 5) = 1.
    std::size_t i = std::min(materials_.size() - 1, static_cast<std::size_t>(std::max(0, subMesh)));
    return materials_[i] ? materials_[i] : defaultMaterial();
}

void Drawable::onEnable() {
    world().listOf<Drawable>().add(this);
}

void Drawable::onDisable() {
    world().listOf<Drawable>().remove(this);
}

Vector3 Drawable::sortPosition() const {
    return transform()->position();
}

}  // namespace engine
