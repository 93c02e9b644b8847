/*
 * Keeps one ambient colour in a function-local static, built on first use, which the getter,
 * setter and reset share.
 */
#include "engine/graphics/RenderSettings.h"

namespace engine {
namespace {

Color& ambient() {
    static Color c = RenderSettings::kDefaultAmbient;
    return c;
}

}  // namespace

Color RenderSettings::ambientLight() {
    return ambient();
}
void RenderSettings::setAmbientLight(Color color) {
    ambient() = color;
}
void RenderSettings::reset() {
    ambient() = kDefaultAmbient;
}

}  // namespace engine
