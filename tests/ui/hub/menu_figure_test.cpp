// The menus' player figures: the next-match page's two sides and where a figure stands on the screen.
#include <gtest/gtest.h>

#include <string>

#include "career/K4RGlobalSim.h"
#include "career/KitAndSkinHelper.h"
#include "core/AniTriggerForPlayerModel.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "looks/PlayerModel.h"
#include "looks/SetClothes.h"
#include "ui/framework/MenuFigure.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/NextMatchView.h"

namespace {

// Opens the hub at its next-match page with a career whose looks are known, and checks the two
// player figures shown there. The expected looks of the player's side come from the career's
// fields, those of the opponent from a probe model loaded by team number. Both kits come from
// shared values in KitAndSkinHelper, read again after a press of the kit button. The second test
// compares a figure's feet and head with its rectangle through the main camera, then follows the
// figure until its page is gone.
const std::string NORMAL = "LeagueMainView/pages/NextMatchView/noramlView/";

// What a model has been told to wear, as one value that compares whole. The order of the fields
// matters where it is filled by braces: {3, kit, 6, 5, 2, 4, 14} is skin 3, shoes 6, hair style 5,
// hair colour 2, beard 4 and number 14.
struct Looks {
    int skin, kit, shoes, hairStyle, hairColor, beardStyle, number;
    bool operator==(const Looks&) const = default;
};

Looks looksOf(const PlayerModel& m) {
    return {m.skin, m.kit, m.shoes, m.hairStyle, m.hairColor, m.beardStyle, m.number};
}

class MenuFigures : public HubSceneTest {
protected:
    // The career's six looks all have different values, so two fields mixed up on the way to the
    // model would show. They are set before the hub is entered, and league mode makes it open at
    // the next-match page.
    NextMatchView* nextMatchPage() {
        K4RGlobalStatusVO& c = newCareer();
        c.mySkinColor = 3;
        c.myHairStyle = 5;
        c.myHairColor = 2;
        c.myBeardStyle = 4;
        c.myNumber = 14;
        c.myShoes = 6;
        KickSession::mode = KickGameMode::LEAGUE;
        enterHub();
        seconds(1);
        return find<NextMatchView>();
    }
    // A team's player as any visit draws him.
    Looks teamPlayer(int team, int kit) {
        auto* m = world->createObject("probe")->addComponent<PlayerModel>();
        m->loadPlayerByTeam(team);
        // The kit is set after the team is loaded, so that the load cannot replace it.
        m->kit = kit;
        Looks l = looksOf(*m);
        world->destroyImmediate(m->gameObject());
        return l;
    }
};

TEST_F(MenuFigures, TheNextMatchFiguresWearTheCareersAndTheOpponentsLooksInTheMatchKits) {
    NextMatchView* page = nextMatchPage();
    ASSERT_NE(page, nullptr);
    const std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true);
    ASSERT_TRUE(f);
    // The career's club can be either side of the match, so which of the two figures is the
    // player's has to be worked out.
    const bool firstIsMine = f->team1 == career().myClub;
    // The models are fetched again in every round, and the press comes last, so the checks cover
    // the kits on entry, after one press and after two.
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        PlayerModel* mine = (firstIsMine ? page->model1 : page->model2)->model();
        PlayerModel* other = (firstIsMine ? page->model2 : page->model1)->model();
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(looksOf(*mine), (Looks{3, KitAndSkinHelper::tempMyKit, 6, 5, 2, 4, 14}));
        EXPECT_EQ(looksOf(*other), teamPlayer(f->otherTeam(), KitAndSkinHelper::tempEnemeyKit));
        EXPECT_NE(mine->kit, other->kit);
        // Dressed, not only told: the bodies wear the kits.
        EXPECT_EQ(mine->getComponent<SetClothes>()->currentKit, KitAndSkinHelper::tempMyKit);
        EXPECT_EQ(other->getComponent<SetClothes>()->currentKit, KitAndSkinHelper::tempEnemeyKit);
        driver->click(NORMAL + "kitBtn");
        world->runFrames(2);
    }
    EXPECT_FLOAT_EQ(page->model1->model()->getComponent<AniTriggerForPlayerModel>()->interval, 13);
    EXPECT_FLOAT_EQ(page->model2->model()->getComponent<AniTriggerForPlayerModel>()->interval, 15);
}

// A figure stands on its rectangle's bottom edge, as tall as the rectangle, and goes when its page does.
TEST_F(MenuFigures, AFigureStandsInItsRectangleAndHidesWithItsPage) {
    NextMatchView* page = nextMatchPage();
    ASSERT_NE(page, nullptr);
    MenuFigure* slot = page->model1.get();
    ASSERT_NE(slot->figure(), nullptr);
    // The figure is placed from its rectangle, so the layout has to be up to date before place
    // runs and before the rectangle is read.
    engine::Canvas::forceUpdateCanvases();
    slot->place();
    const engine::Rect r = engine::RectTransform::of(slot->gameObject())->worldRect();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 feet = camera->worldToScreenPoint(slot->figure()->transform()->position());
    // The figure's position is at its feet, so its head is FIGURE_HEIGHT above that point.
    const engine::Vector3 top = camera->worldToScreenPoint(slot->figure()->transform()->position() +
                                                           engine::Vector3{0, MenuFigure::FIGURE_HEIGHT, 0});
    EXPECT_NEAR(feet.x, r.x + r.width / 2, 1.0f);
    EXPECT_NEAR(feet.y, r.y, 1.0f);
    EXPECT_NEAR(top.y, r.y + r.height, 2.0f);
    // The z of a screen point is its depth from the camera; anything nearer than the near plane
    // would be cut away.
    EXPECT_GT(feet.z, camera->nearClipPlane);
    EXPECT_TRUE(slot->figure()->activeSelf());

    driver->click("LeagueMainView/tabBar/tab1");
    seconds(1);
    EXPECT_FALSE(slot->figure()->activeSelf()) << "the next-match page is away";
    // The reference turns false once its object is destroyed, where a plain pointer would be left
    // dangling by the scene load.
    engine::Ref<engine::GameObject> figure = slot->figure();
    world->loadScene(SceneNames::LEAGUE_SCENE);
    world->runFrames(2);
    EXPECT_FALSE(figure) << "gone with its page";
}

}  // namespace
