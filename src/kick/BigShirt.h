#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextMesh.h"

// The big shirt of the menus with the player's name and number: it shows them again and swings a little
// whenever either changes.
class BigShirt : public engine::Component {
public:
    engine::Ref<engine::TextMesh> numTxt;
    engine::Ref<engine::MeshRenderer> render;
    engine::Ref<engine::Transform> trans;
    bool _isFirstTime = true;
    float spd = 1;
    float max = 15;  // degrees
    float _t = 0;
    float _currentMax = 0;  // 0 while still
    float dccSpd = 5;       // degrees a second

    void start() override;
    void update() override;
    void onDestroy() override;
    void onChange();

private:
    engine::Event<>::Token _nameToken = 0;
    engine::Event<>::Token _numberToken = 0;
};
