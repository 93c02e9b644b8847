#include "engine/core/ComponentList.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Serials only grow: an object's marks its place among the objects, a component's its place on its object.
bool before(const Component* a, const Component* b) {
    auto oa = a->gameObject()->objectId().serial, ob = b->gameObject()->objectId().serial;
    return oa != ob ? oa < ob : a->objectId().serial < b->objectId().serial;
}

}  // namespace

void ComponentList::add(Component* c) {
    auto at = std::lower_bound(items_.begin(), items_.end(), c, before);
    if (at != items_.end() && *at == c) return;
    items_.insert(at, c);
}

void ComponentList::remove(Component* c) {
    auto at = std::lower_bound(items_.begin(), items_.end(), c, before);
    if (at != items_.end() && *at == c) items_.erase(at);
}

}  // namespace engine
