/*
 * Dresses a body in its kit materials and shoe colour. The set methods choose an index from the
 * kick's state and pass it to the wear methods, which touch the renderers and can also be called
 * directly with a given index. In a replay the choice is read back from currentKit and
 * currentShoes, so these must be filled in before the set methods run.
 */
#include "looks/SetClothes.h"

#include "career/K4RLeagueMatch.h"
#include "career/KitAndSkinHelper.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MaterialAssets.h"
#include "looks/LookSource.h"
#include "looks/PlayerColors.h"

// Made on first use because the seed is the body's place in the session's lists; once made, the
// seed stays even if the lists change.
Randomor& SetClothes::randomer() {
    if (!_randomer) _randomer.emplace(LookSource::seedOf(*gameObject()));
    return *_randomer;
}

void SetClothes::setClothes() {
    const bool isFriend = LookSource::isFriend(*gameObject());
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    const bool matchKits = isCareerMatch(KickSession::mode);
    // The helper's kit stands for modes outside the career and for a career mode without a match;
    // a replay or a match overrides it.
    int kit = KitAndSkinHelper::getKit(isFriend);
    if (KickSession::isReplay)
        kit = currentKit;
    else if (matchKits && match)
        kit = isFriend ? match->myKit : match->enemeyKit;
    wearClothes(kit);
}

void SetClothes::setShoes() {
    int shoes = 0;
    if (KickSession::isReplay)
        shoes = currentShoes;
    else if (LookSource::isCareerKicker(*gameObject()))
        shoes = LookSource::career()->myShoes;
    else
        shoes = randomer().Range(0, 3);
    currentShoes = shoes;
    wearShoes(shoes);
}

void SetClothes::wearClothes(int kit) {
    // Only the body material is looked up, so a kit folder needs its arm and leg materials too.
    // Kit 3 is tested as kits/Mats/3/body.
    if (!engine::MaterialAssets::exists(kitMaterialPath(kit, "body"))) {
        int fallback = LookSource::isFriend(*gameObject()) ? KitAndSkinHelper::myKitDefault
                                                           : KitAndSkinHelper::enemeyKitDefault;
        engine::Log::warning("no kit " + std::to_string(kit) + ", wearing " + std::to_string(fallback));
        kit = fallback;
    }
    // Stored after the fallback, so the field holds the kit really worn and not the one asked for.
    currentKit = kit;
    auto body = engine::MaterialAssets::load(kitMaterialPath(kit, "body"));
    auto arm = engine::MaterialAssets::load(kitMaterialPath(kit, "arm"));
    auto leg = engine::MaterialAssets::load(kitMaterialPath(kit, "leg"));
    if (bodyRender) bodyRender->setSharedMaterial(body);
    for (auto* r : {armRender1.get(), armRender2.get()})
        if (r) r->setSharedMaterial(arm);
    for (auto* r : {legRender1.get(), legRender2.get()})
        if (r) r->setSharedMaterial(leg);
}

void SetClothes::wearShoes(int shoes) {
    const auto* colors = getComponent<PlayerColors>();
    if (!colors || colors->shoesColors.empty()) return;
    // A property block tints these two renderers only and leaves their material, which other
    // bodies may share, unchanged.
    engine::MaterialPropertyBlock block;
    block.setColor(engine::Material::kColor,
                   colors->shoesColors[static_cast<std::size_t>(
                       LookSource::clampIndex(shoes, static_cast<int>(colors->shoesColors.size())))]);
    for (auto* r : {shoseRender1.get(), shoseRender2.get()})
        if (r) r->setPropertyBlock(block);
}
