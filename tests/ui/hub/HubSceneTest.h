#pragma once
#include <memory>

#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "engine/core/World.h"
#include "kick/KickFlowTest.h"
#include "support/UiDriver.h"
#include "ui/hub/DragToSlideView.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/hub/MainViewTab.h"

// The game's world with a career in slot 0 and a driver for its interface; the hub is entered as the game
// enters it, by loading "LeagueScene".
class HubSceneTest : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        LeagueMainView::startNum = 0;
        DragToSlideView::_lastDragTime = -1000;
        Cookie::setIsFirstKickDone(true);
        Cookie::setIsTutoDone(true);
        Cookie::setIsReviewd(true);
        driver = std::make_unique<ui_test::UiDriver>(*world);
    }
    void TearDown() override {
        driver.reset();
        KickFlowTest::TearDown();
    }
    K4RGlobalStatusVO& newCareer(int club = 5) {
        sim().init(club, 10000, "Ada", 0);
        return career();
    }
    // The career as it is now saved, the hub loaded and started.
    void enterHub() {
        K4RGlobalCookie::saveCurrentLeague();
        world->loadScene(SceneNames::LEAGUE_SCENE);
        world->runFrames(2);
    }
    MainViewTab* tabs() const { return find<MainViewTab>(); }
    bool pageShown(const char* name) const {
        return world->find(std::string("LeagueMainView/pages/") + name) != nullptr;
    }

    std::unique_ptr<ui_test::UiDriver> driver;
};
