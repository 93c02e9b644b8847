#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Drawable;
}

// A grass mark following one boot of a sliding scorer: flat on the pitch, pointing along the boot's first
// movement and stretched to the distance it has covered. A replay that starts over removes it.
class SlideTrail : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/SlideTrail";
    static constexpr float HEIGHT = 0.012f;    // m above the pitch
    static constexpr float SHOW_AFTER = 0.1f;  // s

    float t = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> scaleTrans;  // stretched along the trail (local z)
    engine::Ref<engine::Drawable> render;
    engine::Vector3 initPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _dir{0.0f, 0.0f, 0.0f};
    bool _isFirstEnterRelay = true;

    static void create(engine::GameObject* boot);

    void start() override;
    void update() override;
    void lateUpdate() override;
};
