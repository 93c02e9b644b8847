/*
 * Looks the mesh up on each call, so a mesh swapped in the filter shows at once.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
    const MeshFilter* filter = getComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

}  // namespace engine
