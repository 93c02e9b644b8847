#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Randomor.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

// A body's kit and shoes. In a kick the kit is the replay's, the match's or the mode's for the body's
// side, and the shoes the career's for the striker or a seeded draw; a menu model wears what it is given.
class SetClothes : public engine::Component {
public:
    static std::string kitMaterialPath(int kit, const char* part) {
        return "kits/Mats/" + std::to_string(kit) + "/" + part;
    }

    std::shared_ptr<engine::Material> shoesMat;
    std::string kitPath;
    std::string shoesPath;
    engine::Ref<engine::Drawable> shoseRender1;
    engine::Ref<engine::Drawable> shoseRender2;
    engine::Ref<engine::SkinnedMeshRenderer> bodyRender;
    engine::Ref<engine::SkinnedMeshRenderer> armRender1;
    engine::Ref<engine::SkinnedMeshRenderer> armRender2;
    engine::Ref<engine::SkinnedMeshRenderer> legRender1;
    engine::Ref<engine::SkinnedMeshRenderer> legRender2;
    int currentKit = 0;    // the kit to wear in a replay; the kit worn once dressed
    int currentShoes = 0;  // the shoes worn

    void setClothes();
    void setShoes();
    // A kit without materials (from a save or a recording) is worn as its side's default kit.
    void wearClothes(int kit);
    // A shoe colour past the palette is worn as the nearest one.
    void wearShoes(int shoes);

private:
    Randomor& randomer();
    std::optional<Randomor> _randomer;
};
