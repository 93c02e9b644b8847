#pragma once
#include <optional>

#include "core/Randomor.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

// A body's skin colour, hair style, hair colour and beard: the replay's, the career's for the striker in
// the league and event kicks, or drawn from the body's seeded source (beards only from the career).
class SetSkin : public engine::Component {
public:
    static constexpr int HAIR_STYLES = 11;
    static constexpr int BEARD_STYLES = 14;
    static constexpr int DEFAULT_HAIR_STYLE = 1;
    static constexpr const char* BEARD_MATERIAL = "mats/PlayerBeardMat";

    engine::Ref<engine::MeshRenderer> head;
    int currentSkin = 0;
    int currentHairStyle = 0;
    int currentBeardStyle = 0;
    int currentHairColor = 0;
    // The menu model's parts (in a kick they are merged into one body).
    engine::Ref<engine::SkinnedMeshRenderer> bodyRender;
    engine::Ref<engine::SkinnedMeshRenderer> armRender1;
    engine::Ref<engine::SkinnedMeshRenderer> armRender2;
    engine::Ref<engine::SkinnedMeshRenderer> legRender1;
    engine::Ref<engine::SkinnedMeshRenderer> legRender2;
    engine::Ref<engine::SkinnedMeshRenderer> handRender1;
    engine::Ref<engine::SkinnedMeshRenderer> handRender2;

    void setSkin();
    void setHairStyle();
    void setHairColor();
    void setBeardStyle();

    // Looks from outside are made safe: an index past its palette or styles is worn as the nearest one,
    // a style without its texture as the default style (hair) or none (beard).
    void wearSkin(int skin);
    void wearSkinForGame(int skin);
    void wearHairStyle(int style);
    void wearHairColor(int color);
    void wearBeardStyle(int style);

private:
    Randomor& randomer();
    engine::Color skinColor(int skin) const;
    engine::Material* headMaterial();
    std::optional<Randomor> _randomer;
};
