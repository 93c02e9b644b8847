#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/GpuMesh.h"
#include "engine/render/GpuTexture.h"

namespace engine {

class Mesh;
class Texture2D;

// GPU copies of the meshes and textures in use, uploaded again when their version
// moves and freed once the resource itself is gone.
class GpuCache {
public:
    // Null when the mesh cannot be drawn.
    GpuMesh* mesh(const std::shared_ptr<Mesh>& mesh);
    GpuTexture& texture(const std::shared_ptr<Texture2D>& texture);
    void dropUnused();

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        std::uint32_t version = 0;
        bool drawable = false;
        std::unique_ptr<GpuMesh> gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Texture2D> source;
        std::uint32_t version = 0;
        std::unique_ptr<GpuTexture> gpu;
    };
    std::map<std::uint64_t, MeshEntry> meshes_;
    std::map<std::uint64_t, TextureEntry> textures_;
};

}  // namespace engine
