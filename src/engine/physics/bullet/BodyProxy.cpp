/*
 * Turns a rigidbody's solid member colliders into one Bullet body and converts poses between the
 * two. buildDynamic places each solid member in the transform's frame, derives the centre of mass
 * from their volumes, then fills a compound whose children are positioned relative to that centre.
 * Bullet's body frame sits at the centre of mass while the game's transform need not, so
 * moveChild, comFrame and transformPose all rely on the centerOfMass left by the last build.
 */
#include "engine/physics/bullet/BodyProxy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {
namespace {

constexpr float kSleepLinear = 0.1f;   // m/s, about the well-known engine's sleep energy
constexpr float kSleepAngular = 0.1f;  // rad/s
// Moves longer than this share of the body's inscribed radius in one step are swept.
constexpr float kCcdShare = 0.25f;
// The swept sphere is this much smaller than the body, so a resting contact does
// not overlap it (an overlapping start costs Bullet a penetration solve).
constexpr float kSweptShare = 0.95f;

// Adds a child's inertia, turned into the body's axes and moved to the centre of mass (diagonal kept).
void addInertia(btVector3& total, const ColliderProxy& member, const btTransform& frame, float mass,
                const btVector3& com) {
    btVector3 own(0, 0, 0);
    member.shape()->calculateLocalInertia(mass, own);
    const btMatrix3x3& r = frame.getBasis();
    btVector3 d = frame.getOrigin() - com;
    for (int k = 0; k < 3; ++k) {
        // The diagonal of R * diag(own) * R^T: each body axis gathers the child's moments weighted
        // by the squared rotation entries.
        btScalar turned = 0;
        for (int j = 0; j < 3; ++j)
            turned += r[k][j] * r[k][j] * own[j];
        // Parallel axis theorem: a 2 kg child offset by (3, 0, 0) adds 0 about x and 2 * 9 = 18
        // about y and z.
        total[k] += turned + mass * (d.length2() - d[k] * d[k]);
    }
}

// Every collider under a transform, switched on or not.
std::size_t collidersUnder(const Transform& t) {
    // Colliders below a nested rigidbody are counted as well, so the result is an upper bound on
    // the members, good enough for reserving.
    std::size_t n = 0;
    t.gameObject()->eachComponent<Collider>([&n](const Collider&) { ++n; });
    for (const Transform* child : t.children())
        n += collidersUnder(*child);
    return n;
}

}  // namespace

struct BodyProxy::Part {
    ColliderProxy* member;
    btTransform frame;  // in the body's transform frame
    float volume;
};

// Room for every collider under the body, switched on or not, so switching one on grows no list.
BodyProxy::BodyProxy(Rigidbody& rb) : rigidbody(&rb), id(rb.objectId()), serial(rb.objectId().serial) {
    const std::size_t colliders = collidersUnder(*rb.transform());
    members.reserve(colliders);
    parts_.reserve(colliders);
}

BodyProxy::~BodyProxy() = default;

void BodyProxy::addMember(ColliderProxy* member) {
    // The binary search needs members already sorted by serial. A member added twice would be
    // listed twice, as nothing here looks for duplicates.
    auto at = std::lower_bound(
        members.begin(), members.end(), member,
        [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
    members.insert(at, member);
}

void BodyProxy::removeMember(ColliderProxy* member) {
    std::erase(members, member);
}

void BodyProxy::buildDynamic(Vector3 velocity, Vector3 angularVelocity) {
    const Transform& t = *rigidbody->transform();
    btTransform bodyFrame = toBt(t.position(), t.rotation());
    btTransform toBody = bodyFrame.inverse();

    std::vector<Part>& parts = parts_;
    parts.clear();
    float totalVolume = 0;
    ccdRadius = 0;
    for (ColliderProxy* m : members) {
        // Cleared for every member first, so one that stays out of the new compound is ignored by
        // moveChild.
        m->childIndex = -1;
        if (!solid(m)) continue;
        Vector3 p;
        Quaternion q;
        colliderFrame(*m->collider->transform(), m->desc(), p, q);
        // The floor keeps totalVolume above zero whenever there is a part, because the volume
        // shares below divide by it.
        float v = std::max(shapeVolume(m->dims()), 1e-9f);
        parts.push_back({m, toBody * toBt(p, q), v});
        totalVolume += v;
        float r = inscribedRadius(m->dims());
        // Zero doubles as "no solid yet": the first radius is taken as it is, later ones only if
        // smaller.
        ccdRadius = ccdRadius == 0 ? r : std::min(ccdRadius, r);
    }
    refreshLayers();

    centerOfMass = btVector3(0, 0, 0);
    for (const Part& part : parts)
        centerOfMass += part.frame.getOrigin() * (part.volume / totalVolume);

    // Bullet treats a mass of zero as a static body, hence the floor.
    float mass = std::max(rigidbody->mass(), 1e-6f);
    btVector3 inertia(0, 0, 0);
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    for (const Part& part : parts) {
        btTransform child = part.frame;
        // Equal volumes at x = 0 and x = 4 put the centre at 2, so the children land at -2 and +2.
        child.setOrigin(part.frame.getOrigin() - centerOfMass);
        // Read before the child is added, when the count equals the slot it is about to get.
        part.member->childIndex = compound_->getNumChildShapes();
        compound_->addChildShape(child, part.member->shape());
        part.member->local = child;
        addInertia(inertia, *part.member, part.frame, mass * part.volume / totalVolume, centerOfMass);
    }
    btCollisionShape* shape = compound_.get();
    if (parts.empty()) {
        // No solid shape: the body still falls and moves, touching nothing.
        empty_ = std::make_unique<btEmptyShape>();
        shape = empty_.get();
        // Bullet turns a zero inertia into a zero inverse, which would stop the body from
        // rotating.
        inertia = btVector3(1, 1, 1) * mass;
    }

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = bodyFrame * btTransform(btQuaternion::getIdentity(), centerOfMass);
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    body = std::make_unique<btRigidBody>(info);
    // Without this flag, adding the body to a world would overwrite the zero gravity set next with
    // the world's own.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body->setLinearVelocity(toBt(velocity));
    body->setAngularVelocity(toBt(angularVelocity));
    if (ccdRadius > 0) {
        // With an inscribed radius of 0.2, moves beyond 0.05 in a step are swept with a sphere of
        // radius 0.19.
        body->setCcdMotionThreshold(ccdRadius * kCcdShare);
        body->setCcdSweptSphereRadius(ccdRadius * kSweptShare);
    }
    tag = ObjectTag{ObjectRole::DynamicBody, this, nullptr};
    // Bullet keeps only the raw pointer, so the tag must live as long as the body does.
    body->setUserPointer(&tag);
}

bool BodyProxy::solid(const ColliderProxy* m) {
    return !m->trigger && m->hasShape() && !staticOnly(m->dims().type);
}

void BodyProxy::refreshLayers() {
    // Starting from zero means a body without solid members sits on no layer and collides with
    // none.
    collidesWith = 0;
    layersOn = 0;
    for (const ColliderProxy* m : members) {
        if (!solid(m)) continue;
        // A union over the members: a layer drops out only if every solid member ignores it.
        collidesWith |= ~PhysicsSettings::get().ignore[static_cast<std::size_t>(m->layer)];
        layersOn |= 1u << static_cast<unsigned>(m->layer);
    }
}

bool BodyProxy::moveChild(ColliderProxy& member, const btTransform& frame) {
    btTransform child = frame;
    child.setOrigin(frame.getOrigin() - centerOfMass);
    // The comparison is exact, so any change of the frame counts as a move. Mass, inertia and
    // centerOfMass keep their values from the last build.
    if (member.childIndex < 0 || child == member.local) return false;
    member.local = child;
    // The false skips recomputing the compound's bounds, so several children can move before a
    // single refreshCompoundBounds call, which has to follow.
    compound_->updateChildTransform(member.childIndex, child, false);
    return true;
}

void BodyProxy::refreshCompoundBounds() {
    if (compound_) compound_->recalculateLocalAabb();
}

void BodyProxy::destroyDynamic() {
    // The body goes first because it points at the shapes freed after it. From here on dynamic()
    // returns false.
    body.reset();
    compound_.reset();
    empty_.reset();
}

btTransform BodyProxy::comFrame(Vector3 position, Quaternion rotation) const {
    return toBt(position, rotation) * btTransform(btQuaternion::getIdentity(), centerOfMass);
}

void BodyProxy::transformPose(Vector3& position, Quaternion& rotation) const {
    const btTransform& com = body->getWorldTransform();
    rotation = fromBt(com.getRotation());
    // Undoes comFrame: the offset is turned into world axes before it is subtracted. It needs a
    // live body.
    position = fromBt(com.getOrigin() - com.getBasis() * centerOfMass);
}

}  // namespace engine
