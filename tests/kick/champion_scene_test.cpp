// The title scene: back to the hub without a career, no title without a match in progress, the
// league's or the cup's name and trophy with one.
#include <gtest/gtest.h>

#include "KickFlowTest.h"
#include "career/K4RLeagueMatch.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "kick/SetChampionScene.h"
#include "levelgen/LeagueMatchStart.h"
#include "ui/ResultViews.h"
#include "ui/match/MatchResultView.h"

namespace {

class ChampionScene : public KickFlowTest {
protected:
    SetChampionScene* open() {
        world->loadScene(SceneNames::CHAMPION_SCENE);
        world->runFrames(2);
        return find<SetChampionScene>();
    }
};

TEST_F(ChampionScene, WithoutACareerItGoesBackToTheHub) {
    open();
    EXPECT_TRUE(loaded(SceneNames::LEAGUE_SCENE));
}

TEST_F(ChampionScene, WithoutAMatchInProgressItShowsNoTitleAndContinuesToTheHub) {
    startCareer(5);
    SetChampionScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(world->activeScene(), SceneNames::CHAMPION_SCENE);
    EXPECT_TRUE(scene->txt1->text.empty());
    scene->onContinue();
    world->step();
    EXPECT_TRUE(loaded(SceneNames::LEAGUE_SCENE));
}

TEST_F(ChampionScene, ALeagueTitleShowsTheLeaguesNameAndContinuesToTheMatchResult) {
    startCareer(5);
    LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
    ASSERT_TRUE(K4RLeagueMatch::instance()->againstVO.isLeague());
    SetChampionScene* scene = open();
    ASSERT_NE(scene, nullptr);
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(career().leagueIndex);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(scene->txt1->text, league->leagueName);
    EXPECT_EQ(scene->txt2->text, league->leagueName);
    EXPECT_TRUE(scene->normalCup->activeSelf());
    EXPECT_FALSE(scene->wcCup->activeSelf());
    scene->onContinue();
    EXPECT_NE(find<MatchResultView>(), nullptr);
}

TEST_F(ChampionScene, TheWorldCupHasItsOwnTrophy) {
    startCareer(5);
    K4RAgainstVO cup;
    cup.cupID = SetChampionScene::WORLD_CUP_ID;
    LeagueMatchStart::create(cup, {});
    SetChampionScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->wcCup->activeSelf());
    EXPECT_FALSE(scene->normalCup->activeSelf());
}

}  // namespace
