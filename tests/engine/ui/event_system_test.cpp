/*
 * Drives a pointer over canvases and checks which object takes it and which events follow. Buttons
 * made by the fixture write their names to a shared click list, while a recording component writes
 * every pointer event with the name of its object. The driver turns a path into the centre of that
 * object and presses there, so whatever lies in front at that point gets the click, not
 * necessarily the object named. That is how the tests on sorting, locking, cameras and masks tell
 * what is on top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"

using engine::Vector2;

namespace {

// Writes every pointer event it gets, with its object's name.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::DropHandler {
public:
    // The log belongs to the test and is only pointed to, so it must outlive the last event
    // delivered here.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void onPointerDown(engine::PointerEventData&) override { add("down"); }
    void onPointerUp(engine::PointerEventData&) override { add("up"); }
    void onPointerClick(engine::PointerEventData&) override { add("click"); }
    void onPointerEnter(engine::PointerEventData&) override { add("enter"); }
    void onPointerExit(engine::PointerEventData&) override { add("exit"); }
    void onBeginDrag(engine::PointerEventData&) override { add("beginDrag"); }
    void onDrag(engine::PointerEventData&) override {
        // Drag events repeat as the pointer moves, so a run of them from one object is written
        // once. An entry from another object in between starts a new run, which makes the log
        // independent of the number of moves.
        if (log_->empty() || log_->back() != name() + ":drag") add("drag");
    }
    void onEndDrag(engine::PointerEventData&) override { add("endDrag"); }
    void onDrop(engine::PointerEventData&) override { add("drop"); }

private:
    void add(const char* what) { log_->push_back(name() + ":" + what); }
    std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

class EventsTest : public UiFixture {
protected:
    engine::Button* button(const std::string& name, engine::GameObject* parent, Vector2 pos,
                           Vector2 size = {200, 80}) {
        engine::Image* img = image(name, parent, pos, size);
        auto* b = img->gameObject()->addComponent<engine::Button>();
        // The name is captured by value because the listener runs long after this call has
        // returned.
        b->onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }
    engine::GameObject* second(int sortingOrder) {
        engine::GameObject* o = world.createObject("Second");
        o->addComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        // Updated at once, as the fixture does for its own canvas, before children are added and
        // hit.
        engine::Canvas::forceUpdateCanvases();
        return o;
    }
    Log clicks;
};

TEST_F(EventsTest, AClickByPathRunsTheButtonOnce) {
    button("Ok", canvasObject, {0, 0});
    driver.click("Canvas/Ok");
    EXPECT_EQ(clicks, Log{"Ok"});
    // Further frames without a new press must not run the button again.
    driver.frames(3);
    EXPECT_EQ(clicks, Log{"Ok"});
}

TEST_F(EventsTest, TheTopMostCanvasAndSiblingTakeThePointer) {
    button("Under", canvasObject, {0, 0});
    button("Over", canvasObject, {0, 0});  // a later sibling draws on top
    driver.click("Canvas/Under");
    EXPECT_EQ(clicks, Log{"Over"});

    engine::GameObject* top = second(5);
    button("Popup", top, {0, 0});
    EXPECT_EQ(driver.topmostAt("Canvas/Under")->name(), "Popup");
    // A lower sort order puts the whole canvas underneath.
    top->getComponent<engine::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(driver.topmostAt("Canvas/Under")->name(), "Over");
    // Hits come front to back: the two siblings on the canvas of order 0, the later one first,
    // then the popup on the canvas of order -1.
    const auto& all = engine::EventSystem::current()->raycastAll(driver.centreOf("Canvas/Under"));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "Over");
    EXPECT_EQ(all[2]->name(), "Popup");
}

TEST_F(EventsTest, LockedCanvasesGroupsAndTargetsLetThePointerThrough) {
    button("Back", canvasObject, {0, 0});
    engine::GameObject* top = second(5);
    engine::Button* front = button("Front", top, {0, 0});
    // Presses at the centre of Back, where Front lies too, and returns a copy of the names
    // clicked. The list is cleared first so that each check stands alone, and each switch below is
    // put back before the next is tried, so only one is off at a time.
    auto tapBack = [&] {
        clicks.clear();
        driver.click("Canvas/Back");
        return clicks;
    };
    EXPECT_EQ(tapBack(), Log{"Front"});

    top->getComponent<engine::Canvas>()->hitTesting = false;
    EXPECT_EQ(tapBack(), Log{"Back"});
    top->getComponent<engine::Canvas>()->hitTesting = true;

    auto* group = top->addComponent<engine::CanvasGroup>();
    // Unlike a group that is not interactable, one that does not block raycasts is passed through,
    // so the button behind gets the click.
    group->blocksRaycasts = false;
    EXPECT_EQ(tapBack(), Log{"Back"});
    group->blocksRaycasts = true;

    front->getComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(tapBack(), Log{"Back"});
    front->getComponent<engine::Image>()->raycastTarget = true;

    // Not interactable: it still takes the hit, so nothing behind is clicked either.
    group->setInteractable(false);
    EXPECT_EQ(tapBack(), Log{});
    EXPECT_FALSE(front->isInteractable());
    group->setInteractable(true);
    front->setInteractable(false);
    EXPECT_EQ(tapBack(), Log{});
    front->setInteractable(true);
    EXPECT_EQ(tapBack(), Log{"Front"});

    front->gameObject()->setActive(false);
    EXPECT_EQ(tapBack(), Log{"Back"});
}

TEST_F(EventsTest, ACanvasOfACameraThatIsOffIsNeitherDrawnNorHit) {
    button("Back", canvasObject, {0, 0});
    engine::GameObject* top = second(5);
    button("Front", top, {0, 0});
    engine::GameObject* camObject = world.createObject("UICamera");
    auto* camera = camObject->addComponent<engine::Camera>();
    top->getComponent<engine::Canvas>()->worldCamera = camera;
    camera->depth = 10;  // camera canvases draw under overlays
    // Front has the higher sort order, yet its canvas now belongs to a camera and Back's is still
    // an overlay, so Back wins whatever the order or the camera depth.
    driver.click("Canvas/Back");
    EXPECT_EQ(clicks, Log{"Back"});
    // With both canvases on one camera the sort order decides again, and 5 puts Front on top.
    canvasObject->getComponent<engine::Canvas>()->worldCamera = camera;
    camera->depth = 0;
    clicks.clear();
    driver.click("Canvas/Back");
    EXPECT_EQ(clicks, Log{"Front"});
    camera->setEnabled(false);
    clicks.clear();
    // The point is passed instead of the path, and neither canvas may be hit there while their
    // camera is off.
    driver.click(driver.centreOf("Canvas/Back"));
    EXPECT_EQ(clicks, Log{});
    EXPECT_EQ(engine::EventSystem::current()->topmostHit(driver.centreOf("Canvas/Back")), nullptr);
}

TEST_F(EventsTest, AMaskClipsHitsToItsRectangle) {
    engine::RectTransform* view = rect("View", canvasObject, {0, 0}, {200, 200});
    view->gameObject()->addComponent<engine::RectMask>();
    button("Inside", view->gameObject(), {0, 50}, {100, 60});
    // The mask reaches 100 units up from its centre. Inside covers 20 to 80 and is hit; Outside
    // covers 120 to 180, so its own centre is clipped away and the click finds no button.
    button("Outside", view->gameObject(), {0, 150}, {100, 60});
    driver.click("Canvas/View/Inside");
    driver.click("Canvas/View/Outside");
    EXPECT_EQ(clicks, Log{"Inside"});
}

TEST_F(EventsTest, PointerEventsArriveInOrder) {
    Log log;
    engine::Image* a = image("A", canvasObject, {-300, 0}, {200, 200});
    engine::Image* b = image("B", canvasObject, {300, 0}, {200, 200});
    a->gameObject()->addComponent<Recorder>(&log);
    b->gameObject()->addComponent<Recorder>(&log);
    Vector2 pa = driver.centreOf("Canvas/A"), pb = driver.centreOf("Canvas/B");

    // Moving there first puts the enter before the press; the click at the same point then adds no
    // second enter.
    driver.moveTo(pa);
    driver.click(pa);
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click"}));

    log.clear();
    // Drag events keep going to A, where the press began, even while the pointer is over B. B gets
    // the enter and the drop, and the release over B gives A an up but no click.
    driver.drag(pa, pb, 6);
    EXPECT_EQ(log, (Log{"A:down", "A:exit", "A:beginDrag", "A:drag", "B:enter", "A:drag", "A:up", "B:drop",
                        "A:endDrag"}));

    // Down on one and up on another is no click, and a slight move is no drag.
    log.clear();
    // The pointer still rests on B after the drag. Pressing straight on A therefore logs the down
    // before B's exit and A's enter, and the move of 4 pixels stays short of a drag, so the
    // release still clicks.
    driver.press(pa + Vector2{4, 0});
    driver.moveTo(pa + Vector2{8, 0});
    driver.release();
    EXPECT_EQ(log, (Log{"A:down", "B:exit", "A:enter", "A:up", "A:click"}));
}

TEST_F(EventsTest, AHandlerMayDestroyItsOwnScreen) {
    engine::GameObject* popup = second(3);
    engine::Button* ok = button("Ok", popup, {0, 0});
    // Added after the listener that writes the name, so the click is recorded before the popup is
    // destroyed. The event is still being delivered at that moment, which is the case under test.
    ok->onClick.add([popup] { engine::destroy(popup); });
    driver.click("Second/Ok");
    EXPECT_EQ(clicks, Log{"Ok"});
    driver.frames(2);
    EXPECT_EQ(world.find("Second"), nullptr);
    // The centre of the 1920 x 1080 screen, where the button stood.
    EXPECT_EQ(engine::EventSystem::current()->topmostHit({960, 540}), nullptr);
}

}  // namespace
