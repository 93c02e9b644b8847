/*
 * Owns an object's components and spreads its active state down the tree. setActive changes the
 * object's own flag, from which refreshActiveInHierarchy derives the cached one that lookups and
 * messages rely on, telling the world of each flip. Creating an object needs a current world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::create(std::string name) {
    return World::current()->createObject(std::move(name));
}

GameObject::GameObject(std::string name) : Object(*World::current()), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // Layers stay in 0..31 so that each fits a bit of a 32-bit mask; other values are ignored.
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    world().layerChanged({}, *this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

// Brings the cached hierarchy flag of this subtree up to date and calls the
// enable and disable hooks of every object whose flag flips.
void GameObject::refreshActiveInHierarchy() {
    Transform* parent = transform_ ? transform_->parent() : nullptr;
    bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy());
    // No flip here means none below: children depend on this flag alone and their own, so the walk
    // can stop.
    if (now == activeInHierarchy_) return;
    // Stored before the world is told, so hooks and the children's refresh read the new state.
    activeInHierarchy_ = now;
    world().activationChanged({}, *this, now);
    if (!transform_) return;
    // Walks its own ChildList, as hooks run on the way may change the children.
    for (Transform* c : ChildList(transform_->children()))
        c->gameObject()->refreshActiveInHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint16_t hooks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->hooks_ = hooks;
    components_.push_back(std::move(component));
    // Comes last: awake can run in here and needs the owner set and the component findable.
    world().componentAdded({}, c);
}

void GameObject::detach(Component* component) {
    // The list owns its components, so this destroys the component and the pointer is dead
    // afterwards.
    std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
}

void GameObject::collect(std::vector<const GameObject*>& out, bool includeInactive) const {
    // An inactive object hides its whole subtree, since nothing below it can be active.
    if (!includeInactive && !activeInHierarchy_) return;
    out.push_back(this);
    for (const Transform* c : transform_->children())
        c->gameObject()->collect(out, includeInactive);
}

bool GameObject::sendMessageUpwards(std::string_view message, const void* argument) {
    for (Transform* t = transform_; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components_) {
            if (c->isActiveAndEnabled() && c->onMessage(message, argument)) return true;
        }
    }
    return false;
}

const GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

bool GameObject::keptAcrossLoads() const {
    // Only the root's flag counts, so a tree is kept or dropped as a whole.
    return transform_->root()->gameObject()->kept_;
}

}  // namespace engine
