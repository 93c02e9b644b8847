#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

// A mesh's copy on the GPU: one vertex buffer (position, normal, uv, colour, bone, second uv, second
// bone and weight) and one index buffer holding every sub-mesh in turn.
class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // False (nothing uploaded) for a mesh that cannot be drawn safely.
    bool upload(const Mesh& mesh, bool everyFrame = false);
    int subMeshCount() const { return static_cast<int>(ranges_.size()); }
    void draw(int subMesh) const;

private:
    struct Range {
        std::size_t first;
        std::size_t count;
    };
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    std::vector<Range> ranges_;
};

}  // namespace engine
