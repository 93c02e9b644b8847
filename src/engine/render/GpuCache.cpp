/*
 * Finds GPU copies by resource id, making them on first request and uploading when the stored
 * version differs from the resource's. Entries hold weak references, so the cache keeps no
 * resource alive. dropUnused frees the copies whose source has expired.
 */
#include "engine/render/GpuCache.h"

#include "engine/core/Log.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

GpuMesh* GpuCache::mesh(const std::shared_ptr<Mesh>& m) {
    MeshEntry& e = meshes_[m->id()];
    if (!e.gpu) {
        e.gpu = std::make_unique<GpuMesh>();
        e.source = m;
    }
    if (e.version != m->version()) {
        e.drawable = e.gpu->upload(*m);
        if (!e.drawable)
            Log::warning("mesh " + m->name + " is not drawn: its attributes or indices do not match");
        // Stored after a failed upload too, so the warning comes once per version, not at each
        // request.
        e.version = m->version();
    }
    return e.drawable ? e.gpu.get() : nullptr;
}

GpuTexture& GpuCache::texture(const std::shared_ptr<Texture2D>& t) {
    TextureEntry& e = textures_[t->id()];
    if (!e.gpu) {
        e.gpu = std::make_unique<GpuTexture>();
        e.source = t;
    }
    if (e.version != t->version()) {
        e.gpu->upload(*t);
        e.version = t->version();
    }
    return *e.gpu;
}

void GpuCache::dropUnused() {
    std::erase_if(meshes_, [](const auto& kv) { return kv.second.source.expired(); });
    std::erase_if(textures_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace engine
