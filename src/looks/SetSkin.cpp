/*
 * Gives a body its skin, hair and beard. Each set method picks an index, stores it in its current
 * field and passes it to a wear method, which turns it into a colour or texture on the materials.
 * In a replay the current fields are the input, so they must be filled in first. The head is a
 * separate renderer throughout, while the rest of the body is several parts in the menus and one
 * merged mesh in a kick.
 */
#include "looks/SetSkin.h"

#include "core/APlayer.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MaterialAssets.h"
#include "looks/LookSource.h"
#include "looks/PlayerColors.h"

namespace {

void setSkinColor(engine::Drawable* r, engine::Color c) {
    if (!r) return;
    if (engine::Material* m = r->material().get()) m->setColor(engine::Material::kSkinColor, c);
}

}  // namespace

// One source serves skin, hair colour and hair style, so the order in which those set methods
// first run decides which draw each one gets. Bodies found in neither list share the seed -1 and
// draw alike.
Randomor& SetSkin::randomer() {
    if (!_randomer) _randomer.emplace(LookSource::seedOf(*gameObject()));
    return *_randomer;
}

engine::Color SetSkin::skinColor(int skin) const {
    const auto* colors = getComponent<PlayerColors>();
    // White stands in when the body has no palette, so callers always get a usable colour.
    if (!colors || colors->skinColors.empty()) return engine::Color::white;
    return colors->skinColors[static_cast<std::size_t>(
        LookSource::clampIndex(skin, static_cast<int>(colors->skinColors.size())))];
}

// Null when there is no head or it has no material; each caller checks for that.
engine::Material* SetSkin::headMaterial() {
    return head ? head->material().get() : nullptr;
}

void SetSkin::setSkin() {
    int skin = 0;
    const auto* colors = getComponent<PlayerColors>();
    // The palette size is needed only outside the club matches, where the whole palette is drawn
    // from and the team plays no part.
    const int palette = colors ? static_cast<int>(colors->skinColors.size()) : 0;
    if (KickSession::isReplay)
        skin = currentSkin;
    else if (LookSource::isCareerKicker(*gameObject()))
        skin = LookSource::career()->mySkinColor;
    else if (isClubMatch(KickSession::mode))
        skin = LookSource::darkSkinnedTeam(LookSource::isFriend(*gameObject())) ? randomer().Range(4, 6)
                                                                                : randomer().Range(0, 4);
    else
        skin = randomer().Range(0, palette);
    // The index is kept as chosen; limiting it to the palette happens later, in skinColor.
    currentSkin = skin;
    wearSkinForGame(skin);
}

void SetSkin::setHairColor() {
    int color = 0;
    if (KickSession::isReplay)
        color = currentHairColor;
    else if (LookSource::isCareerKicker(*gameObject()))
        color = LookSource::career()->myHairColor;
    else
        color = randomer().Range(0, 3);
    currentHairColor = color;
    wearHairColor(color);
}

void SetSkin::setHairStyle() {
    int style = 0;
    if (KickSession::isReplay)
        style = currentHairStyle;
    else if (LookSource::isCareerKicker(*gameObject()))
        style = LookSource::career()->myHairStyle;
    else
        style = randomer().Range(0, HAIR_STYLES);
    currentHairStyle = style;
    wearHairStyle(style);
}

// There is no draw here: a body that is neither replayed nor the career striker gets 0, which
// means no beard. Leaving out the draw also leaves the shared source untouched.
void SetSkin::setBeardStyle() {
    int style = 0;
    if (KickSession::isReplay)
        style = currentBeardStyle;
    else if (LookSource::isCareerKicker(*gameObject()))
        style = LookSource::career()->myBeardStyle;
    currentBeardStyle = style;
    wearBeardStyle(style);
}

// For the menu model, whose parts are separate renderers; any that are not set are skipped by
// setSkinColor.
void SetSkin::wearSkin(int skin) {
    const engine::Color c = skinColor(skin);
    for (auto* r : {bodyRender.get(), armRender1.get(), armRender2.get(), legRender1.get(), legRender2.get(),
                    handRender1.get(), handRender2.get()})
        setSkinColor(r, c);
    if (engine::Material* m = headMaterial()) m->setColor(engine::Material::kSkinColor, c);
}

void SetSkin::wearSkinForGame(int skin) {
    const engine::Color c = skinColor(skin);
    // The body's merged renderer on its model (the first skinned one of a body without a player).
    engine::SkinnedMeshRenderer* body = nullptr;
    const auto* player = getComponent<APlayer>();
    if (player && player->playerTrans)
        body = player->playerTrans->gameObject()->getComponent<engine::SkinnedMeshRenderer>();
    // Also catches a body whose player has a model without a skinned renderer on it.
    if (!body) body = gameObject()->getComponentInChildren<engine::SkinnedMeshRenderer>();
    setSkinColor(body, c);
    if (engine::Material* m = headMaterial()) m->setColor(engine::Material::kSkinColor, c);
}

void SetSkin::wearHairStyle(int style) {
    engine::Material* m = headMaterial();
    if (!m) return;
    // The index is limited first, so 20 becomes 10; the default style is only for an index in
    // range whose texture is missing.
    style = LookSource::clampIndex(style, HAIR_STYLES);
    auto texture = engine::MaterialAssets::texture("head/" + std::to_string(style));
    if (!texture) texture = engine::MaterialAssets::texture("head/" + std::to_string(DEFAULT_HAIR_STYLE));
    if (texture) m->setMainTexture(texture);
}

void SetSkin::wearHairColor(int color) {
    const auto* colors = getComponent<PlayerColors>();
    engine::Material* m = headMaterial();
    if (!m || !colors || colors->hairColors.empty()) return;
    // Set without the kSkinColor key that the skin methods use, because hair and skin are tinted
    // on the same head material.
    m->setColor(colors->hairColors[static_cast<std::size_t>(
        LookSource::clampIndex(color, static_cast<int>(colors->hairColors.size())))]);
}

// The beard is a second material on the head. Going from style 3 to 5 to 0 adds the material, then
// only changes its texture, then takes it away again.
void SetSkin::wearBeardStyle(int style) {
    if (!head) return;
    std::shared_ptr<engine::Texture2D> texture;
    // Unlike hair, an index out of range is not moved to the nearest style: 14 leaves the texture
    // null and so means no beard.
    if (style > 0 && style < BEARD_STYLES)
        texture = engine::MaterialAssets::texture("beard/" + std::to_string(style));
    std::vector<std::shared_ptr<engine::Material>> materials = head->sharedMaterials();
    if (!texture) {
        // Keeps the first material, which carries the hair and skin colours.
        if (materials.size() > 1) head->setSharedMaterials({materials.front()});
        return;
    }
    // Only a head without a beard gets the extra material, so repeated calls never add a third.
    if (materials.size() == 1) {
        auto beard = engine::MaterialAssets::load(BEARD_MATERIAL);
        if (!beard) return;
        materials.push_back(std::make_shared<engine::Material>(*beard));
        head->setSharedMaterials(materials);
    }
    // Own copies, so that the beard texture is this head's alone.
    if (head->materials().size() > 1) head->materials()[1]->setMainTexture(texture);
}
