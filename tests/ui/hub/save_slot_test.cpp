// The save slots: what each state of a slot file offers, and load, new and delete over real files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4RGlobalCookie.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kick/KickFlowTest.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "support/UiDriver.h"
#include "ui/framework/Alert.h"
#include "ui/framework/StageLoading.h"
#include "ui/hub/SaveSlotRender.h"

namespace {

using SlotState = K4RGlobalCookie::SlotState;

// The first test pins the rule that turns the state of a slot's file into what the slot offers;
// the others run load, new and delete on real files, first on a bare SaveSlotRender and then
// through the buttons of the slots screen. sim().init() writes a career into the slot given as its
// last argument, so it comes before the render that is to find it. Slots count from 0 while file
// names count from 1: slot 2 is NEW_DATA3.
TEST(SlotOffer, ByTheStateOfTheFile) {
    EXPECT_EQ(SlotOffer::of(SlotState::Career), (SlotOffer{true, true, false}));
    EXPECT_EQ(SlotOffer::of(SlotState::Empty), (SlotOffer{false, false, true}));
    EXPECT_EQ(SlotOffer::of(SlotState::Damaged), (SlotOffer{false, false, true}));
    EXPECT_EQ(SlotOffer::of(SlotState::CannotReadNow), (SlotOffer{false, false, false}));
}

class SaveSlots : public KickFlowTest {
protected:
    // Starting in an empty scene lets a test tell that a delayed scene change has not happened
    // yet.
    void SetUp() override {
        KickFlowTest::SetUp();
        world->loadScene("Empty");
        world->step();
    }
    // Makes a new component on each call, so a test can ask for the same slot again after its file
    // has changed. The slot number must be set before anything is asked of it.
    SaveSlotRender& slot(int dex) {
        auto* s = world->createObject("SaveSlotRender")->addComponent<SaveSlotRender>();
        s->dex = dex;
        return *s;
    }
};

TEST_F(SaveSlots, LoadRemembersTheSlotAndOpensTheHubASecondLater) {
    sim().init(5, 10000, "Ada", 1);
    // Making the career has already recorded its slot as the last used, so the name is cleared to
    // show that onLoad() writes it.
    K4RGlobalCookie::setLastUsedDataName("");
    SaveSlotRender& s = slot(1);
    EXPECT_NE(s.title().find("Ada - "), std::string::npos) << s.title();
    EXPECT_FALSE(s.onNew()) << "a used slot must be deleted first";
    ASSERT_TRUE(s.onLoad());
    EXPECT_EQ(Cookie::currentSlotIndex(), 1);
    EXPECT_TRUE(Cookie::isTutoDone());
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA2");
    // The two waits bracket the delay: 0.1 seconds before its end the old scene is still active,
    // and 0.1 seconds after it the hub is loaded.
    seconds(SaveSlotRender::LOAD_DELAY - 0.1f);
    EXPECT_EQ(world->activeScene(), "Empty");
    seconds(0.2f);
    EXPECT_TRUE(loaded(SceneNames::LEAGUE_SCENE));
}

TEST_F(SaveSlots, NewInAnEmptySlotResetsTheChoicesAndGoesToTheRouter) {
    sim().init(5, 10000, "Ada", 0);  // the career played before, current
    // The choices are given values other than 0 first, otherwise the checks for a reset would pass
    // without one.
    Cookie::setNation(10000);
    CreateLeagueSession::club = 9;
    SaveSlotRender& s = slot(2);
    EXPECT_FALSE(s.onLoad());
    ASSERT_TRUE(s.onNew());
    EXPECT_FALSE(Cookie::isTutoDone());
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "");
    EXPECT_EQ(Cookie::nation(), 0);
    EXPECT_EQ(CreateLeagueSession::club, 0);
    EXPECT_TRUE(CreateLeagueSession::isNewLeague);
    EXPECT_EQ(Cookie::currentSlotIndex(), 2);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr) << "the old career is not the new one";
    seconds(SaveSlotRender::LOAD_DELAY + 0.1f);
    EXPECT_TRUE(loaded(SceneNames::INIT_SCENE));
}

TEST_F(SaveSlots, ADamagedSlotSaysSoAndItsFileIsKeptWhenANewCareerIsMadeThere) {
    // No career has been saved in this test, so the folder has to be made before the broken file
    // can be written.
    std::filesystem::create_directories(file("/leaguedata"));
    platform::test::writeFile(file("/leaguedata/NEW_DATA1"), "not a career");
    SaveSlotRender& s = slot(0);
    EXPECT_EQ(s.read().state, SlotState::Damaged);
    EXPECT_NE(s.title().find(LM::getText("slotDamaged")), std::string::npos) << s.title();
    ASSERT_TRUE(s.onNew());
    // Making the career moves the unreadable file aside under the suffix .bad-1 instead of writing
    // over it, and the slot then reads as a career.
    sim().init(5, 10000, "Ada", 0);  // what the hub does with the choices
    EXPECT_TRUE(std::filesystem::exists(file("/leaguedata/NEW_DATA1.bad-1")));
    EXPECT_EQ(slot(0).read().state, SlotState::Career);
}

TEST_F(SaveSlots, ASlotThatCannotBeReadNowOffersNothing) {
    sim().init(5, 10000, "Ada", 0);
    SaveSlotRender& s = slot(0);
    // The fault is set anew before each call that reads the file. EIO is a read error, not a
    // missing file, so the slot must not pass for empty: offering a new career there could cost
    // the player a whole one.
    platform::Files::setFaults({platform::Files::Op::OpenRead, 1, EIO});
    EXPECT_EQ(s.read().state, SlotState::CannotReadNow);
    platform::Files::setFaults({platform::Files::Op::OpenRead, 1, EIO});
    EXPECT_EQ(s.title(), LM::getText("slotUnreadable"));
    platform::Files::setFaults({platform::Files::Op::OpenRead, 1, EIO});
    EXPECT_FALSE(s.onNew());
    platform::Files::setFaults({platform::Files::Op::OpenRead, 1, EIO});
    EXPECT_FALSE(s.deleteSlot());
    platform::Files::resetFaults();
    EXPECT_TRUE(K4RGlobalCookie::getData("NEW_DATA1").has_value()) << "the file is still there, whole";
}

TEST_F(SaveSlots, DeleteForgetsTheLastUsedSlotAndTheTutorialOnlyWithTheLastCareer) {
    // Two careers are needed: the first delete must leave one behind, and only the second may
    // clear the tutorial flag. The later init() makes slot 2 the last used.
    sim().init(5, 10000, "Ada", 0);
    sim().init(6, 10000, "Bo", 2);
    Cookie::setIsTutoDone(true);
    ASSERT_EQ(K4RGlobalCookie::lastUsedDataName(), "NEW_DATA3");
    ASSERT_TRUE(slot(2).deleteSlot());
    EXPECT_EQ(K4RGlobalCookie::lastUsedDataName(), "");
    EXPECT_TRUE(Cookie::isTutoDone()) << "one career is left";
    EXPECT_FALSE(slot(2).deleteSlot()) << "nothing left to delete there";
    ASSERT_TRUE(slot(0).deleteSlot());
    EXPECT_FALSE(Cookie::isTutoDone());
    EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(0));
}

}  // namespace

namespace {

// Adds clicks on the real screen to the slot tests. The driver is built on the world, so it is
// made after the base set-up and dropped before the base tears down.
class SlotsScreen : public SaveSlots {
protected:
    void SetUp() override {
        SaveSlots::SetUp();
        driver = std::make_unique<ui_test::UiDriver>(*world);
    }
    void TearDown() override {
        driver.reset();
        SaveSlots::TearDown();
    }
    void enterSlots() {
        world->loadScene(SceneNames::SLOTS_SCENE);
        world->runFrames(2);
    }
    std::unique_ptr<ui_test::UiDriver> driver;
};

TEST_F(SlotsScreen, ADoubleTapOnLoadStartsOneLoad) {
    sim().init(5, 10000, "Ada", 1);
    enterSlots();
    EXPECT_FALSE(world->find("SlotsView/slots/slot1/newBtn")->getComponent<engine::Button>()->interactable());
    EXPECT_FALSE(
        world->find("SlotsView/slots/slot0/loadBtn")->getComponent<engine::Button>()->interactable());
    driver->click("SlotsView/slots/slot1/loadBtn");
    // The second click falls within the load delay, while the first load is still waiting. One
    // loading screen and one hub load show that it was ignored.
    driver->click("SlotsView/slots/slot1/loadBtn");
    EXPECT_EQ(world->findObjectsOfType<StageLoading>().size(), 1u);
    seconds(SaveSlotRender::LOAD_DELAY + 0.1f);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), SceneNames::LEAGUE_SCENE), 1);
}

TEST_F(SlotsScreen, DeleteAsksFirstAndCancelKeepsTheSlot) {
    sim().init(5, 10000, "Ada", 0);
    enterSlots();
    driver->click("SlotsView/slots/slot0/delBtn");
    Alert* ask = find<Alert>();
    ASSERT_NE(ask, nullptr);
    ask->onCancel();
    EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(0));
    // Gives the cancelled question time to go away before the button under it is clicked again.
    seconds(0.3f);
    driver->click("SlotsView/slots/slot0/delBtn");
    // The alert is looked up again because the earlier pointer belongs to the question already
    // answered.
    ask = find<Alert>();
    ASSERT_NE(ask, nullptr);
    ask->onOk();
    EXPECT_FALSE(K4RGlobalCookie::haveDataInSlot(0));
    // The slot must redraw itself after the delete, since the scene is not loaded again here.
    EXPECT_TRUE(world->find("SlotsView/slots/slot0/newBtn")->getComponent<engine::Button>()->interactable());
    EXPECT_EQ(world->find("SlotsView/slots/slot0/title/nameTxt")->getComponent<engine::Text>()->text(),
              LM::getText("no_data"));
}

}  // namespace
