#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Texture2D;

// One corner of an interface triangle, in screen pixels.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

// Triangles that share a texture and a clip rectangle: one draw call.
struct UiBatch {
    std::shared_ptr<Texture2D> texture;
    Rect clip;  // in screen pixels; empty (zero size) when nothing clips
    bool clipped;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
};

// The batches of one canvas; a canvas with a camera is drawn right after that camera's view.
struct UiCanvasDraw {
    const Camera* camera;
    Rect viewport;  // in screen pixels
    std::uint32_t firstBatch;
    std::uint32_t batchCount;
};

// Everything the interface shows in one frame, in drawing order, built without OpenGL. Its vectors are
// kept between frames, so a steady frame allocates nothing.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
    std::vector<UiCanvasDraw> canvases;

    void clear();
};

// What a graphic writes its geometry through: points in the graphic's own local space, turned into
// screen pixels, tinted by the inherited alpha and batched by texture and clip.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : list_(list) {}

    void beginCanvas(const Camera* camera, Rect viewport);
    void endCanvas();
    void beginGraphic(const Matrix4x4& localToWorld, float alpha, const std::shared_ptr<Texture2D>& texture,
                      const Rect* clip);

    std::uint32_t vertex(Vector2 local, Vector2 uv, Color color);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners min and max of an axis-aligned local rectangle, with the uv rectangle spread over it.
    void quad(Vector2 min, Vector2 max, Rect uv, Color color);

private:
    UiBatch& currentBatch();

    UiDrawList& list_;
    Matrix4x4 matrix_ = Matrix4x4::identity;
    float alpha_ = 1.0f;
    const std::shared_ptr<Texture2D>* texture_ = nullptr;
    Rect clip_ = Rect::zero;
    bool clipped_ = false;
    bool batchOpen_ = false;
};

}  // namespace engine
