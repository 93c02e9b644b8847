#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/graphics/TextMesh.h"

class PlayerModel;

// The title celebration of "ChampionScene": the cheer, the players of the team in the match's kit, the
// trophy and the title's name; continue goes to the match result, share takes a screenshot. Without a
// career it goes back to the hub; without a match in progress it shows no title. Until the buttons have
// an interface, Return (or a tap) continues and S shares.
class SetChampionScene : public engine::Component {
public:
    static constexpr float CHEER_DELAY = 0.1f;  // seconds
    static constexpr int WORLD_CUP_ID = 1;

    engine::Ref<engine::TextMesh> txt1;
    engine::Ref<engine::TextMesh> txt2;
    engine::Ref<engine::GameObject> wcCup;
    engine::Ref<engine::GameObject> normalCup;
    std::vector<engine::Ref<PlayerModel>> players;
    engine::Ref<engine::GameObject> continueBtn;
    engine::Ref<engine::GameObject> shareBtn;
    // The screenshot routine while it runs.
    bool shotScreenCor = false;

    void onContinue();
    void onScreenShot();

    void start() override;
    void update() override;

private:
    void showTitle();
    void dressPlayers();
    engine::Routine screenShot();

    bool _continued = false;
};
