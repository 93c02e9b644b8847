#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/graphics/TextMesh.h"

class PlayerModel;

// The title celebration of "ChampionScene": the cheer, the players of the team in the match's kit, the
// trophy and the title's name; its continue button goes to the match result, its share button takes a
// screenshot. Without a career it goes back to the hub; without a match in progress it shows no title.
class SetChampionScene : public engine::Component {
public:
    static constexpr float CHEER_DELAY = 0.1f;  // seconds
    static constexpr int WORLD_CUP_ID = 1;
    static constexpr const char* LAYOUT = "ui/ChampionScene";  // the scene's canvas, "Canvas"
    static constexpr const char* CONTINUE_BTN = "btns/continueBtn";
    static constexpr const char* SHARE_BTN = "btns/shareBtn";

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

private:
    void listen();
    void showTitle();
    void dressPlayers();
    engine::Routine screenShot();
};
