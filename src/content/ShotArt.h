#pragma once
#include <memory>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Quaternion.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

// The shot aids' pictures, drawn by code once and shared: white shapes that the renderers tint.
namespace shotart {

std::shared_ptr<engine::Texture2D> ring();
std::shared_ptr<engine::Texture2D> disc();
std::shared_ptr<engine::Texture2D> bar();         // fades in from its left end
std::shared_ptr<engine::Texture2D> arrowHead();   // points up
std::shared_ptr<engine::Texture2D> chevron();     // points up
std::shared_ptr<engine::Texture2D> dash();        // one dash a repeat
std::shared_ptr<engine::Texture2D> fanFade();     // opaque inside, clear at the rim (v)
std::shared_ptr<engine::Texture2D> ballPanels();  // a football's patches, wrapped round a sphere
// The tutorial's hand pointing down, drawn by tools/lookgen; FINGER_TIP is where its fingertip lies, as
// a pivot (so the hand stands over the point it presses).
inline constexpr const char* FINGER_PICTURE = "icons/tuto/finger";
inline constexpr engine::Vector2 FINGER_TIP{42.0f / 128.0f, 4.0f / 176.0f};
std::shared_ptr<engine::Texture2D> finger();

// A sprite `width` metres across.
std::shared_ptr<engine::Sprite> sprite(const std::shared_ptr<engine::Texture2D>& texture, float width,
                                       engine::Vector2 pivot = {0.5f, 0.5f});
// A blended, unlit material over the texture.
std::shared_ptr<engine::Material> blended(const std::shared_ptr<engine::Texture2D>& texture,
                                          engine::Color color = engine::Color::white);

// Lying on the ground face up: its up is the parent's forward.
engine::Quaternion flat();
// Lying on the ground face up with its x along the parent's forward.
engine::Quaternion flatAlongX();

// A child drawing a sprite, flat on the ground or facing the camera.
engine::GameObject* spriteObject(engine::World& world, const char* name, engine::Transform* parent,
                                 std::shared_ptr<engine::Sprite> sprite, engine::Color color,
                                 bool faceCamera);

}  // namespace shotart
