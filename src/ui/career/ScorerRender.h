#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A row of the scorer board: place, team, its striker and the team's goals.
class ScorerRender : public ARender {
public:
    static constexpr engine::Color MY_ROW{0.19215687f, 0.6627451f, 0.57254905f, 1};

    engine::Ref<engine::Text> orderTxt, nameTxt, playerTxt, goalsTxt;
    engine::Ref<engine::GameObject> flag;

    void awake() override;
    void refreshView() override;
};
