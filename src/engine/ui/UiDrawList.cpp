/*
 * Collects triangles into shared vertex and index arrays and cuts the indices into batches. The
 * calls nest: beginCanvas(), then beginGraphic() and geometry for each graphic, then endCanvas().
 * A batch grows while texture and clip stay the same, even across graphics, which keeps drawing
 * order intact.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    canvases.clear();
}

void UiMeshBuilder::beginCanvas(const Camera* camera, Rect viewport) {
    // The batch count stays 0 until endCanvas() knows it.
    list_.canvases.push_back({camera, viewport, static_cast<std::uint32_t>(list_.batches.size()), 0});
    // Closing the batch keeps it from spanning two canvases.
    batchOpen_ = false;
}

void UiMeshBuilder::endCanvas() {
    UiCanvasDraw& c = list_.canvases.back();
    c.batchCount = static_cast<std::uint32_t>(list_.batches.size()) - c.firstBatch;
    batchOpen_ = false;
}

void UiMeshBuilder::beginGraphic(const Matrix4x4& localToWorld, float alpha,
                                 const std::shared_ptr<Texture2D>& texture, const Rect* clip) {
    matrix_ = localToWorld;
    alpha_ = alpha;
    // Only the address is kept, so the caller's pointer must live until this graphic's geometry is
    // written.
    texture_ = &texture;
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : Rect::zero;
}

UiBatch& UiMeshBuilder::currentBatch() {
    if (batchOpen_) {
        UiBatch& b = list_.batches.back();
        // Clip rectangles are compared only when clipping is on.
        if (b.texture == *texture_ && b.clipped == clipped_ && (!clipped_ || b.clip == clip_)) return b;
    }
    batchOpen_ = true;
    auto first = static_cast<std::uint32_t>(list_.indices.size());
    list_.batches.push_back({*texture_, clip_, clipped_, first, 0});
    return list_.batches.back();
}

std::uint32_t UiMeshBuilder::vertex(Vector2 local, Vector2 uv, Color color) {
    Vector3 p = matrix_.multiplyPoint3x4({local.x, local.y, 0.0f});
    color.a *= alpha_;
    list_.vertices.push_back({{p.x, p.y}, uv, static_cast<Color32>(color)});
    return static_cast<std::uint32_t>(list_.vertices.size() - 1);
}

void UiMeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Fetched before the indices are added, because a new batch takes the present index count as
    // its start.
    UiBatch& batch = currentBatch();
    list_.indices.insert(list_.indices.end(), {a, b, c});
    batch.indexCount += 3;
}

void UiMeshBuilder::quad(Vector2 min, Vector2 max, Rect uv, Color color) {
    std::uint32_t a = vertex(min, {uv.xMin(), uv.yMin()}, color);
    std::uint32_t b = vertex({min.x, max.y}, {uv.xMin(), uv.yMax()}, color);
    std::uint32_t c = vertex(max, {uv.xMax(), uv.yMax()}, color);
    std::uint32_t d = vertex({max.x, min.y}, {uv.xMax(), uv.yMin()}, color);
    // The corners run min, top left, max, bottom right; both triangles share the diagonal from a
    // to c and wind the same way.
    triangle(a, b, c);
    triangle(a, c, d);
}

}  // namespace engine
