#pragma once

namespace engine {

class Material;
class MaterialPropertyBlock;
class ShaderProgram;

// Sets the program's surface mode and the values its shader kind reads, the renderer's property block
// overriding the material's: "_SkinColor" for characters, the flipbook's frames, a screen effect's alpha.
void applySurface(ShaderProgram& program, const Material& material, const MaterialPropertyBlock& block);

}  // namespace engine
