#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/MaterialProperties.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ShaderKind {
    Lit,    // ambient plus the directional lights
    Unlit,  // colour and texture only
    // Lit; the texture's colour is tinted by "_Color" where the texture's alpha times the vertex colour's
    // alpha is 1 and by "_SkinColor" where it is 0: one material draws cloth, hair and skin.
    Character,
    // Lit and blended: the texture at the mesh's second coordinates, in "_Color" with the texture's alpha,
    // and nothing where those coordinates leave 0..1 (a shirt's number).
    Decal,
    // Lit: one frame of a strip of "_Frame" frames side by side in the texture, at "_FrameRate" frames a
    // second from frame "_StartFrame", "_timeOffset" seconds ahead (a crowd).
    Flipbook,
    // Drawn over a camera's whole picture: dark scan lines, rolling down, as opaque as "_Alpha".
    ScanLines,
};

// How a surface is drawn: a shader kind and named values. The built-in shaders read
// "_Color" (the colour) and "_MainTex" (the main texture, with its offset and scale);
// other names are kept for effects and game code. Shared by every renderer that holds
// it, unless a renderer asks for its own copy.
class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kSkinColor = "_SkinColor";
    static constexpr const char* kAlpha = "_Alpha";
    static constexpr const char* kFrame = "_Frame";
    static constexpr const char* kFrameRate = "_FrameRate";
    static constexpr const char* kStartFrame = "_StartFrame";
    static constexpr const char* kTimeOffset = "_timeOffset";

    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string materialName = "Material");
    static std::shared_ptr<Material> create(ShaderKind shader, Color color,
                                            std::string materialName = "Material");
    // White and lit: what a mesh renderer without a material uses.
    static std::shared_ptr<Material> defaultLit();
    // White, unlit and blended: what lines, trails and sprites without one use.
    static std::shared_ptr<Material> defaultUnlitTransparent();

    std::string name;
    ShaderKind shader;
    // Blended over what is behind it and drawn after every opaque surface.
    bool transparent = false;
    Vector2 mainTextureOffset{0.0f, 0.0f};
    Vector2 mainTextureScale{1.0f, 1.0f};

    Color color() const { return getColor(kColor); }
    void setColor(Color c) { setColor(kColor, c); }
    std::shared_ptr<Texture2D> mainTexture() const { return getTexture(kMainTex); }
    void setMainTexture(std::shared_ptr<Texture2D> t) { setTexture(kMainTex, std::move(t)); }

    bool hasProperty(std::string_view name) const;
    // Missing values read as 0, 0, white and null.
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;
    Color getColor(std::string_view name) const;
    std::shared_ptr<Texture2D> getTexture(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value);
    void setColor(std::string_view name, Color value);
    void setTexture(std::string_view name, std::shared_ptr<Texture2D> value);

    const MaterialProperties& properties() const { return props_; }

private:
    MaterialProperties props_;
};

}  // namespace engine
