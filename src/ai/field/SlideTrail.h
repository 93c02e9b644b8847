#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Drawable;
class World;
}  // namespace engine

// A grass mark following one boot of a sliding scorer: flat on the pitch, pointing along the boot's first
// movement and stretched to the distance it has covered. A replay that starts over hides it. The scene
// keeps its trails: built hidden ahead, shown for a slide, and shown again from their start.
class SlideTrail : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/SlideTrail";
    static constexpr float HEIGHT = 0.012f;    // m above the pitch
    static constexpr float SHOW_AFTER = 0.1f;  // s
    static constexpr int KEPT = 2;             // built ahead: one under each boot of the scorer

    float t = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> scaleTrans;  // stretched along the trail (local z)
    engine::Ref<engine::Drawable> render;
    engine::Vector3 initPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _dir{0.0f, 0.0f, 0.0f};
    bool _isFirstEnterRelay = true;

    // While the scene is built: its trails, hidden, so that a slide makes nothing.
    static void prepare(engine::World& world);
    // A hidden trail of the scene (a new one when every kept one is shown) follows the boot from now on.
    static void create(engine::GameObject* boot);

    void start() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

private:
    void begin();
    void follow();

    bool _again = false;  // shown again: starts over in _againFrame
    std::int64_t _againFrame = 0;
};
