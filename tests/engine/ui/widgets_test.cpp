/*
 * Drives the scroll view, toggle, slider and input field with simulated presses, drags and keys,
 * and checks both their state and the events they send. Each test builds its widget from plain
 * objects under the fixture's canvas, adds a listener that records what it hears, and then acts
 * through the driver. The recorded lists are compared whole, so an event too many fails a test as
 * surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

class ScrollTest : public UiFixture {
protected:
    // A 400 high view over a column of 20 rows of 100, each a button.
    ScrollTest() {
        RectTransform* view = rect("List", canvasObject, {0, 0}, {300, 400});
        scroll = view->gameObject()->addComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        view->gameObject()->addComponent<engine::RectMask>();
        view->gameObject()->addComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
        content = rect("Content", view->gameObject(), {0, 0}, {0, 0}, {0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        auto* column = content->gameObject()->addComponent<engine::VerticalLayoutGroup>();
        // The column sets the rows' widths but leaves their heights at the 100 they were made
        // with.
        column->setChildControl(true, false);
        column->setChildForceExpand(true, false);
        // The content starts with no height; fitting it to the column makes it 20 x 100 = 2000,
        // which leaves 1600 to scroll in the 400 high view.
        content->gameObject()->addComponent<engine::ContentSizeFitter>()->setFit(
            engine::ContentSizeFitter::Fit::Unconstrained, engine::ContentSizeFitter::Fit::PreferredSize);
        for (int i = 0; i < 20; ++i) {
            engine::Image* cell = image("Row" + std::to_string(i), content->gameObject(), {0, 0}, {300, 100});
            cell->gameObject()->addComponent<engine::Button>()->onClick.add(
                [this, i] { clicked.push_back(i); });
        }
        scroll->content = content;
        // Lets the layout run before a test measures or presses anything.
        driver.frames();
    }
    // The content is anchored and pivoted at the view's top edge, so this is the distance
    // scrolled: 0 at the top, 1600 at the end, negative when pulled past the top.
    float offset() const { return content->anchoredPosition().y; }

    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollTest, ADragScrollsWithoutClickingAndTheListGlidesToAStop) {
    Vector2 middle = driver.centreOf("Canvas/List");
    driver.drag(middle, middle + Vector2{0, 150}, 5);
    EXPECT_TRUE(clicked.empty());
    float released = offset();
    // The content starts to follow only after the drag threshold, so that part of the 150 is lost.
    EXPECT_NEAR(released, 150 - engine::EventSystem::kDragThreshold, 30);
    driver.frames(10);
    EXPECT_GT(offset(), released + 10);  // inertia
    driver.frames(300);
    // The glide must end at exactly zero, not merely slow down, or the offset would still creep in
    // the frames below.
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
    float rest = offset();
    driver.frames(5);
    EXPECT_EQ(offset(), rest);
    // A tap (no drag) clicks the row under it, wherever the list stands; rows scrolled out are not hit.
    int shown = static_cast<int>((rest + 200) / 100);
    // The view's middle is 200 below its top. With a rest of 260, say, row (260 + 200) / 100 = 4
    // is under it, while row 8 starts at 800, beyond the view's lower edge at 660, so the second
    // click must reach nothing.
    driver.click("Canvas/List/Content/Row" + std::to_string(shown));
    driver.click("Canvas/List/Content/Row" + std::to_string(shown + 4));
    EXPECT_EQ(clicked, std::vector<int>{shown});
}

TEST_F(ScrollTest, PastTheEndItSpringsBackAndAPressStopsTheGlide) {
    Vector2 middle = driver.centreOf("Canvas/List");
    driver.drag(middle, middle + Vector2{0, -200}, 4);
    EXPECT_LT(offset(), 0);  // pulled past the top, with resistance
    EXPECT_GT(offset(), -200 + 10);
    driver.frames(120);
    EXPECT_NEAR(offset(), 0, 0.5f);
    // The normalized position runs from 1 at the top to 0 at the end.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(offset(), 2000 - 400, 1e-2f);
    // A negative speed carries the content back from the end into the list, so it is a free glide
    // that the press has to stop, not the spring at the edge.
    scroll->setVelocity({0, -3000});
    driver.frames(2);
    driver.press(middle);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
    float held = offset();
    driver.frames(5);
    EXPECT_EQ(offset(), held);
    driver.release();
}

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, AToggleFlipsOnClickAndShowsItsMark) {
    engine::Image* box = image("Toggle", canvasObject, {0, 0}, {60, 60});
    engine::Image* mark = image("Mark", box->gameObject(), {0, 0}, {40, 40});
    auto* toggle = box->gameObject()->addComponent<engine::Toggle>();
    toggle->graphic = mark;
    // The toggle starts off, so its mark has to be faded out before the first click.
    toggle->setIsOnWithoutNotify(false);
    std::vector<bool> seen;
    toggle->onValueChanged.add([&](bool on) { seen.push_back(on); });
    EXPECT_EQ(mark->crossFadeAlpha(), 0);
    driver.click("Canvas/Toggle");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(mark->crossFadeAlpha(), 1);
    driver.click("Canvas/Toggle/Mark");  // the mark is part of it
    toggle->setInteractable(false);
    driver.click("Canvas/Toggle");
    // Two entries for three clicks: the last one met a toggle that was not interactable.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, ASliderFollowsThePressAndTheDragAlongItsBar) {
    RectTransform* bar = rect("Slider", canvasObject, {0, 0}, {400, 40});
    bar->gameObject()->addComponent<engine::Image>();
    RectTransform* area = rect("Fill Area", bar->gameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    // Both anchors sit at the left edge, so the fill has no width until the slider gives it one.
    RectTransform* fill = rect("Fill", area->gameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 1});
    fill->gameObject()->addComponent<engine::Image>()->color = engine::Color::green;
    auto* slider = bar->gameObject()->addComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->setRange(0, 10);
    slider->setWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.add([&](float v) { seen.push_back(v); });
    engine::Rect r = bar->worldRect();
    // A press at 0.31 of the bar is 3.1 in a range of 10 and rounds to 3, so the fill covers 3/10
    // of 400 = 120.
    driver.press({r.xMin() + r.width * 0.31f, r.center().y});
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_NEAR(fill->worldRect().width, 120, 1e-3f);
    driver.moveTo({r.xMin() + r.width * 0.8f, r.center().y});
    // Past the bar's end the value is held at the maximum.
    driver.moveTo({r.xMax() + 100, r.center().y});
    driver.release();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
    // The old value of 10 no longer fits and is cut to 4. The list was compared before this, so
    // the test does not say whether listeners hear of it.
    slider->setRange(0, 4);
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(WidgetTest, AnInputFieldTakesTypedTextUntilItsEditEnds) {
    engine::Image* box = image("Name", canvasObject, {0, 0}, {400, 60});
    RectTransform* label = rect("Text", box->gameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    auto* text = label->gameObject()->addComponent<engine::Text>();
    RectTransform* hint = rect("Placeholder", box->gameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    auto* placeholder = hint->gameObject()->addComponent<engine::Text>();
    placeholder->setText("Your name");
    // Both labels cover the box; without this they would be hit in its place.
    text->raycastTarget = placeholder->raycastTarget = false;
    auto* field = box->gameObject()->addComponent<engine::InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.add([&](const std::string& s) { ended.push_back(s); });

    driver.type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    driver.click("Canvas/Name");
    EXPECT_TRUE(field->isFocused());
    // The placeholder goes on focus, while the text is still empty.
    EXPECT_FALSE(placeholder->enabled());
    driver.type("Şükrü Ж");
    // The limit counts characters, not bytes: the six kept here take nine bytes in UTF-8, and the
    // Ж is the one dropped.
    EXPECT_EQ(field->text(), "Şükrü ");
    EXPECT_EQ(text->text(), "Şükrü |");
    driver.key(engine::KeyCode::Backspace);
    // The first Backspace takes the space, the second the whole two-byte ü.
    driver.key(engine::KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Şükr");
    driver.key(engine::KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // The caret bar is shown only during an edit and never becomes part of the field's text.
    EXPECT_EQ(text->text(), "Şükr");
    // Focus again, then a press elsewhere ends the edit too.
    driver.click("Canvas/Name");
    driver.click(Vector2{50, 50});
    EXPECT_FALSE(field->isFocused());
    // The second edit changed nothing, yet its end is reported too.
    EXPECT_EQ(ended, (std::vector<std::string>{"Şükr", "Şükr"}));
}

}  // namespace
