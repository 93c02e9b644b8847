/*
 * Turns two surface materials into one contact value in two steps: pick a rule by rank, then apply
 * it to both numbers. Friction and bounce pick their rules separately, so a pair may average its
 * friction and still take the larger bounciness.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {
namespace {

// The ranks are spelled out, so reordering the enum does not change which rule wins.
int priority(PhysicMaterialCombine c) {
    switch (c) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}

}  // namespace

PhysicMaterialCombine strongerCombine(PhysicMaterialCombine a, PhysicMaterialCombine b) {
    return priority(a) >= priority(b) ? a : b;
}

float combineValues(PhysicMaterialCombine rule, float a, float b) {
    switch (rule) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return a;
}

float combinedFriction(const PhysicMaterial& a, const PhysicMaterial& b, bool sticking) {
    // Average with 0.6 against Multiply with 0.5 picks Multiply and gives 0.3, whichever material
    // comes first.
    PhysicMaterialCombine rule = strongerCombine(a.frictionCombine, b.frictionCombine);
    return sticking ? combineValues(rule, a.staticFriction, b.staticFriction)
                    : combineValues(rule, a.dynamicFriction, b.dynamicFriction);
}

float combinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b) {
    return combineValues(strongerCombine(a.bounceCombine, b.bounceCombine), a.bounciness, b.bounciness);
}

}  // namespace engine
