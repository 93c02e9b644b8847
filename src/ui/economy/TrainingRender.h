#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One training level (its data the level, 1 to 100): its number, its stars, and a tap that starts it.
class TrainingRender : public ARender {
public:
    static constexpr float START_DELAY = 0.85f;  // to the loading screen
    static constexpr float LOAD_DELAY = 0.5f;    // from it to the start command

    engine::Ref<engine::Text> txt;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Text> kickTypeTxt;
    engine::Color goodColor{0.18f, 0.55f, 0.34f, 1};
    engine::Color badColor{0.3f, 0.3f, 0.3f, 1};
    engine::Color doneColor{0.85f, 0.65f, 0.13f, 1};

    int level() const;
    void refreshView() override;
    void onClickRender() override;

private:
    engine::Routine starLater(int index);
    // Spends the energy point once the start command took the level; unblocks the list when it did not.
    engine::Routine startLevel(int level);
    void block(bool on);
};
