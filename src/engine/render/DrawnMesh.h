#pragma once
#include <memory>

namespace engine {

class Drawable;
class Mesh;

// The mesh a mesh renderer or a skinned one draws, or null for the drawables that build their geometry.
std::shared_ptr<Mesh> drawnMesh(const Drawable& drawable);

// A drawable draws a pass per sub-mesh, and a further pass for each material beyond them, which draws
// the last sub-mesh again (a beard over a head, a number over a shirt).
int passCount(const Drawable& drawable, const Mesh& mesh);
int subMeshOfPass(const Mesh& mesh, int pass);

}  // namespace engine
