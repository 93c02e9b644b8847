#pragma once
#include <cstdint>

namespace engine {

// A process-wide id for meshes and textures, never reused, so the renderer's GPU
// copies can be keyed by it without mistaking a new resource for a freed one.
std::uint64_t nextResourceId();

}  // namespace engine
