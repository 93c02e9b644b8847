// The star points the player sees open their pop-up, and the pop-up the clubs, for viewing only.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/framework/StarPointsView.h"
#include "ui/hub/HubSceneTest.h"

namespace {

// Gives a career 2600 star points, taps the two places that show them one after the other, and
// expects the same pop-up with that number from both. The pop-up's check button must then bring up
// the club chooser with justForView set.
TEST_F(HubSceneTest, TheStarPointsOfTheTopBarAndThePlayerPageOpenTheirPopUp) {
    newCareer().starPoints = 2600;
    enterHub();
    for (const std::string& tap :
         {std::string("TopBar/Panel/exp"),
          std::string("LeagueMainView/pages/PlayerPage/PlayerStatusView/info/starPointsBtn")}) {
        // Only the second path lies on a hub page, so its tab has to be opened before the button
        // can be clicked.
        if (tap.starts_with("LeagueMainView")) {
            driver->click("LeagueMainView/tabBar/tab1");
            world->runFrames(60);  // the page's slide
        }
        driver->click(tap);
        world->runFrames(30);
        StarPointsView* view = find<StarPointsView>();
        ASSERT_NE(view, nullptr) << tap;
        EXPECT_EQ(view->starPointsTxt->text(), "2600");
        // Closed before the next tap, so that the next find cannot be satisfied by this round's
        // pop-up.
        view->onClose();
        world->runFrames(2);
    }
    driver->click("TopBar/Panel/exp");
    world->runFrames(30);
    driver->click("StarPointsView/Panel/checkBtn");
    world->runFrames(2);
    ChooseTeamView* clubs = find<ChooseTeamView>();
    ASSERT_NE(clubs, nullptr);
    EXPECT_TRUE(clubs->justForView);
}

}  // namespace
