#pragma once
#include <vector>

#include "engine/physics/bullet/ContactTracker.h"

namespace engine {

class Collider;
class World;

// Calls the contact and trigger hooks of both sides of each event: on the
// collider's object and, when the collider sits below its body, on the body's
// object too. As in the well-known engine, components receive them whether
// enabled or not (but only once started, and never on inactive or dying
// objects). Both colliders must still be alive. `leaving`, when set, is a
// collider being destroyed: its own object hears nothing more.
void deliverContacts(World& world, const std::vector<ContactEvent>& events,
                     const std::vector<ContactSample>& samples, const Collider* leaving = nullptr);

}  // namespace engine
