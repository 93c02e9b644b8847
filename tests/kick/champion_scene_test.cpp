// The title scene: back to the hub without a career, no title without a match in progress, the
// league's or the cup's name and trophy with one; its continue and share buttons.
#include <gtest/gtest.h>

#include "KickFlowTest.h"
#include "career/K4RLeagueMatch.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "engine/ui/Canvas.h"
#include "kick/SetChampionScene.h"
#include "levelgen/LeagueMatchStart.h"
#include "support/UiDriver.h"
#include "ui/ScreenShotViews.h"
#include "ui/match/MatchResultView.h"

namespace {

// Opens the title scene in a running world and checks what it shows and where its buttons lead.
// What it shows depends on the career and on the match in progress, so a test sets these up before
// open() loads the scene. UI presses then go through the driver to the named buttons. Without a
// career the scene leaves for the hub by itself, so the object open() returns is checked before
// use elsewhere.
class ChampionScene : public KickFlowTest {
protected:
    SetChampionScene* open() {
        ui = std::make_unique<ui_test::UiDriver>(*world);
        world->loadScene(SceneNames::CHAMPION_SCENE);
        // Two frames let the loaded scene start and, without a career, ask for the hub.
        world->runFrames(2);
        return find<SetChampionScene>();
    }
    bool canvasShown() { return world->find("Canvas")->getComponent<engine::Canvas>()->enabled(); }

    std::unique_ptr<ui_test::UiDriver> ui;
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
    // The title text stays empty because no match exists to name a league or cup.
    EXPECT_TRUE(scene->txt1->text.empty());
    ui->click("Canvas/btns/continueBtn");
    world->step();
    EXPECT_TRUE(loaded(SceneNames::LEAGUE_SCENE));
}

TEST_F(ChampionScene, ALeagueTitleShowsTheLeaguesNameAndContinuesToTheMatchResult) {
    startCareer(5);
    LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
    // Makes sure the fixture is a league one; a cup match would not be expected to show the
    // league's name.
    ASSERT_TRUE(K4RLeagueMatch::instance()->againstVO.isLeague());
    SetChampionScene* scene = open();
    ASSERT_NE(scene, nullptr);
    // The expected name comes from the league table of the configuration, looked up by the
    // career's league index, and not from the scene.
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(career().leagueIndex);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(scene->txt1->text, league->leagueName);
    EXPECT_EQ(scene->txt2->text, league->leagueName);
    EXPECT_TRUE(scene->normalCup->activeSelf());
    EXPECT_FALSE(scene->wcCup->activeSelf());
    ui->click("Canvas/btns/continueBtn");
    EXPECT_NE(find<MatchResultView>(), nullptr);
    // Both buttons go away once the result view is up, though the scene stays loaded beneath it.
    EXPECT_FALSE(scene->continueBtn->activeSelf());
    EXPECT_FALSE(scene->shareBtn->activeSelf());
}

// Two quick presses take one picture, with the buttons left out of it; closing the preview brings them back.
TEST_F(ChampionScene, ShareTakesOnePictureWithoutTheButtons) {
    startCareer(5);
    ASSERT_NE(open(), nullptr);
    ui->press(ui->centreOf("Canvas/btns/shareBtn"));
    ui->release();
    EXPECT_FALSE(canvasShown());
    // The second press comes while the canvas is already hidden for the picture and must not start
    // another.
    ui->click(ui->centreOf("Canvas/btns/shareBtn"));
    world->runFrames(3);
    // Counts over the root objects, since a find would return one preview and hide a second.
    int previews = 0;
    for (engine::GameObject* root : world->rootObjects())
        previews += root->getComponent<SaveScreenShotView>() != nullptr;
    ASSERT_EQ(previews, 1);
    find<SaveScreenShotView>()->clickClose();
    world->runFrames(60);
    EXPECT_TRUE(canvasShown());
}

TEST_F(ChampionScene, TheWorldCupHasItsOwnTrophy) {
    startCareer(5);
    K4RAgainstVO cup;
    // The cup's id alone marks this match as the World Cup; the other fields keep their defaults.
    cup.cupID = SetChampionScene::WORLD_CUP_ID;
    LeagueMatchStart::create(cup, {});
    SetChampionScene* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->wcCup->activeSelf());
    EXPECT_FALSE(scene->normalCup->activeSelf());
}

}  // namespace
