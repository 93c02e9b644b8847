#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ComponentHooks.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;

// A named object in the scene: tag, layer, active flag, a transform and components.
class GameObject final : public Object {
public:
    // A new active object at the root of the current world.
    static GameObject* create(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform* transform() const { return transform_; }

    // Runs the new component's awake and onEnable before returning (when the object is active).
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned), componentHooks<T, Component>());
        return raw;
    }

    // Lookups include derived types; "in children" includes this object, depth first.
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // The same components as getComponents, each handed to f, in order, without a list: f must not add or
    // remove components of this object.
    template <class T, class F>
    void eachComponent(F&& f) const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Sends a message to this object's components, then up through its parents, until one handles it.
    bool sendMessageUpwards(std::string_view message, const void* argument = nullptr);

    bool keptAcrossLoads() const;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Component> component, std::uint16_t hooks);
    void detach(Component* component);
    void refreshActiveInHierarchy();
    void collect(std::vector<const GameObject*>& out, bool includeInactive) const;
    const GameObject* parentObject() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool dying_ = false;
    std::size_t slot_ = 0;  // index in the world's object list
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T, class F>
void GameObject::eachComponent(F&& f) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    collect(objects, includeInactive);
    for (const GameObject* o : objects) {
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    collect(objects, includeInactive);
    std::vector<T*> out;
    for (const GameObject* o : objects) {
        o->template eachComponent<T>([&](T& t) { out.push_back(&t); });
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject()) {
        if (T* found = o->getComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
