// Every layout of the screen framework loads without an error, and every child and component its screen
// finds by path, or takes from the layout's fields, is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "support/LayoutBinding.h"
#include "ui/framework/Alert.h"
#include "ui/framework/AsynLoadingView.h"
#include "ui/framework/BaseCanvas.h"
#include "ui/framework/BlockCanvas.h"
#include "ui/framework/FakeLoading.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/MyProgressBar.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/framework/StarPointsView.h"
#include "ui/framework/SwitchSceneMask.h"
#include "ui/framework/TopBar.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/hub/HubLayouts.h"

namespace {

using ui_test::bind;
using ui_test::Binding;

// Checks that layout files supply what the screen code expects of them. A table pairs each layout
// with the components to be found by path and, where needed, a function that looks at the screen's
// own fields; the first test builds each entry once and runs both checks on that instance. The
// other two tests need no table: one reads the layout files found on disk and watches the error
// count, the other asks the factory for a screen its layout does not hold. Objects are destroyed
// and frames run before the next layout is built.
struct LayoutCase {
    const char* layout;
    std::vector<Binding> bindings;
    // The fields the screen takes from its layout, each set.
    std::function<void(engine::GameObject&)> fields;
};

// The empty path stands for the layout's root, so this demands a canvas on the root itself.
Binding screenCanvas() {
    return bind<engine::Canvas>("");
}

// Paths are taken from the screens' own constants where they have them, so a renamed constant is
// followed here. An entry that ends in {} has no field check: its function is empty and the test
// skips it.
std::vector<LayoutCase> cases() {
    return {
        {Alert::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<Alert>(""), bind<engine::Text>(Alert::TEXT),
          bind<engine::Button>(Alert::OK_BTN), bind<engine::Button>(Alert::CANCEL_BTN),
          bind<engine::Button>(Alert::OK_BTN2), bind<engine::Text>(std::string(Alert::OK_BTN) + "/Text"),
          bind<engine::Text>(std::string(Alert::CANCEL_BTN) + "/Text"),
          bind<engine::Text>(std::string(Alert::OK_BTN2) + "/Text")},
         {}},
        {GameHint::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<GameHint>(""),
          bind<engine::CanvasGroup>(GameHint::PANEL), bind<engine::Text>("Panel/Text")},
         {}},
        {BlockCanvas::LAYOUT,
         {screenCanvas(), bind<BlockCanvas>(""), bind<engine::Image>(BlockCanvas::VIEW_BG)},
         {}},
        {SwitchSceneMask::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<SwitchSceneMask>(""), bind<engine::CanvasGroup>("Mask")},
         [](engine::GameObject& root) { EXPECT_TRUE(root.getComponent<SwitchSceneMask>()->g); }},
        {StageLoading::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<StageLoading>(""),
          bind<engine::RectTransform>(StageLoading::LEAGUE_BG),
          bind<engine::RectTransform>(StageLoading::BG)},
         [](engine::GameObject& root) { EXPECT_TRUE(root.getComponent<StageLoading>()->txt); }},
        {StageLoading2::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<StageLoading2>(""),
          bind<engine::RectTransform>(StageLoading2::LEAGUE_BG),
          bind<engine::RectTransform>(StageLoading2::BG), bind<MyProgressBar>("Progress"),
          bind<FakeLoading>("Progress"), bind<engine::Image>(std::string("Progress/") + MyProgressBar::BAR)},
         [](engine::GameObject& root) {
             EXPECT_TRUE(root.getComponent<StageLoading2>()->txt);
             // FakeLoading and MyProgressBar sit on the Progress child and not on the root, hence
             // the search through children. Each holds a bar reference of its own, so both are
             // checked.
             EXPECT_TRUE(root.getComponentInChildren<FakeLoading>()->bar);
             EXPECT_TRUE(root.getComponentInChildren<MyProgressBar>()->bar);
         }},
        {AsynLoadingView::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<AsynLoadingView>(""), bind<UISlideEffect>("Panel")},
         {}},
        {TopBar::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<TopBar>(""),
          bind<engine::Button>(TopBar::ADD_ENERGY_BTN), bind<engine::Button>(TopBar::ADD_COINS_BTN),
          bind<engine::Button>(TopBar::ADD_GEMS_BTN)},
         [](engine::GameObject& root) {
             const TopBar& bar = *root.getComponent<TopBar>();
             EXPECT_TRUE(bar.gemTxt && bar.gemIcon && bar.coinTxt && bar.energyTxt && bar.coinIcon &&
                         bar.energyIcon && bar.expIcon && bar.energyTimePanel && bar.starPointsBar);
             // Goes one level deeper: the bar reached through the top bar's field must have its
             // own reference set as well.
             EXPECT_TRUE(bar.starPointsBar->bar);
         }},
        {StarPointsView::LAYOUT,
         {screenCanvas(), bind<BaseCanvas>(""), bind<StarPointsView>(""),
          bind<engine::Button>(StarPointsView::CLOSE_BTN), bind<engine::Button>(StarPointsView::CHECK_BTN)},
         [](engine::GameObject& root) { EXPECT_TRUE(root.getComponent<StarPointsView>()->starPointsTxt); }},
        {"ui/league/StarPointsBar",
         {bind<StarPointsBar>("")},
         [](engine::GameObject& root) {
             // This layout is a part placed inside other screens, so its entry asks for no canvas.
             const StarPointsBar& bar = *root.getComponent<StarPointsBar>();
             EXPECT_TRUE(bar.leftTrans && bar.rightTrans && bar.leagueTrans2 && bar.leagueTrans3 &&
                         bar.leagueTrans4 && bar.txt && bar.indicatorTrans && bar.E1 && bar.E2 && bar.E3 &&
                         bar.E4);
         }},
    };
}

class LayoutBinding : public ScreenTest {};

TEST_F(LayoutBinding, EveryLayoutLoadsWithEveryChildItsScreenBinds) {
    for (const LayoutCase& c : cases()) {
        SCOPED_TRACE(c.layout);
        engine::GameObject* root = ui_test::expectLayoutBinds(world, c.layout, c.bindings);
        // Stops the whole test, later entries included, because the field check below takes the
        // root by reference.
        ASSERT_NE(root, nullptr);
        // Calling an empty std::function throws, so entries without a field check must be passed
        // over.
        if (c.fields) c.fields(*root);
        world.destroy(root);
        frames();
    }
}

// Every layout file of the game reads without an error once the game's components are known.
TEST_F(LayoutBinding, EveryLayoutFileReadsCleanly) {
    // Called for its effect on the world, before the first file is read: the walk below also meets
    // the hub's layouts, whose components must be known by then.
    HubLayouts::of(world);  // the hub's and the career road's screens
    std::filesystem::path folder = std::filesystem::path(engine::Assets::root()) / "ui";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        // Turns a file into the name that instantiate takes: ui/league/StarPointsBar.xml under the
        // asset root becomes ui/league/StarPointsBar, since replace_extension() without an
        // argument drops the extension.
        std::string path =
            std::filesystem::relative(entry.path(), engine::Assets::root()).replace_extension().string();
        // The count runs on over the files, so it is compared with its value just before this one.
        // If a file raises it from 0 to 1, that file fails and the next starts from 1.
        int before = UiLayouts::of(world).errorCount();
        engine::GameObject* root = UiLayouts::of(world).instantiate(path);
        EXPECT_NE(root, nullptr) << path;
        EXPECT_EQ(UiLayouts::of(world).errorCount(), before) << path;
        // The expectation above does not stop the test, so a layout that gave nothing still gets
        // here and the walk goes on.
        if (root) world.destroy(root);
        frames();
        ++files;
    }
    // With no files found, the loop's checks would pass without having tested anything, so a least
    // number is required.
    EXPECT_GE(files, 10);
}

// A screen's factory finds its component at the root of its layout; a layout without one gives nothing.
TEST_F(LayoutBinding, AFactoryRefusesALayoutWithoutItsScreen) {
    // GameHint's layout exists and loads, but its root carries no Alert, so the factory has to
    // give null.
    EXPECT_EQ(UiLayouts::create<Alert>(GameHint::LAYOUT), nullptr);
    frames();
    // Null alone is not enough: the object built from the layout before the refusal must be gone
    // from the world too.
    EXPECT_FALSE(shown("GameHint"));
    // A name with no layout behind it ends in the same null, so callers have a single failure to
    // test for.
    EXPECT_EQ(UiLayouts::create<Alert>("commonui/NoSuchScreen"), nullptr);
}

}  // namespace
