#pragma once
#include <cstdint>
#include <string>

namespace engine {

class World;

// Index into the world's object table plus a serial that is never reused, so a
// stale id can never name a newer object (Box2D v3's id + generation).
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;  // 0 is the null id
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

// Base of everything a weak handle can point at: game objects and components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return id_; }
    World& world() const { return *world_; }
    // True from the destroy call until the object is gone at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

    // The live object behind an id in the current world, or null.
    static Object* lookup(ObjectId id);

protected:
    explicit Object(World& world);

private:
    friend class World;
    World* world_;
    ObjectId id_;
    bool destroyPending_ = false;
};

}  // namespace engine
