#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"

// The title celebration of "ChampionScene": the trophy and the title's name, the cheer, and continue to
// the match result. Without a career it goes back to the hub; without a match in progress it shows no
// title. The share button and the dressed players come with the interface and the players' looks; Return
// (or a tap) continues.
class SetChampionScene : public engine::Component {
public:
    static constexpr float CHEER_DELAY = 0.1f;  // seconds
    static constexpr int WORLD_CUP_ID = 1;

    engine::Ref<engine::TextMesh> txt1;
    engine::Ref<engine::TextMesh> txt2;
    engine::Ref<engine::GameObject> wcCup;
    engine::Ref<engine::GameObject> normalCup;

    void onContinue();

    void start() override;
    void update() override;

private:
    void showTitle();

    bool _continued = false;
};
