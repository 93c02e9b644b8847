// The hub's waking: a career is current before anything of the hub reads it, or the player is sent
// elsewhere; a new career is made once, from the choices, and saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4RGlobalCookie.h"
#include "kick/KickFlowTest.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "ui/hub/LeagueMainView.h"

namespace {

// Loads the league scene from prepared saves and preferences and checks which career, if any, the
// hub ends up with. The tests fill or damage slots, or set the static choices in
// CreateLeagueSession, and then let the scene wake. Where no career can be had, the hub names the
// scene it is leaving for, and the following step makes that scene active. The choices outlive a
// scene load, so a test can enter the hub twice with the same ones.
class HubWaking : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        // The count is static, so a hub started by an earlier test would otherwise be included in
        // it.
        LeagueMainView::startNum = 0;
        Cookie::setIsFirstKickDone(true);
    }
    void enterHub() {
        world->loadScene(SceneNames::LEAGUE_SCENE);
        world->runFrames(2);  // loaded and woken, then started
    }
    LeagueMainView* hub() const { return find<LeagueMainView>(); }
    // The finished tutorial and the club belong together: with the tutorial done but no club, the
    // hub goes back to the router, as the last test shows.
    void chooseNewCareer(int club, int slot) {
        Cookie::setIsTutoDone(true);
        Cookie::setCurrentSlotIndex(slot);
        CreateLeagueSession::nation = 10000;
        CreateLeagueSession::club = club;
        CreateLeagueSession::playerName = "Ada";
    }
};

TEST_F(HubWaking, ARememberedSlotThatNoLongerLoadsSendsThePlayerOn) {
    struct Case {
        const char* what;
        bool otherSlotHolds;
        const char* scene;
    };
    const Case cases[] = {{"another slot holds a career", true, SceneNames::SLOTS_SCENE},
                          {"no slot holds one", false, SceneNames::INIT_SCENE}};
    for (const Case& c : cases) {
        // The rows share one world and one data folder, so memory and all three slots are emptied
        // before the next situation is built.
        K4RGlobalCookie::reset();
        for (int slot = 0; slot < 3; ++slot)
            K4RGlobalCookie::Delete(K4RGlobalCookie::getNameBySlotIndex(slot), slot);
        if (c.otherSlotHolds) sim().init(5, 10000, "Other", 2);
        // No career may stay current in memory, so that the hub has to go by the remembered name
        // and the files.
        K4RGlobalCookie::clearCurrentLeagueData();
        platform::test::writeFile(file("/leaguedata/NEW_DATA1"), "not a career");
        K4RGlobalCookie::setLastUsedDataName("NEW_DATA1");
        world->loadScene(SceneNames::LEAGUE_SCENE);
        // A single step wakes the hub but leaves it in place, so the scene it has chosen can still
        // be read from it.
        world->step();
        ASSERT_NE(hub(), nullptr) << c.what;
        EXPECT_STREQ(hub()->leavingFor(), c.scene) << c.what;
        EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr) << c.what;
        world->step();
        EXPECT_EQ(LeagueMainView::startNum, 0) << c.what << ": the queue never ran on no career";
        EXPECT_EQ(world->activeScene(), c.scene) << c.what;
        EXPECT_FALSE(std::filesystem::exists(file("/leaguedata/NEW_DATA1")))
            << c.what << ": the damaged file is moved aside, not read again";
    }
}

TEST_F(HubWaking, ANewCareerIsCreatedFromTheChoicesAndTheChoicesCleared) {
    chooseNewCareer(5, 1);
    enterHub();
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->myClub, 5);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->playerName, "Ada");
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA2");
    EXPECT_EQ(CreateLeagueSession::club, 0);
    EXPECT_EQ(LeagueMainView::startNum, 1);
}

TEST_F(HubWaking, ANewCareerWhoseFirstSaveFailedIsSavedAgainNotMadeTwice) {
    chooseNewCareer(5, 0);
    // The rename fails as on a full disk, so the career exists in memory while its save has not
    // gone through. The fault is lifted before the second entry, where the save is tried again.
    platform::Files::setFaults({platform::Files::Op::Rename, 1, ENOSPC});
    enterHub();
    platform::Files::resetFaults();
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "");
    EXPECT_EQ(CreateLeagueSession::club, 5) << "the choices stay until the career is on disk";
    // Something changes the career in memory; the next hub keeps that career and writes it.
    K4RGlobalCookie::currentLeagueData()->coin = 4321;
    CreateLeagueSession::club = 7;  // a second career from the choices would be this club's
    enterHub();
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->myClub, 5);
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA1");
    EXPECT_EQ(CreateLeagueSession::club, 0);
    // Read back from the file, not from memory: 4321 coins and club 5 there show that the changed
    // career was written, and not a fresh one made for club 7.
    const auto onDisk = K4RGlobalCookie::getData("NEW_DATA1");
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->coin, 4321);
    EXPECT_EQ(onDisk->myClub, 5);
}

TEST_F(HubWaking, NoCareerAndNoChoicesGoesBackToTheRouter) {
    for (bool tutoDone : {false, true}) {  // done, but no club chosen
        Cookie::setIsTutoDone(tutoDone);
        world->loadScene(SceneNames::LEAGUE_SCENE);
        world->step();
        ASSERT_NE(hub(), nullptr);
        EXPECT_STREQ(hub()->leavingFor(), SceneNames::INIT_SCENE);
        world->step();
        EXPECT_EQ(world->activeScene(), SceneNames::INIT_SCENE);
    }
}

}  // namespace
