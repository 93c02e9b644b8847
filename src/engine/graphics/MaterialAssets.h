#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;
class Texture2D;

// Materials and textures by asset path, each read once and then shared: callers that change one take
// their own copy first (a renderer's material(), or a copy of the shared one).
//
// A material asset is a small XML file ("kits/Mats/16/body" finds kits/Mats/16/body.xml):
//   <material shader="Character" transparent="0">
//     <color name="_Color" value="1 1 1 1"/>
//     <texture name="_MainTex" path="kits/Tex/16/body" filter="point" wrap="clamp" scale="1 1" offset="0 0"/>
//     <float name="_Frame" value="32"/>  <int name="_Mode" value="1"/>
//   </material>
// The shader is Lit, Unlit, Character, Decal, Flipbook or ScanLines. Textures are PNG assets.
class MaterialAssets {
public:
    // Null, logged with the path, when the asset is missing or is not a material.
    static std::shared_ptr<Material> load(std::string_view path);
    static std::shared_ptr<Texture2D> texture(std::string_view path);
    // Whether a material asset exists at the path, without loading it.
    static bool exists(std::string_view path);
    // Reads a material from its text; textures are loaded by their paths. Null on bad text.
    static std::shared_ptr<Material> parse(std::string_view text, std::string_view name);
    // Forgets every loaded material and texture (tests, and assets rewritten on disk).
    static void clearCache();
};

}  // namespace engine
