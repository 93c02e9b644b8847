#include "engine/ui/EventSystem.h"

#include "engine/core/Ref.h"

namespace engine {

namespace {

Ref<EventSystem>& currentRef() {
    static Ref<EventSystem> current;
    return current;
}

}  // namespace

EventSystem* EventSystem::current() {
    return currentRef().get();
}

std::vector<GameObject*> EventSystem::raycastAll(Vector3) const {
    return {};
}

void EventSystem::awake() {
    if (!currentRef()) currentRef() = this;
}

void EventSystem::onDestroy() {
    if (currentRef() == this) currentRef().reset();
}

}  // namespace engine
