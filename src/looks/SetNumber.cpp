/*
 * Chooses a body's shirt number and shows it. In a kick the number is a second material laid over
 * the combined body renderer, while a menu model has a number material of its own that wearNumber
 * changes. A currentNumber of 0 marks a number still to be chosen, which both start and
 * setNumberForKick try to settle.
 */
#include "looks/SetNumber.h"

#include <chrono>

#include "career/KitAndSkinHelper.h"
#include "core/APlayer.h"
#include "core/KickSession.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MaterialAssets.h"
#include "looks/LookSource.h"
#include "services/GraphicQuality.h"

std::shared_ptr<engine::Texture2D> SetNumber::numberTexture(int number, bool isFriend) {
    const std::string path = "number/" + std::to_string(number);
    // Zero and negative numbers go to the default without a lookup.
    auto texture =
        number > 0 && engine::Assets::exists(path) ? engine::MaterialAssets::texture(path) : nullptr;
    if (!texture) texture = engine::MaterialAssets::texture(isFriend ? "number/9" : "number/10");
    return texture;
}

void SetNumber::start() {
    if (currentNumber == 0) chooseNumber();
}

void SetNumber::chooseNumber() {
    const auto* player = getComponent<APlayer>();
    // Leaves currentNumber at 0, so a later setNumberForKick tries again once the body has its
    // APlayer.
    if (!player) return;
    if (KickSession::isReplay) return;  // the recording wrote it
    if (LookSource::isCareerKicker(*gameObject()))
        currentNumber = LookSource::career()->myNumber;
    else
        currentNumber = KitAndSkinHelper::getNumber(player->isMyPlayer, player->isFriend());
}

void SetNumber::setNumberForKick(engine::Drawable* combined) {
    // Comes before the mode test, so the number is chosen even in modes that do not draw it.
    if (currentNumber == 0) chooseNumber();
    const KickGameMode mode = KickSession::mode;
    if (isPractice(mode) || isMiniGame(mode)) return;
    const bool isFriend = LookSource::isFriend(*gameObject());
    // Opponents go without a number when the graphics quality rules it out; team-mates do not
    // depend on that setting.
    if (!combined || !matNumberForKick || (!isFriend && !GraphicQuality::haveOpponentKitNumber())) return;
    // A copy for each body, as writing to the template would give every body the last number and
    // colour set.
    auto number = std::make_shared<engine::Material>(*matNumberForKick);
    number->setMainTexture(numberTexture(currentNumber, isFriend));
    number->setColor(KitAndSkinHelper::getNumberColor(isFriend));
    // Replaces the whole list with two entries, so calling this again does not pile up number
    // materials.
    combined->setSharedMaterials({combined->sharedMaterial(), number});
}

void SetNumber::wearNumber(int number) {
    if (!matNumber) return;
    // The menu figure counts as a friend here, so a number without a texture shows as 9.
    matNumber->setMainTexture(numberTexture(number, true));
    matNumber->setColor(engine::Color::black);
}

void SetNumber::combineNumber(engine::Texture2D& kit) {
    const auto began = std::chrono::steady_clock::now();
    const bool isFriend = LookSource::isFriend(*gameObject());
    auto number = numberTexture(currentNumber, isFriend);
    if (!number) return;
    const engine::Color32 colour = KitAndSkinHelper::getNumberColor(isFriend);
    const int size = std::min({NUMBER_TEXTURE_SIZE, number->width(), number->height()});
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // The number texture serves as a mask: its clear pixels leave the shirt as it is, and
            // the others take the side's colour whatever their own.
            if (number->getPixel32(i, j).a == 0) continue;
            // In a kit 2048 high, j from 0 to 127 runs y from 1178 down to 1051, and i runs x from
            // 545 to 672.
            const int x = i + COMBINE_LEFT, y = kit.height() - COMBINE_TOP - j;
            if (x < 0 || y < 0 || x >= kit.width() || y >= kit.height()) continue;
            kit.setPixel32(x, y, colour);
        }
    }
    // Once after the loop, not for each pixel.
    kit.apply();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    engine::Log::debug("set number cost time: " + std::to_string(ms.count()) + "ms");
}
