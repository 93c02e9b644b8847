/*
 * Owns the game objects and drives them through a fixed frame: input, physics steps, starts,
 * updates, routines, animation, late updates, drawing and clean-up. Added components wait in
 * queues that are merged into per-phase lists or started at set points, so hooks can add
 * components while a list is being walked. Hooks may also destroy things, so the code keeps object
 * ids and looks them up again instead of holding pointers. Destroys and scene loads asked for
 * during a frame are carried out in endFrame, after which compact removes the dead entries.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/InlineList.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Null until the first world is made.
World* gCurrent = nullptr;
// Absorbs rounding in sums of seconds, so a physics step or a destroy that is due is not put off
// by a frame.
constexpr double kStepSlack = 1e-9;
// Limits the rounds of starts, and of destroys in endFrame, when each round keeps causing another.
// What is left waits for the next frame.
constexpr int kMaxStartRounds = 64;
}  // namespace

// The ids of an object's components but its transform, taken before their hooks run (a hook may add or
// remove components).
class World::ComponentIds : public InlineList<ObjectId, 16> {
public:
    explicit ComponentIds(const GameObject& object) {
        for (const auto& c : object.components_) {
            if (!c->isTransform_) push_back(c->objectId());
        }
    }
};

// The newest world becomes current and remembers the one before it, for the destructor to bring
// back.
World::World() : previous_(gCurrent) {
    gCurrent = this;
}

World::~World() {
    World* saved = gCurrent;
    // Hooks run below, and the static facades they use must reach this world and not another.
    gCurrent = this;
    // Copied because destroyNow takes each root out of roots_.
    std::vector<Transform*> roots = roots_;
    for (Transform* t : roots)
        destroyNow(t->gameObject());
    // The systems outlive the objects, so they still exist while the objects are freed.
    objects_.clear();
    systems_.clear();
    gCurrent = saved == this ? previous_ : saved;
}

World* World::current() {
    return gCurrent;
}
void World::makeCurrent() {
    gCurrent = this;
}

// The cast is unchecked, so pass only ids of components. Null means that the component is gone.
Component* World::live(ObjectId id) const {
    return static_cast<Component*>(table_.get(id));
}

// ---- objects -------------------------------------------------------------

GameObject* World::createObject(std::string name) {
    makeCurrent();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // The index in objects_, by which freeObject finds the owning pointer; it stays valid until
    // compact renumbers.
    go->slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto transform = std::make_unique<Transform>();
    // A transform is marked as awoken and started from the outset, so it gets no such calls.
    transform->isTransform_ = true;
    transform->awoken_ = true;
    transform->started_ = true;
    transform->gameObject_ = go;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    roots_.push_back(go->transform_);
    return go;
}

void World::componentAdded(WorldKey, Component* c) {
    if (c->isTransform_) return;
    if (c->overrides(hooks::kFixedUpdate | hooks::kUpdate | hooks::kLateUpdate))
        newBehaviours_.push_back({{c->objectId(), c->executionOrder()}, c->hooks_});
    pendingStarts_.push_back(c->objectId());
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy()) return;  // awake waits for the first activation
    // Set before the hook, so that switching the object off and on within awake does not call
    // awake again.
    c->awoken_ = true;
    c->awake();
    if (live(c->objectId()) == c && c->enabled_ && !c->enableCalled_ && go->activeInHierarchy()) {
        // enableCalled_ pairs the hooks: onDisable is called only after an onEnable, and neither
        // twice in a row.
        c->enableCalled_ = true;
        c->onEnable();
    }
}

void World::activationChanged(WorldKey, GameObject& object, bool active) {
    if (active) startsMayWake_ = true;
    for (ObjectId id : ComponentIds(object)) {
        Component* c = live(id);
        if (!c) continue;
        if (active) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            // awake may have destroyed or disabled the component or switched the object off, so
            // all of this is checked again.
            if (live(id) == c && c->enabled_ && !c->enableCalled_ && object.activeInHierarchy()) {
                c->enableCalled_ = true;
                c->onEnable();
            }
        } else {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
            routines_.stopAll(*c);
        }
    }
    eachSystem([&](System& s) { s.activeChanged(object); });
}

void World::layerChanged(WorldKey, GameObject& object) {
    eachSystem([&](System& s) { s.layerChanged(object); });
}

void World::parentChanged(WorldKey, GameObject& object) {
    eachSystem([&](System& s) { s.parentChanged(object); });
}

void World::siblingIndexChanged(WorldKey, GameObject& object) {
    eachSystem([&](System& s) { s.siblingIndexChanged(object); });
}

void World::destroy(Object* object, float delay) {
    if (!object) return;
    if (auto* c = dynamic_cast<Component*>(object); c && c->isTransform_) {
        Log::error("a transform cannot be destroyed; destroy its game object");
        return;
    }
    // Marks the object at once, so starts and phases skip it for the rest of the frame. A delayed
    // destroy leaves it running until it is due.
    if (delay <= 0) object->destroyPending_ = true;
    // Due in scaled time: at time 10 a delay of 0.5 is met at the end of the first frame whose
    // time reaches 10.5. A timeScale of 0 holds it back.
    pendingDestroys_.push_back({object->objectId(), time_.time + std::max(0.0f, delay)});
}

void World::destroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        destroyNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        destroyComponentNow(c);
    }
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* t = object->transform();
    // performSceneLoad looks at kept_ on roots only, so the object must become a root to survive.
    if (t->parent()) t->setParent(nullptr);
    object->kept_ = true;
}

// Runs the hooks of a whole tree without freeing it: for each object all onDisable calls, then all
// onDestroy calls, then its children. dying_ stops a hook from starting the same destruction
// again.
void World::notifyDestroy(GameObject* object) {
    object->dying_ = true;
    componentsGone_ = true;
    ComponentIds ids(*object);
    for (ObjectId id : ids) {
        Component* c = live(id);
        if (c && c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
    }
    for (ObjectId id : ids) {
        Component* c = live(id);
        if (!c) continue;
        c->destroyPending_ = true;
        // A component that was never active has had no awake, and so gets no onDestroy.
        if (c->awoken_) c->onDestroy();
        routines_.dropOwner(*c);
    }
    for (Transform* child : ChildList(object->transform_->children()))
        notifyDestroy(child->gameObject());
}

// Frees children before their parent, since unlinkFromParent needs the parent's child list to be
// still there.
void World::freeObject(GameObject* object) {
    for (Transform* child : ChildList(object->transform_->children()))
        freeObject(child->gameObject());
    object->transform_->unlinkFromParent();
    // Read beforehand, as the reset frees the object. The slot stays empty until compact, so the
    // other objects' slots remain right.
    std::size_t slot = object->slot_;
    objects_[slot].reset();
    needsCompact_ = true;
}

void World::destroyNow(GameObject* object) {
    if (!object || object->dying_ || table_.get(object->objectId()) != object) return;
    ObjectId id = object->objectId();
    notifyDestroy(object);
    // A hook may have led to the object being freed already, so the saved id is looked up again.
    if (table_.get(id) == object) freeObject(object);
}

void World::destroyComponentNow(Component* c) {
    // A transform cannot go alone, so its whole object goes.
    if (c->isTransform_) {
        destroyNow(c->gameObject());
        return;
    }
    ObjectId id = c->objectId();
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
    }
    // onDisable may itself have destroyed the component.
    if (live(id) != c) return;
    componentsGone_ = true;
    c->destroyPending_ = true;
    if (c->awoken_) c->onDestroy();
    routines_.dropOwner(*c);
    if (live(id) == c) c->gameObject()->detach(c);
}

// With a slash, the first name picks a root and Transform::find follows the rest; if that fails,
// the next root of the same name is tried. Without one, the oldest active object of that name
// wins.
GameObject* World::find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (Transform* r : roots_) {
            if (r->gameObject()->name() != rootName || !r->gameObject()->activeInHierarchy()) continue;
            Transform* t = r->find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    ++scans_;
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy() && o->name() == nameOrPath) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::rootObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_)
        out.push_back(t->gameObject());
    return out;
}

// ---- frame cycle ---------------------------------------------------------

void World::step() {
    makeCurrent();
    beginFrame();
    eachSystem([](System& s) { s.readInput(); });
    runPhysics();
    // Starts come after physics, and runPhase skips what has not started, so a new component gets
    // its first fixedUpdate in a later frame than its start.
    runStarts();
    runPhase(updates_, &Component::update);
    routines_.runAfterUpdate(time_);
    eachSystem([](System& s) { s.afterUpdate(); });
    eachSystem([](System& s) { s.animate(); });
    // Placed after the systems' animate and before draw, so lateUpdate can adjust the result
    // before it is drawn.
    runPhase(lateUpdates_, &Component::lateUpdate);
    eachSystem([](System& s) { s.draw(); });
    endFrame();
}

void World::beginFrame() {
    // The frame length comes from the target rate and not from a measured clock; a rate below 1
    // counts as 1. At 60 with a timeScale of 0.5, unscaledDeltaTime is about 0.0167 and deltaTime
    // about 0.0083.
    double frame = 1.0 / std::max(1, time_.targetFrameRate);
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(frame);
    time_.unscaledTime += frame;
    time_.deltaTime = static_cast<float>(frame * time_.timeScale);
    time_.time += frame * time_.timeScale;
}

// Carries what is left of a step over to the next frame. With frames of 1/60 and steps of 0.02,
// the first frame runs no step and the next five run one each.
void World::runPhysics() {
    physicsAccumulator_ += static_cast<double>(time_.deltaTime);
    double step = time_.fixedDeltaTime;
    while (physicsAccumulator_ + kStepSlack >= step) {
        physicsAccumulator_ -= step;
        time_.fixedTime += step;
        // Set around both the hooks and the systems' step, so code in either can tell that it runs
        // inside physics.
        time_.inFixedStep = true;
        runPhase(fixedUpdates_, &Component::fixedUpdate);
        eachSystem([&](System& s) { s.fixedStep(static_cast<float>(step)); });
        time_.inFixedStep = false;
    }
}

// Components whose start waits for their object or themselves to be switched on are looked at again
// only after something was switched on, ahead of the newer ones as before.
void World::runStarts() {
    if (startsMayWake_) {
        startsMayWake_ = false;
        pendingStarts_.insert(pendingStarts_.begin(), waitingStarts_.begin(), waitingStarts_.end());
        waitingStarts_.clear();
    }
    // A component added by a start hook is started in the next round, and so can still get its
    // update in this frame.
    for (int round = 0; round < kMaxStartRounds && !pendingStarts_.empty(); ++round) {
        startBatch_.swap(pendingStarts_);  // starts add to pendingStarts_, left empty here
        for (ObjectId id : startBatch_) {
            Component* c = live(id);
            // Dropped for good, unlike the inactive ones below, which wait.
            if (!c || c->isDestroyPending()) continue;
            if (!c->isActiveAndEnabled()) {
                waitingStarts_.push_back(id);
                continue;
            }
            c->started_ = true;
            c->start();
        }
        startBatch_.clear();
    }
}

void World::mergeNewBehaviours() {
    auto insert = [](std::vector<Behaviour>& list, const Behaviour& b) {
        // upper_bound puts a newcomer behind those of equal order: adding 0 to 0, 0, 10 places it
        // third. Equal orders thus run in the order they were added.
        auto at = std::upper_bound(list.begin(), list.end(), b.order,
                                   [](int order, const Behaviour& e) { return order < e.order; });
        list.insert(at, b);
    };
    for (const NewBehaviour& n : newBehaviours_) {
        if (n.hooks & hooks::kFixedUpdate) insert(fixedUpdates_, n.behaviour);
        if (n.hooks & hooks::kUpdate) insert(updates_, n.behaviour);
        if (n.hooks & hooks::kLateUpdate) insert(lateUpdates_, n.behaviour);
    }
    newBehaviours_.clear();
}

void World::runPhase(std::vector<Behaviour>& list, void (Component::*hook)()) {
    mergeNewBehaviours();
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up at every turn, since an earlier hook in this walk may have destroyed the
        // component.
        Component* c = live(list[i].id);
        if (c && c->started_ && !c->isDestroyPending() && !c->gameObject()->isDestroyPending() &&
            c->isActiveAndEnabled()) {
            (c->*hook)();
        }
    }
}

void World::endFrame() {
    routines_.runEndOfFrame(time_);
    // An onDestroy hook may ask for more destroys, which the next round picks up in the same
    // frame.
    for (int round = 0; round < kMaxStartRounds; ++round) {
        std::vector<ObjectId>& due = dueDestroys_;
        due.clear();
        // Due entries leave the queue before any hook runs, so hooks can add to pendingDestroys_
        // freely.
        std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
            if (p.due > time_.time + kStepSlack) return false;
            due.push_back(p.id);
            return true;
        });
        if (due.empty()) break;
        for (ObjectId id : due)
            destroyImmediate(table_.get(id));
    }
    // Loaded before compact, so the entries left by the old scene are cleared in the same frame.
    if (sceneRequested_) performSceneLoad();
    compact();
    eachSystem([](System& s) { s.endFrame(); });
}

void World::compact() {
    if (componentsGone_) {
        componentsGone_ = false;
        auto dead = [this](const Behaviour& b) { return live(b.id) == nullptr; };
        std::erase_if(fixedUpdates_, dead);
        std::erase_if(updates_, dead);
        std::erase_if(lateUpdates_, dead);
        std::erase_if(waitingStarts_, [this](ObjectId id) { return live(id) == nullptr; });
    }
    if (!needsCompact_) return;
    std::erase(objects_, nullptr);
    // Closing the gaps moves the later objects, so every slot_ has to be set anew.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->slot_ = i;
    needsCompact_ = false;
}

// ---- scenes and templates ------------------------------------------------

void World::registerScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

bool World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("unknown scene: " + std::string(name));
        return false;
    }
    // Only notes the name; a second request in the same frame replaces the first.
    requestedScene_ = std::string(name);
    sceneRequested_ = true;
    return true;
}

void World::performSceneLoad() {
    // Cleared first, so a loadScene called by the new scene's builder or a sceneLoaded listener is
    // kept for the end of the next frame.
    sceneRequested_ = false;
    std::vector<Transform*> roots = roots_;
    for (Transform* t : roots) {
        GameObject* go = t->gameObject();
        if (!go->kept_) destroyNow(go);
    }
    // Delayed destroys of objects that were kept stay in the queue.
    std::erase_if(pendingDestroys_, [this](const PendingDestroy& p) { return table_.get(p.id) == nullptr; });
    activeScene_ = requestedScene_;
    auto it = scenes_.find(activeScene_);
    if (it != scenes_.end()) it->second(*this);
    sceneLoaded_.invoke(activeScene_);
}

void World::registerTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

bool World::hasTemplate(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

GameObject* World::instantiate(std::string_view path, Transform* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        Log::error("missing template: " + std::string(path));
        return nullptr;
    }
    GameObject* root = it->second(*this);
    // Keeps the local values the builder set, so they now count relative to the given parent.
    if (root && parent) root->transform()->setParent(parent, false);
    return root;
}

void World::setApplicationPaused(bool paused) {
    // Ids are gathered first because the hooks may create or destroy objects. Inactive components
    // are told too, as long as they have awoken.
    std::vector<ObjectId> ids;
    for (const auto& o : objects_) {
        if (!o) continue;
        for (const auto& c : o->components_) {
            if (!c->isTransform_ && c->awoken_) ids.push_back(c->objectId());
        }
    }
    for (ObjectId id : ids) {
        if (Component* c = live(id)) c->onApplicationPause(paused);
    }
    eachSystem([&](System& s) { s.applicationPause(paused); });
}

// This and the two shortcuts below need a current world.
void destroy(Object* object, float delay) {
    World::current()->destroy(object, delay);
}
void dontDestroyOnLoad(GameObject* object) {
    World::current()->dontDestroyOnLoad(object);
}
GameObject* instantiate(std::string_view path, Transform* parent) {
    return World::current()->instantiate(path, parent);
}

}  // namespace engine
