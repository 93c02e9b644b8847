// Lists of cells bound to data: one rebuild a frame, pooled cells, selection, insertions, kept headers,
// square grid cells and the page flipper, clicked and dragged through the real hit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/ARender.h"
#include "ui/framework/AUtoSetCellSize.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/framework/KeepRenderSibling.h"
#include "ui/framework/ListData.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/ViewFlipper.h"

namespace {

// A cell that shows its rank and name and notes what happened to it.
class NameRender : public ARender {
public:
    // Public tallies, so a test can tell how often a cell got data, was drawn or was clicked, and
    // not merely how it ended up.
    int sets = 0;
    int draws = 0;
    int clicks = 0;
    bool selected = false;

    void onSetData() override { ++sets; }
    // The number shown is renderOrder + 1, so order 1 holding "bob" reads "2. bob"; data that is
    // not a std::string reads "?". The Text may be absent, as in the Sample cell of kList, and
    // then just the count moves.
    void refreshView() override {
        ARender::refreshView();
        ++draws;
        const std::string* name = dataAs<std::string>();
        if (auto* t = getComponentInChildren<engine::Text>())
            t->setText(std::to_string(renderOrder + 1) + ". " + (name ? *name : "?"));
    }
    void onClickRender() override {
        ARender::onClickRender();
        ++clicks;
    }
    void onSelect() override { selected = true; }
    void onDisSelect() override { selected = false; }
};

// The label takes no raycasts, so a click on the middle of the cell lands on the image behind it.
// Selection is switched on here by needUpdateSelectRender; AClickSelectsTheCellAndTellsTheHandler
// switches it off on one cell.
constexpr const char* kCell = R"(<Object name="Cell" size="600 100">
    <Image color="#ffffff20"/><NameRender needUpdateSelectRender="true"/>
    <Object name="Text" anchors="stretch"><Text raycastTarget="false"/></Object>
    <Object name="center" size="2 2"/></Object>)";

// Sample, Header and Footer stand in the layout before any data comes. The two KeepRenderSibling
// rows must end up first and last however many cells are built between them. Heights matter to the
// position checks: 60 for the header and 100 for a cell.
constexpr const char* kList = R"(<Object name="Screen" anchors="stretch"><Canvas/>
    <Object name="List" size="700 900"><Image/>
      <ScrollRect content="Viewport/Content" viewport="Viewport" horizontal="false"/>
      <Object name="Viewport" anchors="stretch"><RectMask/>
        <Object name="Content" anchors="topStretch" pivot="0.5 1" size="0 0">
          <VerticalLayoutGroup childControlWidth="true" childForceExpandWidth="true"/>
          <ContentSizeFitter verticalFit="preferredSize"/>
          <SimpleVList renderTemplate="test/Cell"/>
          <Object name="Sample" size="0 100"><Image/><NameRender/></Object>
          <Object name="Header" size="0 60"><Image/><KeepRenderSibling/></Object>
          <Object name="Footer" size="0 60"><Image/><KeepRenderSibling keepInFirst="false"/></Object>
        </Object></Object></Object></Object>)";

// Each item is stored as a std::string and not as the literal's const char*, because the cells ask
// for their data by the exact type std::string and would otherwise show "?".
ListData names(std::initializer_list<const char*> items) {
    ListData out;
    for (const char* n : items)
        out.emplace_back(std::string(n));
    return out;
}

class Lists : public ScreenTest {
protected:
    // NameRender and the template are registered before kList is read, since that layout names
    // both. The lambda reaches cellTemplate through a virtual call made when a cell is needed,
    // after the derived fixture is complete, which is how PlainCells supplies its own cells.
    Lists() {
        UiLayouts::of(world).registerComponent<NameRender>("NameRender", configureARender);
        world.registerTemplate("test/Cell", [this](engine::World& w) { return cellTemplate(w); });
        screen = fromText(kList);
        list = find("Screen/List/Viewport/Content")->getComponent<SimpleVList>();
    }
    // Runs once for each cell built from the template. Cells taken from the pool do not pass here,
    // so the growth of made is the number of new ones.
    virtual engine::GameObject* cellTemplate(engine::World& w) {
        ++made;
        return UiLayouts::of(w).instantiateText(kCell, "test/Cell");
    }
    // Setting the data builds nothing by itself; the frame run after it does the rebuild. Look at
    // the cells only after this returns.
    void show(ListData data) {
        list->setDataProvider(std::make_shared<ListData>(std::move(data)));
        frames();
    }
    // The children of the content in order, by name of the cell's data ("Header", "ann", ...).
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (engine::Transform* t : list->transform()->children()) {
            // Pooled cells stay children of the content while hidden, so without this check old
            // cells would appear in the order.
            if (!t->gameObject()->activeSelf()) continue;
            auto* cell = t->gameObject()->getComponent<NameRender>();
            const std::string* name = cell ? cell->dataAs<std::string>() : nullptr;
            out.push_back(name ? *name : t->gameObject()->name());
        }
        return out;
    }
    // The dex-th cell shown, whatever stands before it.
    engine::GameObject* render(int dex) const {
        for (engine::Transform* t : list->transform()->children()) {
            engine::GameObject* o = t->gameObject();
            // The countdown sits last in the condition, so headers and hidden children do not use
            // up an index. With Header, ann, bob and dex 1: Header is passed over, ann lowers dex
            // to 0, and bob is returned.
            if (o->activeSelf() && o->getComponent<ARender>() && dex-- == 0) return o;
        }
        return nullptr;
    }
    // Needs a cell to be shown at dex: render gives null past the end and this does not check for
    // it.
    NameRender* cell(int dex) const { return render(dex)->getComponent<NameRender>(); }

    engine::GameObject* screen = nullptr;
    SimpleVList* list = nullptr;
    // Templates instantiated since the fixture was built. Tests with an earlier rebuild compare
    // differences against a saved value.
    int made = 0;
};

TEST_F(Lists, SampleCellsHideAndTheDataBuildsOnceAFrameDrawingTheFrameAfter) {
    EXPECT_FALSE(find("Screen/List/Viewport/Content/Sample"));
    EXPECT_EQ(list->getRenderNum(), 0);
    auto data = std::make_shared<ListData>(names({"ann", "bob", "cid"}));
    // The data is set twice in the same frame on purpose: the sets count of 1 on every cell below
    // shows that both calls ended in a single rebuild.
    list->setDataProvider(data);
    list->setDataProvider(data);
    EXPECT_EQ(list->getRenderNum(), 0);  // nothing before the late step
    frames();
    // The hidden sample cell is pooled like any other and taken first.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(render(0)->name(), "Sample");
    EXPECT_EQ(order(), (std::vector<std::string>{"Header", "ann", "bob", "cid", "Footer"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell(i)->sets, 1);
        EXPECT_EQ(cell(i)->renderOrder, i);
        // Data has arrived but nothing is drawn yet; refreshView runs in the following frame,
        // which is why draws becomes 1 only after the next frames().
        EXPECT_EQ(cell(i)->draws, 0);
    }
    frames();
    EXPECT_EQ(cell(1)->draws, 1);
    // Child 0 is the header and child 1 is ann in the reused Sample, which has no Text, so the
    // label is read from bob at child 2.
    EXPECT_EQ(find("Screen/List/Viewport/Content")
                  ->transform()
                  ->child(2)
                  ->find("Text")
                  ->gameObject()
                  ->getComponent<engine::Text>()
                  ->text(),
              "2. bob");
    // Five idle frames must not redraw a cell whose data has not changed.
    frames(5);
    EXPECT_EQ(cell(1)->draws, 1);
}

// The pool works as a stack. Cells of a, b, c go in by order, so v gets c's object, w gets b's and
// x gets a's; five names against three pooled cells leave two to be made.
TEST_F(Lists, RebuildsReuseThePooledCellsLastPooledFirst) {
    show(names({"a", "b", "c"}));
    std::vector<engine::GameObject*> first{render(0), render(1), render(2)};
    int madeBefore = made;
    show(names({"v", "w", "x", "y", "z"}));
    EXPECT_EQ(made - madeBefore, 2);
    EXPECT_EQ(render(0), first[2]);
    EXPECT_EQ(render(1), first[1]);
    EXPECT_EQ(render(2), first[0]);
    EXPECT_EQ(order(), (std::vector<std::string>{"Header", "v", "w", "x", "y", "z", "Footer"}));
    // The cell of z is pooled last and so is taken first for "solo". The other four stay in the
    // pool.
    engine::GameObject* last = render(4);
    show(names({"solo"}));
    EXPECT_EQ(made - madeBefore, 2);
    EXPECT_EQ(list->getRenderNum(), 1);
    EXPECT_EQ(render(0), last);
    EXPECT_EQ(list->_reuseRenderList.size(), 4u);  // hidden and kept as children
    EXPECT_EQ(order(), (std::vector<std::string>{"Header", "solo", "Footer"}));
    // Nothing empties it; a cell stripped of its component leaves the pool and a new one is made.
    show({});
    EXPECT_EQ(list->getRenderNum(), 0);
    list->setDataProvider(nullptr);
    frames();
    EXPECT_EQ(list->getRenderNum(), 0);
    // The back of the pool is the cell the next rebuild would take, so stripping this one makes
    // the rebuild meet a cell it cannot use. The frame after destroy lets the removal happen
    // before new data is shown.
    engine::GameObject* stripped = list->_reuseRenderList.back().get();
    world.destroy(stripped->getComponent<NameRender>());
    frames();
    madeBefore = made;
    show(names({"new"}));
    EXPECT_EQ(made - madeBefore, 1);
}

// Two rebuilds of two cells make four. Were the hidden Sample still taken from the pool, it would
// be three.
TEST_F(Lists, WithoutReuseARebuildMakesEveryCellAfresh) {
    list->reuseRenders = false;
    show(names({"a", "b"}));
    show(names({"c", "d"}));
    frames();
    EXPECT_EQ(made, 4);
    EXPECT_EQ(order(), (std::vector<std::string>{"Header", "c", "d", "Footer"}));
}

TEST_F(Lists, AClickSelectsTheCellAndTellsTheHandler) {
    NotingSound* sound = addSound();
    std::vector<engine::GameObject*> told;
    list->onSelectRenderHandler = [&](engine::GameObject* o) { told.push_back(o); };
    show(names({"a", "b", "c"}));
    frames();
    // The object is kept, not its index, so that the selection can be compared with the very cell
    // that was clicked.
    engine::GameObject* b = render(1);
    driver.click(engine::RectTransform::of(b)->worldRect().center());
    EXPECT_EQ(cell(1)->clicks, 1);
    EXPECT_TRUE(cell(1)->selected);
    EXPECT_FALSE(cell(0)->selected);
    EXPECT_EQ(list->getSelectedRender(), b);
    EXPECT_EQ(told, std::vector<engine::GameObject*>{b});
    EXPECT_EQ(sound->count(SoundManager::btnClickSound), 1);

    // A hidden cell cannot be selected: none is, and the handler hears of none.
    engine::GameObject* c = render(2);
    c->setActive(false);
    list->refreshSelectedRender(c);
    EXPECT_EQ(list->getSelectedRender(), nullptr);
    EXPECT_FALSE(cell(1)->selected);
    EXPECT_EQ(told.back(), nullptr);

    // A cell that does not select, and one that takes no click.
    cell(0)->needUpdateSelectRender = false;
    driver.click(engine::RectTransform::of(render(0))->worldRect().center());
    EXPECT_EQ(cell(0)->clicks, 1);
    EXPECT_EQ(told.size(), 2u);
    cell(0)->canClick = false;
    driver.click(engine::RectTransform::of(render(0))->worldRect().center());
    EXPECT_EQ(cell(0)->clicks, 1);
    EXPECT_EQ(sound->count(SoundManager::btnClickSound), 2);
}

TEST_F(Lists, ACellOutsideAListPlaysAndReactsWithoutSelection) {
    NotingSound* sound = addSound();
    // The cell's parent is the screen, not a list. Its template asks for selection, yet with no
    // list around it the click only reacts and plays its sound.
    engine::GameObject* loose = UiLayouts::instantiate("test/Cell", screen->transform());
    frames();
    driver.click(engine::RectTransform::of(loose)->worldRect().center());
    EXPECT_EQ(loose->getComponent<NameRender>()->clicks, 1);
    EXPECT_FALSE(loose->getComponent<NameRender>()->selected);
    EXPECT_EQ(sound->count(SoundManager::btnClickSound), 1);
}

// Order is checked right after each insertion, with no frame in between, because inserted cells
// are made at once. Cells already there keep both their object and their number, so the selected d
// is still selected after moving from place 1 to place 3.
TEST_F(Lists, InsertionsAddCellsWithoutARebuildAndHeadersStayPut) {
    show(names({"c", "d"}));
    list->refreshSelectedRender(render(1));
    list->insertFirst(names({"a", "b"}));
    EXPECT_EQ(order(), (std::vector<std::string>{"Header", "a", "b", "c", "d", "Footer"}));
    // Numbers are not unique after an insertion: a and b both get 0, while c and d keep 0 and 1
    // from the rebuild.
    EXPECT_EQ(cell(0)->renderOrder, 0);
    EXPECT_EQ(cell(1)->renderOrder, 0);
    EXPECT_EQ(cell(2)->renderOrder, 0);  // c: its number from the rebuild
    EXPECT_EQ(cell(3)->renderOrder, 1);
    EXPECT_EQ(list->getSelectedRender(), render(3));
    // The flag chooses the end: true appends after the last cell, false puts the item before the
    // first. The footer and header still enclose them, and the data provider grows along with the
    // cells, from 2 to 6.
    list->addData(std::string("e"), true);
    list->addData(std::string("z"), false);
    EXPECT_EQ(order(), (std::vector<std::string>{"Header", "z", "a", "b", "c", "d", "e", "Footer"}));
    EXPECT_EQ(list->dataProvider()->size(), 6u);
    frames();
    // Child 2 is a, behind the header and z. It reads "1. a" because its number is still 0,
    // although it is the second cell shown.
    EXPECT_EQ(find("Screen/List/Viewport/Content")
                  ->transform()
                  ->child(2)
                  ->find("Text")
                  ->gameObject()
                  ->getComponent<engine::Text>()
                  ->text(),
              "1. a");
    // The next full rebuild numbers them again, from the list's own data.
    list->setDataProvider(list->dataProvider());
    frames(2);
    EXPECT_EQ(cell(2)->renderOrder, 2);
    EXPECT_EQ(order(), (std::vector<std::string>{"Header", "z", "a", "b", "c", "d", "e", "Footer"}));
}

TEST_F(Lists, InsertingIntoAListWithoutDataAndTheSizesOfItsCells) {
    // No data was ever set, so the list has to create its own provider to hold the item.
    list->insertLast(names({"only"}));
    EXPECT_EQ(list->dataProvider()->size(), 1u);
    frames();
    // Sizes and positions come from the layout groups, so the layout is brought up to date before
    // they are read. The width of 700 is the content's, stretched to the cell by the layout group.
    engine::Canvas::forceUpdateCanvases();
    EXPECT_EQ(list->getRenderSize(), (engine::Vector2{700, 100}));
    EXPECT_EQ(list->getRenderSize(1).y, 100);  // by child position: the header stands first
    EXPECT_EQ(list->getRender(0), render(0));
    // The header takes 60 and the cell 100, so -160 is the cell's lower edge.
    EXPECT_EQ(list->getRenderPos(1).y, -160);  // under the header, from the content's top
    // An index past the end is no error: the cell comes back null and the position zero.
    EXPECT_EQ(list->getRender(7), nullptr);
    EXPECT_EQ(list->getRenderPos(7), (engine::Vector2{0, 0}));
}

// A template whose cells carry no cell component: they are never pooled, selected or counted.
class PlainCells : public Lists {
protected:
    engine::GameObject* cellTemplate(engine::World& w) override {
        ++made;
        return UiLayouts::of(w).instantiateText(R"(<Object name="Plain" size="600 100"><Image/></Object>)",
                                                "plain");
    }
};

TEST_F(PlainCells, AreNeverCountedOrPooled) {
    // Sample has a cell component and would be pooled and reused, which would spoil the counts, so
    // it goes first.
    world.destroy(list->transform()->find("Sample")->gameObject());
    frames();
    show(names({"a", "b"}));
    EXPECT_EQ(list->getRenderNum(), 0);
    // The list finds its old cells by their component, so a and b are not cleared away here: three
    // plain cells and two headers make five children.
    show(names({"c"}));
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(list->_reuseRenderList.empty());
    EXPECT_EQ(list->transform()->childCount(), 5);  // the header, the footer and every plain cell
}

TEST(DataProviderUtil, CopiesTheSourceAndGivesNothingForNothing) {
    std::vector<int> mine{3, 1, 2};
    DataProvider data = DataProviderUtil::make(mine);
    // Growing the source after make must not reach the provider, which keeps 3 items; the later
    // make from a pointer sees all 4.
    mine.push_back(9);
    ASSERT_EQ(data->size(), 3u);
    EXPECT_EQ(std::any_cast<int>((*data)[1]), 1);
    EXPECT_EQ(DataProviderUtil::make(static_cast<const std::vector<int>*>(nullptr)), nullptr);
    EXPECT_EQ(DataProviderUtil::make(&mine)->size(), 4u);
}

TEST_F(Lists, SquareGridCellsFillTheScreenWidth) {
    // The screen size is set before the grid is laid out, as the side is worked out from its
    // width: 1080 less six spacings of 10 is 1020, three cells of 340. The direct call below takes
    // 120 off 1920 and gives 450.
    engine::Screen::setSize(1080, 1920);
    engine::GameObject* grid = fromText(R"(<Object name="Grid" anchors="stretch"><Canvas/>
        <GridLayoutGroup spacing="10 10"/><AUtoSetCellSize/></Object>)");
    frames();
    EXPECT_EQ(grid->getComponent<engine::GridLayoutGroup>()->cellSize(), (engine::Vector2{340, 340}));
    EXPECT_FLOAT_EQ(AUtoSetCellSize::cellSide(1920, 20, 4), (1920 - 120) / 4.0f);
}

// Five pages of 600 in a viewer 800 wide; padding keeps the first and last page centred in bounds.
class Flipper : public Lists {
protected:
    // The list screen of the base fixture is still up, so the higher sortOrder puts the pages
    // above it and drags reach the viewer. With 100 of padding, a page of 600 sits centred in 800
    // at content x 0, and page n at -600 * n.
    Flipper() {
        engine::GameObject* root = fromText(R"(<Object name="Pages" anchors="stretch"><Canvas sortOrder="5"/>
            <Object name="Viewer" size="800 400"><Image/><RectMask/>
              <ScrollRect content="Content" horizontal="true" vertical="false"/><ViewFlipper center="Center"/>
              <Object name="Center" size="2 2"/>
              <Object name="Content" anchors="leftStretch" pivot="0 0.5" size="0 0">
                <HorizontalLayoutGroup padding="100 100 0 0" childControlHeight="true" childForceExpandHeight="true"/>
                <ContentSizeFitter horizontalFit="preferredSize"/>
                <SimpleVList renderTemplate="test/Cell"/>
              </Object></Object></Object>)");
        flipper = root->transform()->find("Viewer")->gameObject()->getComponent<ViewFlipper>();
        pages = root->transform()->find("Viewer/Content")->gameObject()->getComponent<SimpleVList>();
        flipper->onPageChange = [this] { ++pageChanges; };
        pages->setDataProvider(std::make_shared<ListData>(names({"p0", "p1", "p2", "p3", "p4"})));
        // Cells must be built and laid out before the viewer's middle is read, since every drag
        // starts from that point.
        frames(2);
        engine::Canvas::forceUpdateCanvases();
        middle = engine::RectTransform::of(flipper->gameObject())->worldRect().center();
    }
    // Left edge of the content: 0 on the first page and -2400 on the fifth.
    float contentX() const { return engine::RectTransform::of(pages->gameObject())->offsetMin().x; }
    // Long enough for a glide to come to rest; reading contentX sooner could catch it on the way.
    void settle() { runFor(1.0f); }

    ViewFlipper* flipper = nullptr;
    SimpleVList* pages = nullptr;
    engine::Vector2 middle;
    int pageChanges = 0;
};

TEST_F(Flipper, ASlowDragGlidesToTheNearestPageAndAFlickTurnsOne) {
    // Slowly two pages on, in 40 frames, ending nearest page 2.
    driver.drag(middle, middle - engine::Vector2{1150, 0}, 40);
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 2);
    EXPECT_FLOAT_EQ(contentX(), -1200);
    // Passing over page 1 is not reported: a move of two pages counts as one change.
    EXPECT_EQ(pageChanges, 1);
    // A quick flick of 30 pixels to the left from the drag's start: the next page.
    driver.drag(middle, middle - engine::Vector2{40, 0}, 4);
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 3);
    EXPECT_FLOAT_EQ(contentX(), -1800);
    // The same flick, slowly: it stays.
    driver.drag(middle, middle - engine::Vector2{40, 0}, 30);
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 3);
    // A flick to the right on the first page stays there.
    flipper->setCurrentRenderDex(0);
    frames();
    EXPECT_FLOAT_EQ(contentX(), 0);
    driver.drag(middle, middle + engine::Vector2{40, 0}, 4);
    settle();
    EXPECT_EQ(flipper->currentRenderDex(), 0);
    // The scroll view's spring at its edge carries the content on a little past the glide's end.
    EXPECT_NEAR(contentX(), 0, 15);
}

TEST_F(Flipper, MovesStraightToAPageHeldWithinTheList) {
    // Index 9 is held to 4, the last of five pages, and the jump is made without damping, so one
    // frame is enough to reach -600 * 4.
    flipper->setCurrentRenderDex(9);
    EXPECT_EQ(flipper->currentRenderDex(), 4);
    EXPECT_FALSE(flipper->_needDamp);
    frames();
    EXPECT_FLOAT_EQ(contentX(), -2400);
    // Glides from -2400 toward page 1 at -600, a way of 1800. One frame covers about 300, which
    // leaves the content near -2100, between the two bounds checked.
    flipper->moveToDex(1, false);
    EXPECT_TRUE(flipper->_needDamp);
    frames();
    EXPECT_LT(contentX(), -1800);  // a sixth of the way in one frame
    EXPECT_GT(contentX(), -2400);
    // After the stop the content stays between pages; nothing pulls it on to page 1 or back.
    flipper->stopMove();
    float stopped = contentX();
    frames(10);
    EXPECT_FLOAT_EQ(contentX(), stopped);
}

}  // namespace
