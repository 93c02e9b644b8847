#pragma once

namespace engine {

class Camera;
class GpuCache;
class ShaderProgram;
struct UiDrawList;

// Draws the interface's batches with the renderer's program: screen pixels through an orthographic
// projection, blended, without depth, each batch scissored to its canvas and its clip.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Once a frame, before any draw.
    void upload(const UiDrawList& list);
    // The canvases of camera (null: those drawn over every camera).
    void draw(const UiDrawList& list, const Camera* camera, ShaderProgram& program, GpuCache& cache,
              int width, int height);

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
};

}  // namespace engine
