/*
 * Builds object trees from XML layouts and checks the resulting components, the order of waking,
 * the reported mistakes and the way paths map to files. The fixture registers a component type
 * with the loader of its world, giving a function that copies attributes into fields; a layout may
 * then name that type as a tag. The loader makes the objects, fills in the fields and only then
 * wakes the components, so a component can look up its children and use its settings as it wakes.
 * Mistakes add to an error count that grows over the life of the loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/LayoutBinding.h"
#include "support/TestSupport.h"

using engine::Layouts;
using engine::Vector2;

namespace {

// A screen as the game writes one: it finds its children by path when it wakes.
class Popup : public engine::Component {
public:
    float duration = 0.7f;
    std::string title;
    engine::Text* titleText = nullptr;
    bool sawFieldsAtWake = false;
    // Shared by all tests in the process, so a test that counts wakes has to reset it first.
    static inline int wakes = 0;
    // Runs once the whole tree and the attributes are in place. It notes what it could see at that
    // moment, so a loader that woke components too early would leave the flag false or the title
    // null. The exact comparison is sound because 2.5 has an exact float value.
    void awake() override {
        ++wakes;
        engine::Transform* t = transform()->find("Panel/Title");
        titleText = t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
        sawFieldsAtWake = duration == 2.5f && title == "Hello";
    }
};

// The text escapes its angle brackets as entities, so the XML reader hands the colour tags on as
// text instead of taking them for elements.
constexpr const char* kPopup = R"(<Object name="Popup" anchors="stretch">
  <Canvas sortOrder="7" hitTesting="false"/>
  <Popup duration="2.5" title="Hello"/>
  <Object name="Panel" size="600 300" pos="0 40">
    <CanvasGroup alpha="0.5"/>
    <Image sprite="builtin/UISprite" type="sliced" color="#102030ff"/>
    <Object name="Title" anchors="topStretch" pivot="0.5 1" size="0 80">
      <Text text="Hi &lt;color=#ff0000&gt;there&lt;/color&gt;" fontSize="40" alignment="middleCenter"/>
    </Object>
    <Object name="Hidden" active="false"><Image/></Object>
    <Object name="Grid" anchors="bottomStretch" pivot="0.5 0" size="0 100">
      <GridLayoutGroup cellSize="90 90" spacing="10 10" constraint="fixedColumnCount" constraintCount="4"/>
      <Object name="a"><Image/><Button interactable="false"/><LayoutElement ignoreLayout="true"/></Object>
    </Object>
  </Object>
</Object>)";

class LayoutLoader : public UiFixture {
protected:
    // Must run before a layout that uses the tag is read, since an unregistered tag counts as an
    // error.
    LayoutLoader() {
        Layouts::of(world).registerComponent<Popup>("Popup", [](Popup& p, engine::LayoutAttributes& a) {
            // The current value is passed as the fallback, so a layout without the attribute keeps
            // 0.7.
            p.duration = a.number("duration", p.duration);
            p.title = a.string("title");
        });
    }
    Layouts& layouts() { return Layouts::of(world); }
};

TEST_F(LayoutLoader, ACopyHasItsFieldsBeforeItWakesAndItsWholeTreeByPath) {
    // The second argument is the name under which mistakes in the text are reported.
    engine::GameObject* root = layouts().instantiateText(kPopup, "popup");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(layouts().errorCount(), 0);
    auto* popup = root->getComponent<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->sawFieldsAtWake);
    ASSERT_NE(popup->titleText, nullptr);
    EXPECT_EQ(popup->titleText->text(), "Hi <color=#ff0000>there</color>");
    auto* popupCanvas = root->getComponent<engine::Canvas>();
    EXPECT_EQ(popupCanvas->sortingOrder, 7);
    EXPECT_FALSE(popupCanvas->hitTesting);
    engine::Transform* panel = root->transform()->find("Panel");
    EXPECT_FLOAT_EQ(panel->gameObject()->getComponent<engine::CanvasGroup>()->alpha, 0.5f);
    EXPECT_EQ(engine::RectTransform::of(panel->gameObject())->anchoredPosition(), (Vector2{0, 40}));
    EXPECT_EQ(engine::RectTransform::of(panel->gameObject())->size(), (Vector2{600, 300}));
    auto* image = panel->gameObject()->getComponent<engine::Image>();
    EXPECT_EQ(image->type, engine::Image::Type::Sliced);
    EXPECT_NE(image->sprite(), nullptr);
    // The lookup by path also finds a child that is not active.
    EXPECT_FALSE(root->transform()->find("Panel/Hidden")->gameObject()->activeSelf());
    auto* button = root->transform()->find("Panel/Grid/a")->gameObject()->getComponent<engine::Button>();
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(button->gameObject()->getComponent<engine::LayoutElement>()->ignoreLayout());
    auto* grid = root->transform()->find("Panel/Grid")->gameObject()->getComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount(), 4);
    EXPECT_EQ(grid->cellSize(), (Vector2{90, 90}));
}

// A screen that opens in the middle of play is built with its scene: the prepared copy stays asleep and out
// of sight until the next copy of its path takes it (no new objects then), and the copy after is new.
TEST_F(LayoutLoader, APreparedCopyIsBuiltAsleepAndTakenByTheNextCopyOfItsPath) {
    platform::test::TempDir dir;
    std::filesystem::create_directories(dir.file("ui/test"));
    platform::test::writeFile(dir.file("ui/test/Prepared.xml"),
                              R"(<Object name="Prepared"><Popup duration="2.5" title="Hello"/></Object>)");
    const std::string assets = engine::Assets::root();
    // The asset root is shared state, so it is changed only around the call to prepare and then
    // put back. The two copies below are made after that, so they must come from what prepare has
    // read, not from the temporary folder.
    engine::Assets::setRoot(dir.path());
    Popup::wakes = 0;
    layouts().prepare("test/Prepared");
    engine::Assets::setRoot(assets);
    EXPECT_EQ(Popup::wakes, 0);
    // A search of the world does not see the sleeping copy, though its holder is among the roots
    // counted next.
    EXPECT_EQ(world.find("Prepared"), nullptr);
    const std::size_t roots = world.rootTransforms().size();
    engine::GameObject* taken = layouts().instantiate("test/Prepared");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(world.rootTransforms().size(), roots);  // the holder gave its place to the copy
    EXPECT_EQ(world.find("Prepared"), taken);
    EXPECT_EQ(Popup::wakes, 1);
    EXPECT_TRUE(taken->getComponent<Popup>()->sawFieldsAtWake);
    engine::GameObject* next = layouts().instantiate("test/Prepared");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, taken);
    // The prepared copy is used up by the first request, so the second builds a new tree and adds
    // one root.
    EXPECT_EQ(world.rootTransforms().size(), roots + 1);
    EXPECT_EQ(layouts().errorCount(), 0);
}

TEST_F(LayoutLoader, UnderAParentItKeepsItsLocalLayout) {
    engine::RectTransform* holder = rect("Holder", canvasObject, {-300, 0}, {800, 600});
    engine::GameObject* root = layouts().instantiateText(kPopup, "popup", holder->transform());
    auto* r = engine::RectTransform::of(root);
    EXPECT_EQ(r->size(), (Vector2{800, 600}));  // stretched over its new parent
    EXPECT_EQ(root->transform()->parent(), holder->transform());
    // The canvas centre is at x = 960 and the holder sits 300 to its left, so the stretched copy
    // is centred at 660.
    EXPECT_NEAR(r->worldRect().center().x, 960 - 300, 1e-3f);
    EXPECT_TRUE(root->activeInHierarchy());
}

TEST_F(LayoutLoader, MistakesAreReportedWithTheFileAndLine) {
    // Captures the log from before the first load, since the messages are checked by their text.
    platform::test::LogCapture log;
    const char* bad = R"(<Object name="Bad">
  <Image colr="#ffffff"/>
  <Object name="Label" anchors="sideways">
    <Text fontSize="big"/>
    <Wobbler/>
  </Object>
  <Object name="Check"><Toggle graphic="Nowhere"/></Object>
</Object>)";
    engine::GameObject* root = layouts().instantiateText(bad, "ui/bad");
    ASSERT_NE(root, nullptr);  // what reads is still made
    // Counted before the failing loads below, which are not part of the five.
    EXPECT_EQ(layouts().errorCount(), 5);
    EXPECT_TRUE(log.contains("ui/bad:2: Image: unknown attribute \"colr\""));
    EXPECT_TRUE(log.contains("ui/bad:3: Object: anchors"));
    EXPECT_TRUE(log.contains("ui/bad:4: Text: fontSize needs a number"));
    EXPECT_TRUE(log.contains("ui/bad:5: Wobbler: no component type"));
    EXPECT_TRUE(log.contains("no object at \"Nowhere\""));
    EXPECT_EQ(layouts().instantiate("ui/no/such/layout"), nullptr);
    EXPECT_TRUE(log.contains("missing layout: ui/no/such/layout"));
    // An element that is never closed is a different case from a wrong attribute: the text cannot
    // be read as XML, so nothing is built and the result is null.
    EXPECT_EQ(layouts().instantiateText("<Object name=\"x\">", "broken"), nullptr);
}

TEST_F(LayoutLoader, LayoutPathsNameFilesUnderTheUiFolder) {
    // The folder is put in front only when it is not there already, so both spellings lead to the
    // same file.
    EXPECT_EQ(Layouts::assetOf("ui/league/TopBar"), "ui/league/TopBar");
    EXPECT_EQ(Layouts::assetOf("commonui/Alert"), "ui/commonui/Alert");
    EXPECT_TRUE(Layouts::exists("ui/dev/Widgets"));
    EXPECT_TRUE(Layouts::exists("dev/Widgets"));
    // Assets copy a template built by code first, a layout otherwise.
    world.registerTemplate("ui/dev/Widgets", [](engine::World& w) { return w.createObject("FromCode"); });
    EXPECT_EQ(engine::Assets::instantiate("ui/dev/Widgets")->name(), "FromCode");
    EXPECT_EQ(engine::Assets::instantiate("ui/dev/LargeList")->name(), "LargeList");
}

// Every layout of the toolkit's own (the developer layouts) reads without an error; the screens'
// layouts name the game's components and are read by the game's tests.
TEST_F(LayoutLoader, EveryLayoutFileReadsCleanly) {
    std::filesystem::path folder = std::filesystem::path(engine::Assets::root()) / "ui" / "dev";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        std::string path =
            std::filesystem::relative(entry.path(), engine::Assets::root()).replace_extension().string();
        // The count is never reset in the loop, so each file is compared with the count before it
        // and a failure names the right one.
        int before = layouts().errorCount();
        EXPECT_NE(layouts().instantiate(path), nullptr) << path;
        EXPECT_EQ(layouts().errorCount(), before) << path;
        ++files;
    }
    // Without this a folder holding no layouts would pass, as the loop would check nothing.
    EXPECT_GE(files, 2);
}

TEST_F(LayoutLoader, TheBindingHelperChecksPathsAndComponents) {
    // Each entry pairs a path in the layout with the component type expected there.
    engine::GameObject* widgets = ui_test::expectLayoutBinds(
        world, "ui/dev/Widgets",
        {ui_test::bind<engine::Canvas>(""), ui_test::bind<engine::Text>("Bar/coinTxt"),
         ui_test::bind<engine::Button>("Controls/OkButton"), ui_test::bind<engine::Toggle>("Controls/Toggle"),
         ui_test::bind<engine::Slider>("Controls/Slider"),
         ui_test::bind<engine::InputField>("Controls/NameField"), ui_test::bind<engine::ScrollRect>("List")});
    ASSERT_NE(widgets, nullptr);
    // Its controls work by path through the hit test.
    int clicks = 0;
    widgets->transform()
        ->find("Controls/OkButton")
        ->gameObject()
        ->getComponent<engine::Button>()
        ->onClick.add([&] { ++clicks; });
    driver.click("Widgets/Controls/OkButton");
    driver.click("Widgets/Controls/LockedButton");
    // Only OkButton has the counting listener, so the press on LockedButton must leave the count
    // at 1.
    EXPECT_EQ(clicks, 1);
    auto* slider =
        widgets->transform()->find("Controls/Slider")->gameObject()->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 6);
}

}  // namespace
