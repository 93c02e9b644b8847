/*
 * Packs a mesh's separate attribute arrays into one interleaved float buffer and its sub-meshes
 * into one index buffer, then draws a sub-mesh as a range of those indices. The constructor fixes
 * the vertex layout, upload refills the buffers and records the ranges, and draw reads them. The
 * layout, the packing order in upload and the two constants must change together. A GL context
 * must be current from construction to destruction.
 */
#include "engine/render/GpuMesh.h"

#include <GL/glew.h>

#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

// 3 + 3 + 2 + 4 + 1 + 2 + 2 floats, a stride of 68 bytes.
constexpr int kFloatsPerVertex = 17;
constexpr int kAttributes = 7;

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Position, normal, uv, colour, bone index, second uv, second bone and its weight.
    const int sizes[kAttributes] = {3, 3, 2, 4, 1, 2, 2};
    std::size_t offset = 0;
    for (GLuint i = 0; i < kAttributes; ++i) {
        glEnableVertexAttribArray(i);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        // The attributes start at bytes 0, 12, 24, 32, 48, 52 and 60.
        offset += static_cast<std::size_t>(sizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

bool GpuMesh::upload(const Mesh& mesh, bool everyFrame) {
    // Cleared first, so that after a rejected mesh draw finds no range and does nothing.
    ranges_.clear();
    if (!mesh.isDrawable()) return false;
    const auto& p = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    const auto& bones = mesh.boneIndices();
    const auto& uv2 = mesh.uv2();
    const auto& second = mesh.secondBones();
    std::vector<float> vertices;
    vertices.reserve(p.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vector3 normal = n.empty() ? Vector3::zero : n[i];
        Vector2 t = uv.empty() ? Vector2::zero : uv[i];
        Color col = c.empty() ? Color::white : c[i];
        float bone = bones.empty() ? 0.0f : static_cast<float>(bones[i]);
        Vector2 t2 = uv2.empty() ? Vector2{-1.0f, -1.0f} : uv2[i];
        Mesh::SecondBone b2 = second.empty() ? Mesh::SecondBone{} : second[i];
        vertices.insert(vertices.end(),
                        {p[i].x, p[i].y, p[i].z, normal.x, normal.y, normal.z, t.x, t.y, col.r, col.g, col.b,
                         col.a, bone, t2.x, t2.y, static_cast<float>(b2.index), b2.weight});
    }
    std::vector<std::uint32_t> indices;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.triangles(s);
        // Sub-meshes of 6 and 3 indices give {0, 6} and {6, 3}. The indices are copied unshifted,
        // since all sub-meshes share one vertex buffer.
        ranges_.push_back({indices.size(), tris.size()});
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    GLenum usage = everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 usage);
    // Binding vao_ brought ibo_ back with it, as the constructor bound ibo_ while vao_ was
    // current.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
    glBindVertexArray(0);
    return true;
}

void GpuMesh::draw(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return;
    const Range& r = ranges_[static_cast<std::size_t>(subMesh)];
    if (r.count == 0) return;
    glBindVertexArray(vao_);
    // GL wants a byte offset here: a first index of 6 becomes byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
                   reinterpret_cast<const void*>(r.first * sizeof(std::uint32_t)));
    glBindVertexArray(0);
}

}  // namespace engine
