#include "core/ScreenScanLine.h"

// Material assets come with the stadium dressing; until then the material is made here with its value.
const std::shared_ptr<engine::Material>& ScreenScanLine::ScreenMat() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, MATERIAL);
        m->transparent = true;
        m->setFloat(ALPHA, 0);
        return m;
    }();
    return material;
}
