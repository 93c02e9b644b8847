#pragma once
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
class World;
}  // namespace engine

// Builders shared by the scenes and templates. An object drawing the mesh with the material, under parent
// when given (keeping its local values).
engine::GameObject* meshObject(engine::World& world, const char* name, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material,
                               engine::Transform* parent = nullptr);
// An empty object under parent at a local position.
engine::GameObject* childObject(engine::World& world, const char* name, engine::Transform* parent,
                                engine::Vector3 localPosition);
