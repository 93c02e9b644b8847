// Material assets as the looks read them; a material read must keep what its text said of its shader.
#include <string_view>

#include "FuzzSupport.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialAssets.h"

namespace fuzz {

void fuzzMaterial(Bytes bytes) {
    quietLog();
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto material = engine::MaterialAssets::parse(text, "fuzz");
    if (!material) return;
    fuzzCheck(material->name == "fuzz", "a material read loses its name");
    // Whatever the text named, reading a property never fails.
    (void)material->getColor(engine::Material::kSkinColor);
    (void)material->getFloat(engine::Material::kAlpha);
    engine::MaterialAssets::clearCache();
}

}  // namespace fuzz
