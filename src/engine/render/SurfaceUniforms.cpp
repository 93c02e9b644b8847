/*
 * Translates a material's shader kind into the mode and lighting switches of the shared shader
 * program, then sends the extra values that kind needs. Each such value is looked up in the
 * property block first and in the material second. Uniforms of other kinds keep their old values,
 * which does no harm because the shader reads them only in their own mode. The program must be in
 * use already.
 */
#include "engine/render/SurfaceUniforms.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialProperties.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

float floatOf(const Material& m, const MaterialPropertyBlock& b, const char* name) {
    return b.getFloat(name).value_or(m.getFloat(name));
}

int intOf(const Material& m, const MaterialPropertyBlock& b, const char* name) {
    return b.getInt(name).value_or(m.getInt(name));
}

// The numbers must match the u_mode branches of the fragment shader. Lit and Unlit share 0 because
// only u_lit separates them.
int modeOf(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Lit:
        case ShaderKind::Unlit:
            return 0;
        case ShaderKind::Character:
            return 1;
        case ShaderKind::Decal:
            return 2;
        case ShaderKind::Flipbook:
            return 3;
        case ShaderKind::ScanLines:
            return 4;
    }
    return 0;
}

}  // namespace

void applySurface(ShaderProgram& program, const Material& m, const MaterialPropertyBlock& b) {
    const ShaderKind kind = m.shader;
    program.set("u_mode", modeOf(kind));
    program.set("u_lit", kind == ShaderKind::Unlit || kind == ShaderKind::ScanLines ? 0 : 1);
    if (kind == ShaderKind::Character)
        program.set("u_skinColor",
                    b.getColor(Material::kSkinColor).value_or(m.getColor(Material::kSkinColor)));
    if (kind == ShaderKind::Flipbook) {
        // The order is start frame, time offset, frame count, frames a second. With 2, 0, 8 and 10
        // at 0.75 seconds, the shader computes 2 + floor(7.5) = 9 and wraps it to frame 1.
        program.set("u_flipbook",
                    Vector4{static_cast<float>(intOf(m, b, Material::kStartFrame)),
                            floatOf(m, b, Material::kTimeOffset), floatOf(m, b, Material::kFrame),
                            floatOf(m, b, Material::kFrameRate)});
    }
    if (kind == ShaderKind::ScanLines) program.set("u_alpha", floatOf(m, b, Material::kAlpha));
}

}  // namespace engine
