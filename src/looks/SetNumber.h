#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"

// A body's shirt number: chosen once (the replay's, the career's for the striker, else the kit helper's
// for the side) and drawn over the shirt by a second material in the kicks that show numbers.
class SetNumber : public engine::Component {
public:
    static constexpr int NUMBER_TEXTURE_SIZE = 128;
    // Where combineNumber paints into a kit texture: from this column, this far below its top row.
    static constexpr int COMBINE_LEFT = 545;
    static constexpr int COMBINE_TOP = 870;

    int currentNumber = 0;                               // 0 = not chosen yet
    std::shared_ptr<engine::Material> matNumber;         // the menu model's
    std::shared_ptr<engine::Material> matNumberForKick;  // the template of the in-game one

    void start() override;
    void setNumberForKick(engine::Drawable* combined);
    void wearNumber(int number);
    // Paints the number into a kit texture in the side's number colour instead of a second material;
    // pixels that would fall outside the texture are left out. Nothing calls it during play.
    void combineNumber(engine::Texture2D& kit);

    // The texture of a shirt number; a number without one (from a save or a recording) shows the side's
    // default number, 9 or 10.
    static std::shared_ptr<engine::Texture2D> numberTexture(int number, bool isFriend);

private:
    void chooseNumber();
};
