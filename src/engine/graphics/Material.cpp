/*
 * Stores a material's named values in separate maps for floats, ints, colours and textures, and
 * supplies two shared default materials. Since the maps are independent, one name can hold a value
 * of each kind, and a getter looks only in its own.
 */
#include "engine/graphics/Material.h"

namespace engine {

Material::Material(ShaderKind shaderKind, std::string materialName)
    : name(std::move(materialName)), shader(shaderKind) {
    // Makes hasProperty(kColor) true for a fresh material.
    props_.colors[kColor] = Color::white;
}

std::shared_ptr<Material> Material::create(ShaderKind shaderKind, Color c, std::string materialName) {
    auto m = std::make_shared<Material>(shaderKind, std::move(materialName));
    m->setColor(c);
    return m;
}

std::shared_ptr<Material> Material::defaultLit() {
    // Callers all get this same instance, so a change made through it shows wherever the default
    // is used.
    static const std::shared_ptr<Material> m = create(ShaderKind::Lit, Color::white, "Default-Lit");
    return m;
}

std::shared_ptr<Material> Material::defaultUnlitTransparent() {
    static const std::shared_ptr<Material> m = [] {
        auto made = create(ShaderKind::Unlit, Color::white, "Default-Unlit-Transparent");
        made->transparent = true;
        return made;
    }();
    return m;
}

// Tells whether a name was set, not whether its value is useful: a texture set to null still
// counts.
bool Material::hasProperty(std::string_view n) const {
    return props_.floats.contains(n) || props_.ints.contains(n) || props_.colors.contains(n) ||
           props_.textures.contains(n);
}

float Material::getFloat(std::string_view n) const {
    return findProperty(props_.floats, n).value_or(0.0f);
}
int Material::getInt(std::string_view n) const {
    return findProperty(props_.ints, n).value_or(0);
}
Color Material::getColor(std::string_view n) const {
    return findProperty(props_.colors, n).value_or(Color::white);
}
std::shared_ptr<Texture2D> Material::getTexture(std::string_view n) const {
    return findProperty(props_.textures, n).value_or(nullptr);
}
void Material::setFloat(std::string_view n, float value) {
    // The view is copied into an owned key, so the caller's text need not outlive the call.
    props_.floats[std::string(n)] = value;
}
void Material::setInt(std::string_view n, int value) {
    props_.ints[std::string(n)] = value;
}
void Material::setColor(std::string_view n, Color value) {
    props_.colors[std::string(n)] = value;
}
void Material::setTexture(std::string_view n, std::shared_ptr<Texture2D> value) {
    props_.textures[std::string(n)] = std::move(value);
}

}  // namespace engine
