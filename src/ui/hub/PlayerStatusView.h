#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hub/MainBaseView.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine
class MenuFigure;
class TeamStars;

// The hub's player page: the player's name, nation and career totals, the club and the season's two
// cups with goals, assists and standing, and the ways into the career screens.
class PlayerStatusView : public MainBaseView {
public:
    static constexpr const char* ROOT = "PlayerStatusView/";
    static constexpr float TRIGGER_DELAY = 0.03f;
    static constexpr int JOIN_NATION_TEAM_HALF_STARS = 5;

    engine::Ref<engine::Animator> animator;
    engine::Ref<MenuFigure> figure;
    engine::Ref<engine::Text> nameTxt, totalGoalsTxt, totalAssistsTxt, seaonsTxt, matchesTxt, accuracyTxt,
        goalsPerMatchTxt, teamTxt, leagueTxt, clubGoalsTxt, clubAssistsTxt, clubTeamOrderTxt;
    engine::Ref<TeamStars> t1;
    engine::Ref<engine::Text> leagueCupTeamTxt, leagueCupTxt, leagueCupGoalsTxt, leagueCupAssistsTxt,
        leagueCupTeamOrderTxt;
    engine::Ref<TeamStars> t2;
    engine::Ref<engine::Text> nationCupTeamTxt, nationCupTxt, nationCupGoalsTxt, nationCupAssistsTxt,
        nationCupTeamOrderTxt;
    engine::Ref<TeamStars> t3;
    engine::Ref<engine::Text> nationTxt, yearTxt;
    engine::Ref<engine::Image> nationFlag;
    engine::Ref<engine::GameObject> noLeagueCupHint, noNationCupHint;
    engine::Ref<engine::Text> nextNationCupTxt;
    engine::Ref<engine::Button> scoreBtn;
    engine::Ref<engine::Text> starPointsTxt, nationOrRegionLabel;
    bool destroyed = false;

    void refreshView();
    // The club's strength in half stars as its league now rates it.
    static int realClubStar();

    void onCustom();
    void onContract();
    void onTable();
    void onFixture();
    void onScorer();
    void onLeagueCupTable();
    void onLeagueCupFixture();
    void onLeagueCupScorer();
    void onNationCupTable();
    void onNationCupFixture();
    void onNationCupScorer();
    void onMoreStats();
    void onTransfer();
    void onClickStarPoitnts();
    // The star points' pop-up, and from it the clubs and the points they ask.
    void onStarPoints();
    void onClickTalents();
    void onSkills();
    void onTraining();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void bindTexts();
    void bindButtons();
    void fillClub();
    void fillLeagueCup();
    void fillNationCup();
    void backFromCustom();

    engine::Event<>::Token _nameToken = 0;
    engine::Ref<engine::Canvas> _hiddenCanvas;
};

// The page's figures as they read on any system: "." before the decimals, whatever the locale.
namespace status_texts {
std::string percent(float ratio);  // a whole percent, cut towards zero, and "%"
std::string twoDecimals(float v);  // "0.00"
}  // namespace status_texts
