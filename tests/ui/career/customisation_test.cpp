// The player's customisation: every kind of cell writes its value into the career, the preview figure
// and the slot file, and tells the session where it should; the name keeps to the first contract's rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/K4RGlobalSession.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "looks/PlayerColors.h"
#include "looks/PlayerModel.h"
#include "looks/SetClothes.h"
#include "ui/career/CustomPages.h"
#include "ui/career/CustomPlayerView.h"
#include "ui/career/CustomRenders.h"
#include "ui/hub/HubSceneTest.h"

namespace {

// Starts a career in a hub scene, opens the customisation screen over it and acts on its cells,
// name field and pages. After each action the tests compare separate copies of the choice: the
// career in memory, the record read back from the slot and, for cells, the preview figure.
// Listeners on the session count number, kit and name events, and tests that expect exact counts
// reset them before each action. The last test skips the hub and the screen, and drives the kits
// page alone.
const std::string SCREEN = "CustomPlayerView/";

// Asks the cookie for the slot's record at each call instead of looking at career(), so a value
// that changed only in memory does not pass. With no record it returns a default
// K4RGlobalStatusVO.
K4RGlobalStatusVO onDisk() {
    return K4RGlobalCookie::getData(K4RGlobalCookie::current_data_name()).value_or(K4RGlobalStatusVO{});
}

class Customisation : public HubSceneTest {
protected:
    // The listeners are added after the view has been created and has run two frames, so events
    // raised while the screen opens are not counted.
    CustomPlayerView* open() {
        newCareer();
        enterHub();
        view = CustomPlayerView::create([this] { ++closed; });
        world->runFrames(2);
        auto& session = *K4RGlobalSession::instance();
        session.onNumberChange.add([this] { ++numberEvents; });
        session.onKitChange.add([this] { ++kitEvents; });
        session.onNameChange.add([this] { ++nameEvents; });
        return view;
    }
    // Gives null both when the path finds no object and when the object has no SimpleVList.
    SimpleVList* list(const std::string& path) const {
        engine::GameObject* o = world->find(SCREEN + path);
        return o ? o->getComponent<SimpleVList>() : nullptr;
    }
    // Keeps the list's render order, so an index here is the position that CellCase::dex refers
    // to.
    std::vector<CustomRender*> cells(SimpleVList* l) const {
        std::vector<CustomRender*> out;
        for (int i = 0; i < l->getRenderNum(); ++i)
            out.push_back(l->getRender(i)->getComponent<CustomRender>());
        return out;
    }
    // Clicks by position, not by path. The canvases are updated first, because a pending layout
    // would leave the rectangle, and so the click, in the wrong place.
    void clickObject(engine::GameObject* o) {
        engine::Canvas::forceUpdateCanvases();
        driver->click(engine::RectTransform::of(o)->worldRect().center());
    }

    CustomPlayerView* view = nullptr;
    int closed = 0, numberEvents = 0, kitEvents = 0, nameEvents = 0;
};

// One click and its expected effects. The member pointers name the field to read in the career and
// in the figure, so a single loop can check every kind of cell.
struct CellCase {
    const char* tab;
    const char* list;
    int dex;    // the cell clicked
    int value;  // what it offers
    int K4RGlobalStatusVO::*career;
    int PlayerModel::*preview;
    int numberEvents, kitEvents;
};

TEST_F(Customisation, EveryCellKindWritesCareerPreviewSlotFileAndItsEvent) {
    using C = K4RGlobalStatusVO;
    using M = PlayerModel;
    // Position and value differ where a list does not start at 0: numbers start at 2, so cell 5
    // offers 7, and kits start at 1, so cell 11 offers 12.
    const CellCase cases[] = {
        {"tab0", "pages/common/skin/viewport/content", 2, 2, &C::mySkinColor, &M::skin, 0, 0},
        {"tab0", "pages/common/number/viewport/content", 5, 7, &C::myNumber, &M::number, 1, 0},
        {"tab1", "pages/hair/style/viewport/content", 4, 4, &C::myHairStyle, &M::hairStyle, 0, 0},
        {"tab1", "pages/hair/color/viewport/content", 1, 1, &C::myHairColor, &M::hairColor, 0, 0},
        {"tab1", "pages/hair/beard/viewport/content", 3, 3, &C::myBeardStyle, &M::beardStyle, 0, 0},
        {"tab2", "pages/kits/kit/viewport/content", 11, 12, &C::myKit, &M::kit, 0, 1},
        {"tab3", "pages/shoes/shoes/viewport/content", 5, 5, &C::myShoes, &M::shoes, 0, 0},
    };
    open();
    PlayerModel* preview = CustomPlayerView::previewOf(*view);
    ASSERT_NE(preview, nullptr) << "the screen has its figure";
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.list);
        // Cleared for each row, so the expected 0 or 1 belongs to this click alone.
        numberEvents = kitEvents = 0;
        driver->click(SCREEN + "tabs/" + c.tab);
        world->runFrames(3);
        SimpleVList* l = list(c.list);
        ASSERT_NE(l, nullptr);
        std::vector<CustomRender*> all = cells(l);
        // Guards the indexing below; the value check after it proves that the click will land on
        // the intended choice.
        ASSERT_GT(static_cast<int>(all.size()), c.dex);
        ASSERT_EQ(all[static_cast<std::size_t>(c.dex)]->value(), c.value);
        clickObject(all[static_cast<std::size_t>(c.dex)]->gameObject());
        world->runFrames(2);
        EXPECT_EQ(career().*c.career, c.value);
        // The test makes no save call of its own, so the click must have caused the write.
        EXPECT_EQ(onDisk().*c.career, c.value) << "saved at once";
        EXPECT_EQ(preview->*c.preview, c.value);
        EXPECT_EQ(numberEvents, c.numberEvents);
        EXPECT_EQ(kitEvents, c.kitEvents);
        // The cells were collected before the click, so this relies on the list keeping the same
        // objects when the mark moves.
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i]->transform()->find(CustomRender::MARK)->gameObject()->activeSelf(),
                      static_cast<int>(i) == c.dex)
                << "the mark is on the chosen cell only, not on " << i;
    }
    // The figure wears what was chosen.
    EXPECT_EQ(preview->getComponent<SetClothes>()->currentKit, 12);
    view->onClose();
    world->runFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(find<CustomPlayerView>(), nullptr);
}

TEST_F(Customisation, TheListsOfferWhatTheCareerMayWearAndMarkItsChoice) {
    open();
    SimpleVList* numbers = list("pages/common/number/viewport/content");
    SimpleVList* skins = list("pages/common/skin/viewport/content");
    ASSERT_NE(numbers, nullptr);
    std::vector<int> offered;
    for (CustomRender* cell : cells(numbers)) {
        offered.push_back(cell->value());
        // Compared in both directions: the cell with 9 must show its mark and the others must hide
        // theirs.
        EXPECT_EQ(cell->transform()->find(CustomRender::MARK)->gameObject()->activeSelf(), cell->value() == 9)
            << "the new career's number 9 is marked";
    }
    std::vector<int> expected;
    for (int n = 2; n <= 21; ++n)
        expected.push_back(n);
    EXPECT_EQ(offered, expected);
    const PlayerColors* palette = CustomPlayerView::paletteOf(*view);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(skins->getRenderNum(), static_cast<int>(palette->skinColors.size()));
    // Skin values are zero-based indexes into the palette, so the last cell offers the size less
    // one.
    EXPECT_EQ(cells(skins).back()->value(), static_cast<int>(palette->skinColors.size()) - 1);

    driver->click(SCREEN + "tabs/tab2");
    world->runFrames(3);
    std::vector<int> kits;
    for (CustomRender* cell : cells(list("pages/kits/kit/viewport/content")))
        kits.push_back(cell->value());
    // Stops the test on a wrong size, since front() and back() are undefined on an empty vector.
    ASSERT_EQ(kits.size(), 30u) << "no first pack bought: kits 1 to 30";
    EXPECT_EQ(kits.front(), 1);
    EXPECT_EQ(kits.back(), 30);
}

TEST_F(Customisation, ATypedNameIsCleanedAndAnEmptyOneIgnored) {
    open();
    auto* field = world->find(SCREEN + "pages/common/name")->getComponent<engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Ada");
    auto* page = world->find(SCREEN + "pages/common")->getComponent<CustomCommonView>();
    // The rows run in order on one career. The first loses its outer spaces, control character and
    // angle brackets, the second is cut from 26 letters to 20, and the last two clean to nothing,
    // so they must leave the second row's name in place.
    const struct {
        const char* typed;
        const char* stored;
        int events;
    } cases[] = {
        {"  Zed\x01<b>  ", "Zedb", 1},
        {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst", 1},
        {"   ", "Abcdefghijklmnopqrst", 0},
        {"<>\t", "Abcdefghijklmnopqrst", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        nameEvents = 0;
        // Sets the text silently, so the explicit onEndEditName call is the one that commits it
        // and the event count belongs to that call.
        field->setTextWithoutNotify(c.typed);
        page->onEndEditName();
        EXPECT_EQ(career().playerName, c.stored);
        EXPECT_EQ(onDisk().playerName, c.stored);
        EXPECT_EQ(nameEvents, c.events);
    }
}

// Outside a running career's session a kit is saved and nothing makes a session for the event.
TEST_F(Customisation, AKitChosenBeforeAnySessionIsOnlySaved) {
    newCareer();
    // Puts a record in the slot before the kit is chosen, so the later read has a saved career to
    // compare with.
    K4RGlobalCookie::saveCurrentLeague();
    ASSERT_FALSE(K4RGlobalSession::hasInstance());
    // The page sits on a bare object with no CustomPlayerView around it, so choosing a kit has to
    // work without the screen.
    auto* page = world->createObject("kits")->addComponent<CustomKitsView>();
    page->onChooseKit(7);
    EXPECT_EQ(onDisk().myKit, 7);
    EXPECT_FALSE(K4RGlobalSession::hasInstance());
}

}  // namespace
