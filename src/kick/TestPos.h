#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// A developer aid: shows the grid formation of a normal kick as cells laid out like the portrait screen,
// the ball's cell white and the opponents' red; a new formation on Space and on a press.
class TestPos : public engine::Component {
public:
    std::string cellTemplate;  // a cell with a mesh renderer, set with the scene
    float screenWidth = 720;
    float screenHeight = 1280;
    int numW = 50;
    int numH = 50;
    std::vector<engine::Ref<engine::GameObject>> objList;

    // Removes the cells and lays out a new formation.
    void build();

    void start() override { build(); }
    void update() override;

private:
    engine::GameObject* cell(float x, float z, engine::Color tint);
};
