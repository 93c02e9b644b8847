#pragma once
#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/math/Vector3.h"

namespace engine {

// Procedural meshes centred on the origin, with outward normals and uvs. The default
// sizes are the usual primitives': a 10 x 10 plane facing up, a unit box, a sphere of
// diameter 1, and a cylinder and a capsule 2 high and 1 across, standing on y.
namespace primitives {

std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f, int segments = 1);
std::shared_ptr<Mesh> box(Vector3 size = Vector3::one);
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int slices = 24, int stacks = 16);
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int slices = 24);
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int slices = 24, int stacks = 16);

}  // namespace primitives
}  // namespace engine
