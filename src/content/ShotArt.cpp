/*
 * Paints small textures pixel by pixel from formulas and wraps them into the sprites, materials
 * and child objects that the shot aids are built from. A shape is a function from a point of the
 * unit square to an alpha; paint() samples it, and edge() and radius() are the pieces the formulas
 * share. Each picture is made on the first call and kept in a static of its function, so later
 * callers get the same texture and a change to it shows everywhere.
 */
#include "content/ShotArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"

using engine::Color32;
using engine::Texture2D;
using engine::Vector3;

namespace shotart {
namespace {

using Shape = std::function<float(float u, float v)>;  // alpha 0..1 over the unit square

std::shared_ptr<Texture2D> paint(const char* name, int w, int h, const Shape& alpha,
                                 engine::TextureWrapMode wrap = engine::TextureWrapMode::Clamp) {
    auto t = std::make_shared<Texture2D>(w, h, engine::TextureFormat::RGBA32);
    t->name = name;
    t->wrapMode = wrap;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Sampled at pixel centres: with w = 64 the first column is u = 0.0078 and the last
            // 0.9922, so the shapes come out symmetrical.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            // Clamped first, because a value outside 0..1 would not fit the byte.
            const float a = std::clamp(alpha(u, v), 0.0f, 1.0f);
            t->setPixel32(x, y, Color32{255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))});
        }
    }
    t->apply();
    return t;
}

// 1 inside, falling to 0 over `soft` across the edge at distance d from the inside.
float edge(float d, float soft) {
    // d is negative inside, and the fade is centred on the boundary. With soft 0.1, d = -0.05
    // gives 1, d = 0 gives 0.5 and d = 0.05 gives 0.
    return std::clamp(0.5f - d / soft, 0.0f, 1.0f);
}

// 0 at the centre, 1 at the middle of each side and about 1.41 in the corners.
float radius(float u, float v) {
    return std::hypot(u - 0.5f, v - 0.5f) * 2;
}

}  // namespace

std::shared_ptr<Texture2D> ring() {
    static auto t = paint("ring", 128, 128, [](float u, float v) {
        const float r = radius(u, v);
        // A band round r = 0.8, from 0.68 to 0.92. The fade ends at 0.94, so the ring is not cut
        // off by the texture's border.
        return edge(std::fabs(r - 0.8f) - 0.12f, 0.04f);
    });
    return t;
}

std::shared_ptr<Texture2D> disc() {
    static auto t = paint("disc", 64, 64, [](float u, float v) { return edge(radius(u, v) - 0.9f, 0.1f); });
    return t;
}

std::shared_ptr<Texture2D> bar() {
    static auto t = paint("bar", 256, 32, [](float u, float v) {
        const float across = edge(std::fabs(v - 0.5f) * 2 - 0.7f, 0.15f);
        // The fade takes the first quarter of the length: u * 4 reaches 1 at u = 0.25.
        return across * std::min(1.0f, u * 4);
    });
    return t;
}

std::shared_ptr<Texture2D> arrowHead() {
    static auto t = paint("arrowHead", 64, 64, [](float u, float v) {
        // A triangle with its tip at the top middle.
        const float half = (1 - v) * 0.5f;
        // The half width shrinks from 0.5 at the bottom to 0 at the top, 0.25 at mid height. The
        // second factor fades out the last rows, where the tip would be thinner than a pixel.
        return edge(std::fabs(u - 0.5f) - half, 0.03f) * edge(v - 0.97f, 0.03f);
    });
    return t;
}

std::shared_ptr<Texture2D> chevron() {
    static auto t = paint("chevron", 64, 64, [](float u, float v) {
        const float line = 0.35f + std::fabs(u - 0.5f);  // a V opening downwards
        return edge(std::fabs(v - line) - 0.1f, 0.04f) * edge(std::fabs(u - 0.5f) - 0.45f, 0.04f);
    });
    return t;
}

std::shared_ptr<Texture2D> dash() {
    static auto t = paint(
        "dash", 64, 16,
        [](float u, float v) {
            // Opaque from u = 0.1 to 0.5 and clear after it, so the seam between two repeats falls
            // in the gap.
            return edge(std::fabs(u - 0.3f) - 0.2f, 0.05f) * edge(std::fabs(v - 0.5f) * 2 - 0.6f, 0.2f);
        },
        engine::TextureWrapMode::Repeat);
    return t;
}

std::shared_ptr<Texture2D> fanFade() {
    // Alpha depends on v alone, so a few columns are enough.
    static auto t = paint("fanFade", 8, 64, [](float, float v) { return 0.6f * (1 - v); });
    return t;
}

std::shared_ptr<Texture2D> ballPanels() {
    static std::shared_ptr<Texture2D> t = [] {
        auto tex = std::make_shared<Texture2D>(256, 128, engine::TextureFormat::RGBA32);
        tex->name = "ballPanels";
        // Twelve dark patches at the corners of an icosahedron, seen on the sphere.
        const float g = (1 + std::sqrt(5.0f)) / 2;
        const Vector3 centres[] = {{0, 1, g},  {0, -1, g},  {0, 1, -g}, {0, -1, -g}, {1, g, 0},  {-1, g, 0},
                                   {1, -g, 0}, {-1, -g, 0}, {g, 0, 1},  {-g, 0, 1},  {g, 0, -1}, {-g, 0, -1}};
        for (int y = 0; y < tex->height(); ++y) {
            for (int x = 0; x < tex->width(); ++x) {
                // Columns are longitude over a full turn and rows latitude from -90 to 90 degrees,
                // which makes p the point of the unit sphere that this pixel covers.
                const float lon = (static_cast<float>(x) + 0.5f) / 256.0f * 2 * engine::Mathf::PI;
                const float lat = ((static_cast<float>(y) + 0.5f) / 128.0f - 0.5f) * engine::Mathf::PI;
                const Vector3 p{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
                float nearest = 180;
                for (const Vector3& c : centres)
                    nearest = std::min(nearest, Vector3::Angle(p, c));
                // A pixel is dark within 22 degrees of a centre. Neighbouring centres are about 63
                // degrees apart, so the patches stay separate. The centres need no normalizing, as
                // an angle does not depend on length.
                const std::uint8_t shade = nearest < 22 ? 30 : 245;
                tex->setPixel32(x, y, Color32{shade, shade, shade, 255});
            }
        }
        tex->apply();
        return tex;
    }();
    return t;
}

// The static keeps the disc too if the picture fails to load, so the load is not tried again.
std::shared_ptr<Texture2D> finger() {
    static auto t = [] {
        std::shared_ptr<Texture2D> hand = Texture2D::load(FINGER_PICTURE);
        return hand ? hand : disc();  // the load logs what is missing
    }();
    return t;
}

std::shared_ptr<engine::Sprite> sprite(const std::shared_ptr<Texture2D>& texture, float width,
                                       engine::Vector2 pivot) {
    // The last argument is pixels per metre: the 256 pixel bar at 2.5 m gives 102.4, which makes
    // its 32 rows 0.31 m high. The texture must not be null, nor the width 0.
    return engine::Sprite::create(texture, engine::Rect::zero, pivot,
                                  static_cast<float>(texture->width()) / width);
}

std::shared_ptr<engine::Material> blended(const std::shared_ptr<Texture2D>& texture, engine::Color color) {
    auto m = engine::Material::create(engine::ShaderKind::Unlit, color, texture->name);
    m->setMainTexture(texture);
    m->transparent = true;
    return m;
}

engine::Quaternion flat() {
    // The picture's z points down and its y along the parent's forward, which leaves its x on the
    // parent's right.
    return engine::Quaternion::LookRotation(Vector3::down, Vector3::forward);
}

engine::Quaternion flatAlongX() {
    // With left as the up direction, x comes out along the parent's forward, so a bar drawn from
    // left to right runs away from the ball.
    return engine::Quaternion::LookRotation(Vector3::down, Vector3::left);
}

engine::GameObject* spriteObject(engine::World& world, const char* name, engine::Transform* parent,
                                 std::shared_ptr<engine::Sprite> s, engine::Color color, bool faceCamera) {
    engine::GameObject* go = world.createObject(name);
    if (parent) go->transform()->setParent(parent, false);
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->sprite = std::move(s);
    // The tint is set on the renderer, not on the material.
    r->color = color;
    r->faceCamera = faceCamera;
    auto m = engine::Material::defaultUnlitTransparent();
    r->setSharedMaterial(m);
    // Replaces the local rotation, so a caller that wants another one must set it after this call.
    if (!faceCamera) go->transform()->setLocalRotation(flat());
    return go;
}

}  // namespace shotart
