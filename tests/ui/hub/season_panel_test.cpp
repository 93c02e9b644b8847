// The season debug panels: the hub's, there with --developer only, whose booked result reaches the hub's
// next-match page at once; and the season test scene's.
#include <gtest/gtest.h>

#include <string>

#include "career/K4RMatchResult.h"
#include "career/TestNewLeague.h"
#include "content/MenuScenes.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/hub/HubSceneTest.h"

namespace {

// Books results through the two debug panels and checks that they land in the career's round
// records. On the hub the next-match page must follow within two frames, without entering the hub
// again; in the test scene a result is chosen first and then booked by a match button.
const char* const PANEL = "LeagueMainView/SkipLeague";

// Gives an empty string when the page is not there, so a caller must check for text before
// comparing two names. The path keeps the scene's own spelling.
std::string matchName(engine::World& world) {
    engine::GameObject* o = world.find("LeagueMainView/pages/NextMatchView/noramlView/matchName");
    return o ? o->getComponent<engine::Text>()->text() : "";
}

TEST_F(HubSceneTest, TheSeasonPanelIsThereOnlyInADeveloperRun) {
    newCareer();
    enterHub();
    EXPECT_EQ(world->find(PANEL), nullptr);
    world->setDeveloperMode(true);
    // The hub is entered again because the developer mode was switched on after the first entry.
    enterHub();
    EXPECT_NE(world->find(PANEL), nullptr);
}

TEST_F(HubSceneTest, AResultBookedOnTheSeasonPanelReachesTheNextMatchPage) {
    newCareer();
    world->setDeveloperMode(true);
    enterHub();
    const std::string before = matchName(*world);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(world->find(std::string(PANEL) + "/btns"), nullptr) << "closed until its button opens it";
    driver->click(std::string(PANEL) + "/toggleBtn");
    driver->click(std::string(PANEL) + "/btns/winBtn");
    world->runFrames(2);
    ASSERT_EQ(career().roundRecords.size(), 1u);
    EXPECT_EQ(career().roundRecords[0].result, K4RMatchResult::WIN);
    EXPECT_NE(matchName(*world), before);  // the next round's fixture
    EXPECT_EQ(world->find(std::string(PANEL) + "/btns/winBtn/Text")->getComponent<engine::Text>()->text(),
              LM::getText("win"));
}

TEST_F(HubSceneTest, TheSeasonTestSceneBooksTheChosenResult) {
    world->loadScene(kTestNewLeagueScene);
    world->runFrames(2);
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(career().myClub, TestNewLeague::CLUB);
    // Choosing a result books nothing by itself: after both clicks there is exactly one record.
    driver->click("TestNewLeague/result/loseBtn");
    driver->click("TestNewLeague/btns/nextMatchBtn");
    ASSERT_EQ(career().roundRecords.size(), 1u);
    EXPECT_EQ(career().roundRecords[0].result, K4RMatchResult::LOSE);
    // Plays on until neither the league nor a cup has a match left.
    driver->click("TestNewLeague/btns/allMatchesBtn");
    EXPECT_TRUE(sim().isLeagueAndCupEnd());
}

}  // namespace
