// The hub in a real window: the player figures of the next-match page, the player page and the
// customisation show through the interface where their rectangles are.
#include <gtest/gtest.h>

#include "FrameCapture.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "career/Cookie.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "kick/KickFlowTest.h"
#include "ui/career/CustomPlayerView.h"
#include "ui/framework/MenuFigure.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/hub/MainViewTab.h"
#include "ui/hub/NextMatchView.h"
#include "ui/hub/PlayerStatusView.h"

namespace {

class MenuFigureShot : public KickFlowTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        KickFlowTest::SetUp();
        window = engine::Window::open("figures", 1280, 720);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        renderer = world->addSystem(std::move(made));
        LeagueMainView::startNum = 0;
        Cookie::setIsFirstKickDone(true);
        Cookie::setIsTutoDone(true);
        Cookie::setIsReviewd(true);
    }
    void TearDown() override {
        KickFlowTest::TearDown();
        window.reset();
    }

    // The frame after a few more, kept when asked for.
    std::shared_ptr<engine::Texture2D> shot(const std::string& tag, int frames) {
        for (int i = 0; i < frames; ++i) {
            window->pumpEvents();
            world->step();
        }
        auto image = captureFrame(*world, *window, *renderer, tag);
        if (const char* keep = std::getenv("K4R_KEEP_SHOTS"))
            image->savePng(std::string(keep) + "/" + tag + ".png");
        return image;
    }
    // Whether the figure shows on the screen: a good part of a narrow box over its body (arms and legs
    // leave gaps) changes when it is hidden for a frame.
    bool shows(const engine::Texture2D& image, const MenuFigure& slot) {
        const engine::Camera* camera = engine::Camera::main();
        engine::GameObject* figure = slot.figure();
        if (!camera || !figure) return false;
        const engine::Vector3 chest =
            camera->worldToScreenPoint(figure->transform()->position() + engine::Vector3{0, 1.1f, 0});
        figure->setActive(false);
        auto without = shot("without_figure", 0);
        figure->setActive(true);
        int changed = 0, all = 0;
        for (int dy = -60; dy <= 60; dy += 3) {
            for (int dx = -15; dx <= 15; dx += 3, ++all) {
                const int x = static_cast<int>(chest.x) + dx, y = static_cast<int>(chest.y) + dy;
                const engine::Color32 a = image.getPixel32(x, y), b = without->getPixel32(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
            }
        }
        return changed * 4 > all;
    }

    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
};

TEST_F(MenuFigureShot, TheHubsAndTheCustomisationsFiguresShowThroughTheirScreens) {
    sim().init(5, 10000, "Ada", 0);
    K4RGlobalCookie::saveCurrentLeague();
    KickSession::mode = KickGameMode::LEAGUE;
    world->loadScene(SceneNames::LEAGUE_SCENE);
    for (int i = 0; i < 40; ++i) {
        window->pumpEvents();
        world->step();
    }
    auto image = shot("hub_figures", 0);
    const NextMatchView* page = find<NextMatchView>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows(*image, *page->model1));
    EXPECT_TRUE(shows(*image, *page->model2));

    // The player page's own figure, then the customisation's preview over the hidden page.
    find<MainViewTab>()->setCurrentTab(1);
    image = shot("status_figure", 60);
    PlayerStatusView* status = find<PlayerStatusView>();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(shows(*image, *status->figure));
    status->onCustom();
    image = shot("custom_figure", 10);
    const CustomPlayerView* custom = find<CustomPlayerView>();
    ASSERT_NE(custom, nullptr);
    const MenuFigure* preview = world->find("CustomPlayerView/figure")->getComponent<MenuFigure>();
    EXPECT_TRUE(shows(*image, *preview));
}

}  // namespace
