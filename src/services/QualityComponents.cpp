#include "services/QualityComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/GraphicQuality.h"
#include "services/QualityTargets.h"

namespace {

void fakeShadow(engine::Component& owner, const std::string& shadowTemplate, engine::Transform* target) {
    if (GraphicQuality::haveDynamicShadow() || shadowTemplate.empty() || !target) return;
    engine::GameObject* shadow = owner.world().instantiate(shadowTemplate);
    if (!shadow) return;
    auto* follow = shadow->getComponent<ShadowFollow>();
    if (!follow) follow = shadow->addComponent<ShadowFollow>();
    follow->target = target;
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
    auto* shadows = getComponent<LightShadows>();
    if (!shadows) return;
    const int grade = GraphicQuality::grade();
    if (GraphicQuality::haveDynamicSoftShadow(grade))
        shadows->mode = LightShadows::Mode::Soft;
    else if (GraphicQuality::haveDynamicShadow(grade))
        shadows->mode = LightShadows::Mode::Hard;
    else
        shadows->mode = LightShadows::Mode::None;
}

void QualityForFakeBallShadow::start() {
    fakeShadow(*this, shadowTemplate, transform());
}

void QualityForFakePlayerShadow::start() {
    engine::Transform* follow = root.get();
    fakeShadow(*this, shadowTemplate, follow ? follow : transform());
}

void ShadowFollow::lateUpdate() {
    engine::Transform* followed = target.get();
    if (!followed) {
        world().destroy(gameObject());
        return;
    }
    engine::Vector3 p = followed->position();
    p.y = height;
    transform()->setPosition(p);
}
