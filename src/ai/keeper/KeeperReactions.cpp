/*
 * Casts a ray against the post trigger layer alone and asks for triggers to count as hits.
 */
#include "ai/keeper/KeeperReactions.h"

#include "core/Layers.h"
#include "engine/physics/Physics.h"

bool KeeperReactions::postAhead(engine::Vector3 from, engine::Vector3 dir, float length) {
    return engine::Physics::Raycast(from, dir, length, Layers::maskOf(Layers::POST_TRIGGER),
                                    engine::QueryTriggerInteraction::Collide);
}
