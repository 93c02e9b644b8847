#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// A long-lived component: the first one made is the instance and is kept across scene loads; a later
// copy (a scene that carries one) removes its own object when it wakes.
template <class T>
class PersistentSingleton : public Component {
public:
    // The live instance, or null (also while it is being destroyed).
    static T* instance() {
        T* t = slot().get();
        return t && !t->isDestroyPending() && !t->gameObject()->isDestroyPending() ? t : nullptr;
    }
    // An object of that name carrying T in the current world, unless an instance lives.
    static T* create(const std::string& name) {
        if (T* live = instance()) return live;
        World* world = World::current();
        if (!world) {
            Log::error("no world for " + name);
            return nullptr;
        }
        return world->createObject(name)->template addComponent<T>();
    }
    static void destroyInstance() {
        if (T* live = instance()) live->world().destroy(live->gameObject());
    }

    void awake() override {
        if (instance() && instance() != this) {
            duplicate_ = true;
            world().destroy(gameObject());
            return;
        }
        slot() = static_cast<T*>(this);
        world().dontDestroyOnLoad(gameObject());
    }
    void onDestroy() override {
        if (slot().get() == this) slot().reset();
    }

protected:
    bool isDuplicate() const { return duplicate_; }

private:
    static Ref<T>& slot() {
        static Ref<T> live;
        return live;
    }
    bool duplicate_ = false;
};

}  // namespace engine
