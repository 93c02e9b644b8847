#include "replay/RevivePostEffect.h"

// Made here with its values until materials come as assets.
const std::shared_ptr<engine::Material>& RevivePostEffect::ScreenMat() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, MATERIAL);
        m->setFloat(MAGNITUDE, 0);
        m->setFloat(SATURATION, 1);
        m->setFloat(COLOR_MULTIPER, 0);
        return m;
    }();
    return material;
}
