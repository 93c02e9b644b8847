#pragma once
#include <vector>

namespace engine {

class Component;

// Components of one kind that keep themselves listed (a camera while awake, a drawable while enabled on
// an active object), in the order a search of the whole scene finds them: objects in creation order,
// then each object's components in order. Systems walk it every frame instead of the scene.
class ComponentList {
public:
    // Adding a listed component or removing an unlisted one does nothing.
    void add(Component* component);
    void remove(Component* component);

    const std::vector<Component*>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Component*> items_;
};

}  // namespace engine
