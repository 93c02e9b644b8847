#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class Text;
}  // namespace engine

// One fixture of the season: competition and round, the two teams and, once played, the result.
class FixtureRender : public ARender {
public:
    engine::Ref<engine::Text> nameTxt, resTxt, vsTxt;
    engine::Color winColor{0.2f, 0.8f, 0.3f, 1};
    engine::Color drawColor{0.9f, 0.8f, 0.2f, 1};
    engine::Color loseColor{0.9f, 0.25f, 0.2f, 1};

    void awake() override;
    void refreshView() override;
    void onSelect() override;
};
