#pragma once
#include "engine/core/Ref.h"
#include "ui/hub/MainBaseView.h"

namespace engine {
class Text;
}

// A developer's page of the hub (the "MainView" scene with --developer): the next fixture and shortcuts to
// the table, the fixtures, the settings panel and the team browser. With no career remembered it makes a
// test career in slot 1, never over a career that slot holds.
class MainView : public MainBaseView {
public:
    static constexpr const char* LAYOUT = "ui/league/MainView";
    static constexpr int TEST_SLOT = 1;
    static constexpr int TEST_CLUB = 1;
    static constexpr int TEST_NATION = 10001;
    static constexpr const char* TEST_PLAYER = "Test Striker";

    engine::Ref<engine::Text> againstTxt;

    void refreshView();
    void onSetting();
    void onReplay();
    void onPlay() {}
    void onTable();
    void onFixture();
    void onChooseTeam();

    void awake() override;
    void start() override;
};
