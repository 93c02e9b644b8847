#pragma once
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/GpuCache.h"
#include "engine/render/MultisampleTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Camera;
class Component;
class Drawable;
class Light;
class Material;
class MaterialPropertyBlock;
class ShaderProgram;
class Texture2D;

// Draws the world into the current OpenGL context once a frame: every enabled camera,
// and any other asked to render, in order of depth, each into its rect and only its
// layers; opaque surfaces first, then transparent ones back to front.
// The world is left-handed and so is OpenGL's clip space: the camera's matrices are
// used as they are, and front faces wind clockwise.
class Renderer final : public System, public FrameReader {
public:
    // Null, with the reason logged, when the shaders cannot be built.
    static std::unique_ptr<Renderer> create();
    ~Renderer() override;

    void draw() override;
    void endFrame() override;

    // The frame just drawn, as an RGB image of the screen's size. Read it before the
    // window presents the frame.
    std::shared_ptr<Texture2D> readPixels() const;
    std::shared_ptr<Texture2D> readFrame() const override { return readPixels(); }

private:
    Renderer();
    struct Frame;
    // Drawn after the opaque ones, back to front.
    struct Later {
        float distance;
        const Drawable* drawable;
        int subMesh;  // the pass (see drawMeshPart); -1 for built geometry
    };
    void drawCamera(const Camera& camera, const std::vector<Component*>& drawables,
                    const std::vector<Light*>& lights);
    // A pass is a sub-mesh, or a material beyond them drawing the last sub-mesh again.
    void drawMeshPart(Frame& f, const Drawable& d, int pass);
    void drawDynamic(Frame& f, const Drawable& d);
    // The shadow casters laid flat on the ground under the first light with shadows, each spot darkened once.
    void drawShadows(Frame& f, const std::vector<Component*>& drawables, const std::vector<Light*>& lights);
    void drawScreenEffect(const Camera& camera);
    void applyMaterial(Frame& f, const Material& m, const Drawable& d);
    void applyMaterial(Frame& f, const Material& m, const MaterialPropertyBlock& block,
                       std::shared_ptr<Texture2D> texture);
    void drawGpuMesh(Frame& f, const GpuMesh& mesh, int subMesh, const Matrix4x4& model, bool cull);

    std::unique_ptr<ShaderProgram> program_;
    GpuCache cache_;
    MultisampleTarget target_;
    GpuMesh streamed_;
    std::shared_ptr<Mesh> scratch_;
    int width_ = 0;
    int height_ = 0;
    // The frame's lists, kept to be reused: the cameras to draw, the lights, the transparent parts.
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Later> transparent_;
    // The interface: drawn after its camera's view, the overlays after every camera.
    UiRenderer ui_;
    UiDrawList uiList_;
    std::vector<Matrix4x4> skin_;  // one skinned draw's bone matrices, kept to be reused
    std::shared_ptr<Mesh> fullScreen_;
};

}  // namespace engine
