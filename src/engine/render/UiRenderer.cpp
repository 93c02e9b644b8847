/*
 * Copies a frame's interface vertices and indices into streaming buffers, then draws the batches
 * of one camera's canvases from them. The vertex array made in the constructor remembers the
 * layout and the index buffer, so drawing only has to bind it. The upload and the draws of a frame
 * must get the same list, since batches are read from the list but their geometry from the
 * buffers. The shader program is shared with the scene and must be in use before draw sets its
 * uniforms.
 */
#include "engine/render/UiRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/GpuCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// Rounds outwards so that partly covered pixels are kept: an x range of 10.2 to 20.5 becomes 10 to
// 21, 11 pixels wide. Clamping to the target and the floor of 0 keep the size from going negative,
// which OpenGL rejects as an error.
void scissor(const Rect& r, int width, int height) {
    int x0 = std::clamp(static_cast<int>(std::floor(r.xMin())), 0, width);
    int y0 = std::clamp(static_cast<int>(std::floor(r.yMin())), 0, height);
    int x1 = std::clamp(static_cast<int>(std::ceil(r.xMax())), 0, width);
    int y1 = std::clamp(static_cast<int>(std::ceil(r.yMax())), 0, height);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// GL takes buffer offsets as pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Rectangles that do not meet give an empty one instead of an inverted one: x ranges 0 to 10 and
// 20 to 30 yield 20 to 20.
Rect overlap(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    return Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                            std::max(y0, std::min(a.yMax(), b.yMax())));
}

}  // namespace

UiRenderer::UiRenderer() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this index buffer binding, so it must be bound first. The
    // GL_ARRAY_BUFFER binding is not recorded; the attribute pointers below capture it instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // The program's inputs: position, (no normal), uv, colour.
    glEnableVertexAttribArray(0);
    // Only two floats are supplied; OpenGL fills in 0 for the z of the shader's vec3.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(UiVertex, position)));
    glDisableVertexAttribArray(1);
    glVertexAttrib3f(1, 0.0f, 0.0f, 0.0f);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, bufferOffset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(3);
    // Four bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, bufferOffset(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::upload(const UiDrawList& list) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // Binding the vertex array has already brought back the index buffer, so it needs no bind of
    // its own.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void UiRenderer::draw(const UiDrawList& list, const Camera* camera, ShaderProgram& program, GpuCache& cache,
                      int width, int height) {
    bool any = std::any_of(list.canvases.begin(), list.canvases.end(), [camera](const UiCanvasDraw& c) {
        return c.camera == camera && c.batchCount > 0;
    });
    // Leaves before any uniform or OpenGL state is changed when there is nothing to draw.
    if (!any || width <= 0 || height <= 0) return;
    Matrix4x4 pixels = Matrix4x4::identity;
    // Maps pixels to clip space with the origin at the bottom left: at a width of 800, x = 0 gives
    // -1, 400 gives 0 and 800 gives 1.
    pixels(0, 0) = 2.0f / static_cast<float>(width);
    pixels(1, 1) = 2.0f / static_cast<float>(height);
    pixels(0, 3) = -1.0f;
    pixels(1, 3) = -1.0f;
    program.set("u_viewProjection", pixels);
    program.set("u_model", Matrix4x4::identity);
    program.setMatrix3("u_normalMatrix", Matrix4x4::identity);
    program.set("u_color", Color::white);
    program.set("u_textureST", Vector4{1, 1, 0, 0});
    program.set("u_lit", 0);
    // The plain surface: the last material of the scene before may have left a decal's or a character's.
    program.set("u_mode", 0);
    glViewport(0, 0, width, height);
    // Without depth, the order of the canvases and batches in the list decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
    for (const UiCanvasDraw& c : list.canvases) {
        if (c.camera != camera) continue;
        for (std::uint32_t b = c.firstBatch; b < c.firstBatch + c.batchCount; ++b) {
            const UiBatch& batch = list.batches[b];
            if (batch.indexCount == 0 || !batch.texture) continue;
            // A clipped batch is still held to its canvas's viewport, so its clip can only narrow
            // the area.
            scissor(batch.clipped ? overlap(batch.clip, c.viewport) : c.viewport, width, height);
            cache.texture(batch.texture).bind(*batch.texture);
            // The offset is in bytes: a first index of 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        }
    }
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
