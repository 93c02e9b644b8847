#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Transform;

// Only the engine's core types tell the world of changes to their objects: game code cannot make one.
class WorldKey {
    friend class GameObject;
    friend class Component;
    friend class Transform;
    WorldKey() = default;
};

using SceneBuilder = std::function<void(World&)>;
// Builds a template's object tree and returns its root.
using TemplateBuilder = std::function<GameObject*(World&)>;

// The scene: owns every object, runs the frame cycle, loads scenes and
// instantiates templates. One world is current at a time; the engine's static
// facades (Time, GameObject::create, destroy) reach it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current();
    void makeCurrent();

    TimeState& timeState() { return time_; }
    const TimeState& timeState() const { return time_; }

    GameObject* createObject(std::string name = "GameObject");
    // Takes effect at the end of the frame (or of the frame in which delay runs out).
    void destroy(Object* object, float delay = 0);
    void destroyImmediate(Object* object);
    void dontDestroyOnLoad(GameObject* object);

    // An active object by name (a search of the whole scene), or by a path from a root ("Canvas/Panel").
    GameObject* find(std::string_view nameOrPath) const;
    std::vector<GameObject*> rootObjects() const;
    const std::vector<Transform*>& rootTransforms() const { return roots_; }
    std::vector<Transform*>& rootTransforms(WorldKey) { return roots_; }
    // Searches of the whole scene, for rare calls: what runs every frame walks the lists below.
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;
    // How many whole-scene searches the world has made: a frame should make none.
    std::uint64_t wholeSceneScans() const { return scans_; }

    // The components of kind T that keep themselves listed here (cameras, lights, drawables, audio
    // sources), in the order a whole-scene search gives.
    template <class T>
    ComponentList& listOf() {
        return lists_[std::type_index(typeid(T))];
    }

    // One whole frame of the cycle.
    void step();
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            step();
    }

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // The load happens at the end of the frame; false for an unknown scene.
    bool loadScene(std::string_view name);
    void reloadScene() { loadScene(activeScene_); }
    const std::string& activeScene() const { return activeScene_; }
    Event<const std::string&>& sceneLoaded() { return sceneLoaded_; }

    void registerTemplate(std::string path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const;
    // Null (and an error naming the path) for an unknown template.
    GameObject* instantiate(std::string_view path, Transform* parent = nullptr);

    template <class T>
    T* addSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* system() const {
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            if (auto* t = dynamic_cast<T*>(systems_[i].get())) return t;
        }
        return nullptr;
    }

    void setApplicationPaused(bool paused);
    // The game asks to close; the main loop stops after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool developerMode() const { return developerMode_; }
    void setDeveloperMode(bool on) { developerMode_ = on; }

    RoutineScheduler& routines() { return routines_; }
    ObjectTable& objectTable() { return table_; }

    // Told by GameObject, Component and Transform.
    void componentAdded(WorldKey, Component* component);
    void componentEnabled(WorldKey) { startsMayWake_ = true; }
    void activationChanged(WorldKey, GameObject& object, bool active);
    void layerChanged(WorldKey, GameObject& object);
    void parentChanged(WorldKey, GameObject& object);
    void siblingIndexChanged(WorldKey, GameObject& object);

private:
    // By index: a system's hook may add a system (a module's first use, a tween started from a contact),
    // which can move the vector.
    template <class F>
    void eachSystem(F&& f) {
        for (std::size_t i = 0; i < systems_.size(); ++i)
            f(*systems_[i]);
    }
    void beginFrame();
    void runPhysics();
    void runStarts();
    struct Behaviour {
        ObjectId id;
        int order;
    };
    void runPhase(std::vector<Behaviour>& list, void (Component::*hook)());
    void endFrame();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void notifyDestroy(GameObject* object);
    void freeObject(GameObject* object);
    void performSceneLoad();
    void compact();

    struct PendingDestroy {
        ObjectId id;
        double due;
    };

    TimeState time_;
    double physicsAccumulator_ = 0;
    ObjectTable table_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null after destruction
    std::vector<Transform*> roots_;
    class ComponentIds;
    struct NewBehaviour {
        Behaviour behaviour;
        std::uint16_t hooks;
    };
    void mergeNewBehaviours();
    Component* live(ObjectId id) const;
    // Per phase, the components whose type has the phase's hook, in execution order; dead ones are
    // dropped at the end of a frame in which a component went.
    std::vector<Behaviour> fixedUpdates_;
    std::vector<Behaviour> updates_;
    std::vector<Behaviour> lateUpdates_;
    std::vector<NewBehaviour> newBehaviours_;  // added since the last phase began
    std::vector<ObjectId> pendingStarts_;
    // Not active and enabled when their start was due: looked at again after an activation or enable.
    std::vector<ObjectId> waitingStarts_;
    std::vector<ObjectId> startBatch_;
    bool startsMayWake_ = false;
    bool componentsGone_ = false;
    mutable std::uint64_t scans_ = 0;
    std::map<std::type_index, ComponentList> lists_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<ObjectId> dueDestroys_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::string activeScene_;
    std::string requestedScene_;
    bool sceneRequested_ = false;
    Event<const std::string&> sceneLoaded_;
    std::vector<std::unique_ptr<System>> systems_;
    bool developerMode_ = false;
    bool quitRequested_ = false;
    bool needsCompact_ = false;
    World* previous_ = nullptr;
};

template <class T>
T* World::findObjectOfType() const {
    ++scans_;
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy()) {
            if (T* t = o->getComponent<T>()) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
    ++scans_;
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy()) {
            o->template eachComponent<T>([&](T& t) { out.push_back(&t); });
        }
    }
    return out;
}

// Static shortcuts to the current world.
void destroy(Object* object, float delay = 0);
void dontDestroyOnLoad(GameObject* object);
GameObject* instantiate(std::string_view path, Transform* parent = nullptr);

}  // namespace engine
