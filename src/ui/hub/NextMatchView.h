#pragma once
#include <optional>

#include "career/K4RAgainstVO.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/hub/MainBaseView.h"
#include "ui/hub/NextMatchKits.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MenuFigure;
class PlayerModel;
class TeamStars;

// The hub's page of the next fixture: the two teams, their places and strength, the player's league
// record and the kits the match will be played in, which it hands to the match through the kit statics.
// With league and cups over it shows the end-of-season panel.
class NextMatchView : public MainBaseView {
public:
    engine::Ref<engine::Text> team1NameTxt, team2NameTxt, team1OrderTxt, team2OrderTxt, matchNameTxt,
        cupPhaseTxt;
    engine::Ref<engine::GameObject> leagueInfoObj, endView, noramlView;
    engine::Ref<TeamStars> s1, s2;
    engine::Ref<engine::Text> winTxt, drawTxt, loseTxt, pointsTxt;
    engine::Ref<engine::Image> team1Flag, team2Flag;
    engine::Ref<engine::GameObject> myTeamHint1, myTeamHint2;
    // The two sides' player figures: model1 the fixture's first team's, model2 the second's.
    engine::Ref<MenuFigure> model1, model2;
    int kitOrder = 0;

    static constexpr float HOME_IDLE_INTERVAL = 13;
    static constexpr float AWAY_IDLE_INTERVAL = 15;

    void refreshView();
    void refreshModel();
    void onStartEnter(SlideDirection d) override;

    void onNextMatch();
    void onFixture();
    void onTable();
    void onChangeKit();
    void onKitChange();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static std::optional<K4RAgainstVO> nextFixture();
    static FixtureKits kitsOf(const K4RAgainstVO& fixture);
    void refreshNextMatchView();
    void fillPlaces(const K4RAgainstVO& fixture);
    void dress(const K4RAgainstVO& fixture);

    engine::Event<>::Token _kitToken = 0;
};
