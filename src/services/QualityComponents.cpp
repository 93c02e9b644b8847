#include "services/QualityComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Light.h"
#include "services/GraphicQuality.h"
#include "services/QualityTargets.h"

namespace {

// A template that brings its own FakeShadow keeps it; any other gets a ShadowFollow, which uses
// the target and ignores the body.
void fakeShadow(engine::Component& owner, const std::string& shadowTemplate, engine::Transform* target,
                engine::Transform* body, engine::Transform* parent) {
    if (GraphicQuality::haveDynamicShadow() || shadowTemplate.empty() || !target) return;
    engine::GameObject* shadow = owner.world().instantiate(shadowTemplate, parent);
    if (!shadow) return;
    FakeShadow* follower = shadow->getComponent<FakeShadow>();
    if (!follower) follower = shadow->addComponent<ShadowFollow>();
    follower->follow(target, body);
}

}  // namespace

void QualityForPostProcess::start() {
    if (auto* volume = getComponent<PostProcessVolume>(); volume && !GraphicQuality::havePostProcess())
        volume->setEnabled(false);
}

void QualityForFastAA::onEnable() {
    if (auto* layer = getComponent<PostProcessLayer>(); layer && GraphicQuality::haveFastAA())
        layer->setEnabled(true);
}

void QualityForFastAA::onDisable() {
    if (auto* layer = getComponent<PostProcessLayer>()) layer->setEnabled(false);
}

void QualityForFastAA2::start() {
    apply();
}

void QualityForFastAA2::update() {
    if (!needRefresh) return;
    apply();
    needRefresh = false;
}

void QualityForFastAA2::apply() {
    if (auto* layer = getComponent<PostProcessLayer>())
        layer->setEnabled(GraphicQuality::grade() != GraphicQuality::LOW);
}

void QualityForLights::start() {
    auto* light = getComponent<engine::Light>();
    if (!light) return;
    // One read serves both tests. Soft is tested first because the high grade passes both: 3 gives
    // Soft, 2 gives Hard and 1 gives None.
    const int grade = GraphicQuality::grade();
    if (GraphicQuality::haveDynamicSoftShadow(grade))
        light->shadows = engine::LightShadows::Soft;
    else if (GraphicQuality::haveDynamicShadow(grade))
        light->shadows = engine::LightShadows::Hard;
    else
        light->shadows = engine::LightShadows::None;
}

void QualityForFakeBallShadow::start() {
    fakeShadow(*this, shadowTemplate, transform(), transform(), nullptr);
}

void QualityForFakePlayerShadow::start() {
    engine::Transform* follow = root.get();
    fakeShadow(*this, shadowTemplate, follow ? follow : transform(), transform(), transform());
}

void ShadowFollow::lateUpdate() {
    engine::Transform* followed = target.get();
    // The ball's shadow is made without a parent, so it has to remove itself once its target is
    // gone.
    if (!followed) {
        world().destroy(gameObject());
        return;
    }
    engine::Vector3 p = followed->position();
    // Only the height is replaced: a target at (2, 1.5, 7) puts the shadow at (2, 0.01, 7) by
    // default.
    p.y = height;
    transform()->setPosition(p);
}
