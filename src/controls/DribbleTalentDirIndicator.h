#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

class DribbleTalent;

// One arrow of the dribble talent's offer, lying at the striker's feet along its direction. A quick tap
// on it (the pointer goes down on its collider and up within 10 pixels and 0.35 s) chooses it, once.
class DribbleTalentDirIndicator : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/DribbleTalentDirIndicator";
    static constexpr float TAP_MOVE = 10;     // pixels
    static constexpr float TAP_TIME = 0.35f;  // s
    static constexpr float TAP_RAY = 500;     // m
    static constexpr float EFFECT_TIME = 0.5f;
    static constexpr float EFFECT_SCALE = 5.99f;

    engine::Ref<DribbleTalent> target;
    engine::Vector3 dir{0.0f, 0.0f, 1.0f};
    // The camera taps go through; the enabled gameplay camera's when not set.
    engine::Ref<engine::Camera> cam;

    // The arrow from its template, turned along dir and placed at pos.
    static DribbleTalentDirIndicator* create(engine::Vector3 pos, engine::Vector3 dir, DribbleTalent* owner);

    void onClick();
    bool clicked() const { return _clicked; }

    void awake() override;
    void update() override;

private:
    engine::Camera* tapCamera() const;
    bool pressedOnMe(engine::Vector3 pointer) const;
    void playClickEffect();

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Vector3 _downPos{0.0f, 0.0f, 0.0f};
    bool _isDown = false;
    float _downTime = 0;
    bool _clicked = false;
};
