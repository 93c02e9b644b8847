/*
 * Builds materials from XML text and caches them, and the textures they name, by path. load()
 * looks in the material cache, then reads the text and passes it to parse(), which fetches
 * textures through texture() and its own cache. Callers asking for the same path share one object
 * until clearCache(). The caches have no locking, so calls must not overlap across threads.
 */
#include "engine/graphics/MaterialAssets.h"

#include <pugixml.hpp>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

// std::less<> lets find() and contains() take a string_view without building a string.
template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

Cache<Material>& materials() {
    static Cache<Material> cache;
    return cache;
}

Cache<Texture2D>& textures() {
    static Cache<Texture2D> cache;
    return cache;
}

std::optional<ShaderKind> shaderNamed(std::string_view name) {
    static const std::map<std::string, ShaderKind, std::less<>> kinds = {
        {"Lit", ShaderKind::Lit},
        {"Unlit", ShaderKind::Unlit},
        {"Character", ShaderKind::Character},
        {"Decal", ShaderKind::Decal},
        {"Flipbook", ShaderKind::Flipbook},
        {"ScanLines", ShaderKind::ScanLines},
    };
    auto it = kinds.find(name);
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

// Up to four numbers from a space-separated attribute; missing ones keep their fallbacks.
template <std::size_t N>
std::array<float, N> numbers(const pugi::xml_node& node, const char* attribute, std::array<float, N> values) {
    std::istringstream in(node.attribute(attribute).as_string());
    for (float& v : values) {
        // Read into a temporary because a failed extraction writes 0, which would overwrite the
        // fallback. A colour value of "1 0.5" thus becomes 1, 0.5, 1, 1.
        float read = 0;
        if (!(in >> read)) break;
        v = read;
    }
    return values;
}

// Filter and wrap are set on the cached texture itself, so they hold for every material using that
// path; when the attributes are absent the texture keeps what it has. False means the texture
// could not be loaded.
bool setTexture(Material& m, const pugi::xml_node& node, const char* name) {
    std::shared_ptr<Texture2D> t = MaterialAssets::texture(node.attribute("path").as_string());
    if (!t) return false;
    if (std::string_view(node.attribute("filter").as_string()) == "point") t->filterMode = FilterMode::Point;
    if (std::string_view(node.attribute("wrap").as_string()) == "clamp") t->wrapMode = TextureWrapMode::Clamp;
    m.setTexture(name, std::move(t));
    // A material has just one scale and offset, kept for the main texture, so these attributes are
    // not read on others.
    if (std::string_view(name) == Material::kMainTex) {
        auto s = numbers<2>(node, "scale", {1, 1});
        auto o = numbers<2>(node, "offset", {0, 0});
        m.mainTextureScale = {s[0], s[1]};
        m.mainTextureOffset = {o[0], o[1]};
    }
    return true;
}

}  // namespace

std::shared_ptr<Material> MaterialAssets::parse(std::string_view text, std::string_view name) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return nullptr;
    pugi::xml_node root = doc.child("material");
    std::optional<ShaderKind> shader = shaderNamed(root.attribute("shader").as_string("Lit"));
    // A missing shader attribute means Lit, so a document without a material element also gets
    // past shaderNamed() and has to be caught by the root check. An unknown shader name fails.
    if (!root || !shader) return nullptr;
    auto m = std::make_shared<Material>(*shader, std::string(name));
    m->transparent = root.attribute("transparent").as_bool(false);
    for (pugi::xml_node p : root.children()) {
        const char* property = p.attribute("name").as_string();
        if (!*property) continue;
        std::string_view kind = p.name();
        if (kind == "color") {
            auto c = numbers<4>(p, "value", {1, 1, 1, 1});
            m->setColor(property, Color{c[0], c[1], c[2], c[3]});
        } else if (kind == "float") {
            m->setFloat(property, p.attribute("value").as_float());
        } else if (kind == "int") {
            // Elements of an unknown kind are passed over, but a texture that cannot be loaded
            // fails the whole material.
            m->setInt(property, p.attribute("value").as_int());
        } else if (kind == "texture" && !setTexture(*m, p, property)) {
            return nullptr;
        }
    }
    return m;
}

std::shared_ptr<Material> MaterialAssets::load(std::string_view path) {
    auto it = materials().find(path);
    if (it != materials().end()) return it->second;
    std::optional<std::string> text = Assets::loadText(path);
    if (!text) return nullptr;
    // The material is named after the last part of its path: "a/b/c.xml" gives "c.xml".
    std::size_t slash = path.rfind('/');
    std::shared_ptr<Material> m =
        parse(*text, slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (!m) {
        Log::error("not a material: " + std::string(path));
        return nullptr;
    }
    // Only successes are stored, so a path that failed is read again on the next call.
    materials().emplace(std::string(path), m);
    return m;
}

std::shared_ptr<Texture2D> MaterialAssets::texture(std::string_view path) {
    auto it = textures().find(path);
    if (it != textures().end()) return it->second;
    std::shared_ptr<Texture2D> t = Texture2D::load(path);
    if (t) textures().emplace(std::string(path), t);
    return t;
}

// For a path not yet cached this checks the asset alone, so load() can still return null for text
// that does not parse.
bool MaterialAssets::exists(std::string_view path) {
    return materials().contains(path) || Assets::exists(path);
}

// Materials and textures still held elsewhere live on, but the next load of their path makes a new
// object.
void MaterialAssets::clearCache() {
    materials().clear();
    textures().clear();
}

}  // namespace engine
