#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The graphics grade applied to what a scene or template carries, when those start or are enabled.

// Switches its object's post-processing volume off unless the grade has post-processing.
class QualityForPostProcess : public engine::Component {
public:
    void start() override;
};

// Its camera's post-process layer follows the camera: on when enabled (and the grade has fast
// anti-aliasing), off when disabled.
class QualityForFastAA : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

// Its camera's post-process layer is on exactly when the grade is not low; applied when it starts and
// again in the frame after a change of grade (the settings screen sets needRefresh).
class QualityForFastAA2 : public engine::Component {
public:
    static inline bool needRefresh = false;

    void start() override;
    void update() override;

private:
    void apply();
};

// Its light's real-time shadows: soft, hard or none by the grade.
class QualityForLights : public engine::Component {
public:
    void start() override;
};

// Without real-time shadows, a flat shadow from `shadowTemplate` follows the object.
class QualityForFakeBallShadow : public engine::Component {
public:
    std::string shadowTemplate;

    void start() override;
};

// Without real-time shadows, a flat shadow from `shadowTemplate`, under the object, follows `root` (a
// player body's skeleton root; the object itself when not set), the object giving the player's height.
class QualityForFakePlayerShadow : public engine::Component {
public:
    std::string shadowTemplate;
    engine::Ref<engine::Transform> root;

    void start() override;
};

// What a shadow template carries to be told what to follow: the point it lies under and the body whose
// height shrinks it.
class FakeShadow : public engine::Component {
public:
    virtual void follow(engine::Transform* target, engine::Transform* body) = 0;
};

// Keeps its object on the ground under the target, which it follows; gone with the target.
class ShadowFollow : public FakeShadow {
public:
    engine::Ref<engine::Transform> target;
    float height = 0.01f;

    void follow(engine::Transform* t, engine::Transform*) override { target = t; }
    void lateUpdate() override;
};

// Markers of the assets, with no behaviour.
class QualityForCam : public engine::Component {};
class VibrateCollider : public engine::Component {};
