#pragma once

namespace engine {

// How two surfaces' values make the value of their contact.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface values of a collider. The defaults are the well-known engine's.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// When the two sides ask for different rules the stronger one wins:
// Maximum over Multiply over Minimum over Average.
PhysicMaterialCombine strongerCombine(PhysicMaterialCombine a, PhysicMaterialCombine b);
float combineValues(PhysicMaterialCombine rule, float a, float b);

// The values a contact between the two materials uses; sticking picks static friction.
float combinedFriction(const PhysicMaterial& a, const PhysicMaterial& b, bool sticking);
float combinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b);

}  // namespace engine
