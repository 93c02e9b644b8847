/*
 * Draws a frame of the world into the multisample target, camera by camera in ascending depth,
 * with a UI pass after each and one more without a camera at the end. Within a camera the order is
 * opaque parts, shadows, transparent parts, then the screen effect. Cached meshes go through
 * drawMeshPart, geometry built on the spot through drawDynamic. They share one shader program and
 * GL's global state, so a step that turns on skinning, shadows or the stencil must turn it off
 * again.
 */
#include "engine/render/Renderer.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/DrawnMesh.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/SurfaceUniforms.h"
#include "engine/ui/UiSystem.h"

namespace engine {

struct Renderer::Frame {
    const Camera& camera;
    Matrix4x4 viewProjection;
};

namespace {

constexpr float kShadowHeight = 0.012f;  // over the turf, under the flat marks laid at 0.016
constexpr float kShadowSlope = 0.35f;    // a low light's shadows are no longer than this allows

bool isTransparent(const Material& m) {
    return m.transparent;
}

// Determinant of the upper-left 3x3 part. Its sign tells whether the matrix mirrors: a scale of
// (-1, 1, 1) gives -1, and (-1, -1, 1) gives 1.
float determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// Blended surfaces are still tested against depth but do not write it, so one does not hide
// another drawn after it.
void setBlending(bool on) {
    if (on) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that it builds up: 0.5 drawn over 1 stays 0.5 + 1 * 0.5 =
        // 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace

Renderer::Renderer() : scratch_(std::make_shared<Mesh>("dynamic")) {}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create() {
    std::unique_ptr<Renderer> r(new Renderer());
    r->program_ = ShaderProgram::build(shaders::kVertex, shaders::kFragment);
    // Without a program there is no renderer, so the other methods use program_ unchecked.
    if (!r->program_) return nullptr;
    return r;
}

void Renderer::draw() {
    width_ = Screen::width();
    height_ = Screen::height();
    // The result can be ignored: on failure the window's buffer is bound, and the frame is drawn
    // straight into it.
    target_.begin(width_, height_);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    World& world = *World::current();
    cameras_.clear();
    for (Component* c : world.listOf<Camera>().items()) {
        auto* camera = static_cast<Camera*>(c);
        // A disabled camera still draws one frame when asked to. The request is spent only when
        // the camera draws; an inactive one keeps it.
        if (!camera->gameObject()->activeInHierarchy() || (!camera->enabled() && !camera->renderRequested()))
            continue;
        camera->clearRenderRequest();
        cameras_.push_back(camera);
    }
    // Stable, so cameras of equal depth keep their order in the world's list.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const std::vector<Component*>& drawables = world.listOf<Drawable>().items();
    lights_.clear();
    for (Component* c : world.listOf<Light>().items()) {
        // The arrays for the shader hold kMaxLights entries; lights later in the list are left
        // out.
        if (lights_.size() == static_cast<std::size_t>(shaders::kMaxLights)) break;
        lights_.push_back(static_cast<Light*>(c));
    }

    program_->use();
    program_->set("u_texture", 0);
    program_->set("u_time", Time::time());
    program_->set("u_skinned", 0);
    program_->set("u_shadow", 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    // Built and uploaded once per frame; the passes below all draw from this same list. It is
    // emptied when there is no UI, or the last one would be drawn again.
    if (UiSystem* ui = UiSystem::find(world)) {
        ui->buildDrawList(uiList_);
        ui_.upload(uiList_);
    } else {
        uiList_.clear();
    }
    for (const Camera* camera : cameras_) {
        drawCamera(*camera, drawables, lights_);
        ui_.draw(uiList_, camera, *program_, cache_, width_, height_);
    }
    ui_.draw(uiList_, nullptr, *program_, cache_, width_, height_);
    setBlending(false);
    // The scissor also clips glBlitFramebuffer: left on, resolve would copy only the last camera's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    target_.resolve();
}

void Renderer::endFrame() {
    cache_.dropUnused();
}

void Renderer::drawCamera(const Camera& camera, const std::vector<Component*>& drawables,
                          const std::vector<Light*>& lights) {
    Rect r = camera.pixelRect();
    int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    glViewport(x, y, w, h);
    // Clears reach only the camera's own part of the screen.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // The camera before left depth writes off for its transparent pass: a clear would leave its depths.
    setBlending(false);
    // With other flags nothing is cleared, and this camera draws over the colours and depths
    // already there.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The view matrix stands on the right, so it is applied to a point first.
    Frame f{camera, camera.projectionMatrix() * camera.worldToCameraMatrix()};
    program_->set("u_viewProjection", f.viewProjection);
    program_->set("u_ambient", Vector3{RenderSettings::ambientLight().r, RenderSettings::ambientLight().g,
                                       RenderSettings::ambientLight().b});
    Vector3 directions[shaders::kMaxLights];
    Vector3 colors[shaders::kMaxLights];
    for (std::size_t i = 0; i < lights.size(); ++i) {
        directions[i] = lights[i]->direction();
        Color c = lights[i]->color * lights[i]->intensity;
        colors[i] = {c.r, c.g, c.b};
    }
    program_->set("u_lightCount", static_cast<int>(lights.size()));
    program_->setArray("u_lightDirection", directions, static_cast<int>(lights.size()));
    program_->setArray("u_lightColor", colors, static_cast<int>(lights.size()));

    std::vector<Later>& transparent = transparent_;
    transparent.clear();
    Vector3 eye = camera.transform()->position();
    Vector3 forward = camera.transform()->forward();
    // Distance along the view direction, not straight from the eye: an object 3 to the side and 4
    // ahead sorts at 4, not 5.
    auto depthOf = [&](const Drawable& d) { return Vector3::Dot(d.sortPosition() - eye, forward); };

    setBlending(false);
    for (const Component* c : drawables) {
        const auto* d = static_cast<const Drawable*>(c);
        if (!camera.drawsLayer(d->gameObject()->layer())) continue;
        if (dynamic_cast<const MeshRenderer*>(d) || dynamic_cast<const SkinnedMeshRenderer*>(d)) {
            std::shared_ptr<Mesh> mesh = drawnMesh(*d);
            if (!mesh) continue;
            // Each pass is sorted out by its own material, so one drawable can have both opaque
            // and transparent parts.
            for (int pass = 0; pass < passCount(*d, *mesh); ++pass) {
                if (isTransparent(*d->materialFor(pass)))
                    transparent.push_back({depthOf(*d), d, pass});
                else
                    drawMeshPart(f, *d, pass);
            }
        } else if (isTransparent(*d->materialFor(0))) {
            // The -1 marks geometry that drawDynamic builds later, when its turn in the sorted
            // order comes.
            transparent.push_back({depthOf(*d), d, -1});
        } else {
            drawDynamic(f, *d);
        }
    }
    // After the opaque parts, whose depths can hide a shadow, and before the transparent ones,
    // which blend over it.
    drawShadows(f, drawables, lights);
    // Farthest first, so that nearer surfaces blend over those behind. Passes of one drawable
    // share a distance, and the stable sort keeps them in pass order.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Later& a, const Later& b) { return a.distance > b.distance; });
    setBlending(true);
    for (const Later& t : transparent) {
        if (t.subMesh < 0)
            drawDynamic(f, *t.drawable);
        else
            drawMeshPart(f, *t.drawable, t.subMesh);
    }
    drawScreenEffect(camera);
}

void Renderer::applyMaterial(Frame& f, const Material& m, const Drawable& d) {
    applyMaterial(f, m, d.propertyBlock(), d.textureOverride());
}

void Renderer::applyMaterial(Frame&, const Material& m, const MaterialPropertyBlock& block,
                             std::shared_ptr<Texture2D> texture) {
    program_->set("u_color", block.getColor(Material::kColor).value_or(m.color()));
    // The drawable's override wins, then the property block, then the material; white comes last,
    // so there is a texture to bind in each case.
    if (!texture) texture = block.getTexture(Material::kMainTex);
    if (!texture) texture = m.mainTexture();
    if (!texture) texture = Texture2D::white();
    cache_.texture(texture).bind(*texture);
    program_->set("u_textureST", Vector4{m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                                         m.mainTextureOffset.y});
    applySurface(*program_, m, block);
}

void Renderer::drawGpuMesh(Frame&, const GpuMesh& mesh, int subMesh, const Matrix4x4& model, bool cull) {
    program_->set("u_model", model);
    // The inverse transpose keeps normals at right angles to a surface scaled unevenly: doubling x
    // halves the normal's x.
    program_->setMatrix3("u_normalMatrix", model.inverse().transpose());
    if (cull) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // A mirrored object (negative scale) turns its faces' winding around.
        glFrontFace(determinant3(model) < 0.0f ? GL_CCW : GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    mesh.draw(subMesh);
}

void Renderer::drawMeshPart(Frame& f, const Drawable& d, int pass) {
    std::shared_ptr<Mesh> mesh = drawnMesh(d);
    if (!mesh) return;
    GpuMesh* gpu = cache_.mesh(mesh);
    if (!gpu) return;
    const int subMesh = subMeshOfPass(*mesh, pass);
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&d);
    // skin_ is scratch space shared with drawShadows and refilled for each skinned draw, so it
    // must reach the shader before the next one.
    if (skinned && !skinned->skinMatrices(skin_)) return;
    applyMaterial(f, *d.materialFor(pass), d);
    if (!skinned) {
        drawGpuMesh(f, *gpu, subMesh, d.transform()->localToWorldMatrix(), true);
        return;
    }
    program_->set("u_skinned", 1);
    program_->setArray("u_bones", skin_.data(), static_cast<int>(skin_.size()));
    // Bones may mirror (a keeper's dive): both windings are drawn.
    drawGpuMesh(f, *gpu, subMesh, Matrix4x4::identity, false);
    program_->set("u_skinned", 0);
}

void Renderer::drawShadows(Frame& f, const std::vector<Component*>& drawables,
                           const std::vector<Light*>& lights) {
    // Only the first light in the list that casts shadows gets them.
    const Light* light = nullptr;
    for (const Light* l : lights) {
        if (l->shadows != LightShadows::None && l->shadowStrength > 0.0f) {
            light = l;
            break;
        }
    }
    if (!light) return;
    Vector3 along = light->direction();
    // A y of -0.1 or 0.4 becomes -0.35, while x and z stay as they are.
    if (along.y > -kShadowSlope) along.y = -kShadowSlope;  // a light from below or level casts nothing long
    program_->set("u_shadow", 1);
    program_->set("u_shadowDirection", along);
    program_->set("u_shadowHeight", kShadowHeight);
    program_->set("u_shadowColor", Vector4{0, 0, 0, std::min(light->shadowStrength, 1.0f)});
    setBlending(true);
    glEnable(GL_STENCIL_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // A fragment passes only where the stencil is 0 and raises it to 1, so overlapping casters
    // darken a spot once. At an alpha of 0.5, two layers would otherwise leave a quarter of the
    // colour instead of half.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the shadows towards the eye in depth, so they win against a surface
    // almost level with them.
    glPolygonOffset(-1.0f, -2.0f);
    for (const Component* c : drawables) {
        const auto* d = static_cast<const Drawable*>(c);
        if (!d->castShadows || !f.camera.drawsLayer(d->gameObject()->layer())) continue;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(d);
        if (!skinned && !dynamic_cast<const MeshRenderer*>(d)) continue;
        std::shared_ptr<Mesh> mesh = drawnMesh(*d);
        GpuMesh* gpu = mesh ? cache_.mesh(mesh) : nullptr;
        if (!gpu) continue;
        if (skinned) {
            if (!skinned->skinMatrices(skin_)) continue;
            program_->set("u_skinned", 1);
            program_->setArray("u_bones", skin_.data(), static_cast<int>(skin_.size()));
        }
        const Matrix4x4 model = skinned ? Matrix4x4::identity : d->transform()->localToWorldMatrix();
        // Goes by sub-mesh, not by pass: a further material would only repeat the last shape,
        // which the stencil would reject anyway.
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub)
            drawGpuMesh(f, *gpu, sub, model, false);
        program_->set("u_skinned", 0);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    program_->set("u_shadow", 0);
    setBlending(false);
}

void Renderer::drawScreenEffect(const Camera& camera) {
    auto* effect = camera.gameObject()->getComponent<ScreenEffect>();
    if (!effect || !effect->enabled()) return;
    std::shared_ptr<Material> m = effect->screenMaterial();
    if (!m) return;
    // Made once and held here, because the cache's weak reference alone would let it expire. With
    // identity matrices, corners at -1 and 1 span the camera's whole viewport.
    if (!fullScreen_) {
        fullScreen_ = std::make_shared<Mesh>("full screen");
        fullScreen_->setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        fullScreen_->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        fullScreen_->setTriangles({0, 1, 2, 0, 2, 3});
    }
    GpuMesh* gpu = cache_.mesh(fullScreen_);
    if (!gpu) return;
    Frame screen{camera, Matrix4x4::identity};
    program_->set("u_viewProjection", Matrix4x4::identity);
    setBlending(true);
    // The quad must cover the picture whatever depths were drawn. The test is turned on again
    // below, since it is otherwise enabled only once per frame.
    glDisable(GL_DEPTH_TEST);
    applyMaterial(screen, *m, MaterialPropertyBlock{}, nullptr);
    drawGpuMesh(screen, *gpu, 0, Matrix4x4::identity, false);
    glEnable(GL_DEPTH_TEST);
}

// scratch_ and streamed_ are shared by all such drawables and overwritten by each, so building,
// uploading and drawing one must finish before the next begins.
void Renderer::drawDynamic(Frame& f, const Drawable& d) {
    if (!d.buildGeometry(f.camera, *scratch_)) return;
    if (!streamed_.upload(*scratch_, true)) return;
    applyMaterial(f, *d.materialFor(0), d);
    // With an identity model matrix, the built vertices are taken as world positions.
    drawGpuMesh(f, streamed_, 0, Matrix4x4::identity, false);
}

// Reads the back buffer at the size of the last draw. It belongs after draw, which ends with the
// window's buffer bound, and before the buffers are swapped, when GL no longer vouches for the
// contents. GL delivers the bottom row first.
std::shared_ptr<Texture2D> Renderer::readPixels() const {
    auto image = std::make_shared<Texture2D>(width_, height_, TextureFormat::RGB24);
    image->name = "frame";
    // Keeps rows unpadded: at GL's default alignment, a row of 3 pixels would take 12 bytes
    // instead of 9 and overrun the image.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image->width(), image->height(), GL_RGB, GL_UNSIGNED_BYTE,
                 image->mutableData().data());
    image->apply();
    return image;
}

}  // namespace engine
