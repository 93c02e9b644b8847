/*
 * Runs tweens against components in a live world and checks the values they have reached at chosen
 * frames. Each test starts its tweens through the static Tween functions, advances time by whole
 * frames, then reads the component back. A frame lasts a sixtieth of a second, so a tween of 0.5 s
 * is halfway after 15 frames and done after 30. Callbacks capture locals of the test by reference,
 * so those locals must outlive the frames that are run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Ease;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

// Members initialise in the order they are declared: the world makes the panel and the panel takes
// the components, so a new member must stand after whatever it uses.
class UiTween : public ::testing::Test {
protected:
    engine::World world;
    engine::GameObject* panel = world.createObject("Panel");
    engine::RectTransform* rect = panel->addComponent<engine::RectTransform>();
    engine::CanvasGroup* group = panel->addComponent<engine::CanvasGroup>();
    engine::Image* image = panel->addComponent<engine::Image>();
};

TEST_F(UiTween, FadeFillColourAndAnchoredMoveReachTheirEnds) {
    Tween::fade(group, 0, 0.5f)->setEase(Ease::Linear);
    Tween::fillAmount(image, 0.25f, 0.5f)->setEase(Ease::Linear);
    // No ease is set here, so only the end colour is checked, not the one halfway.
    Tween::color(image, engine::Color::red, 0.5f);
    Tween::anchorPos(rect, {100, -40}, 0.5f)->setEase(Ease::Linear);
    world.runFrames(15);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    // The fill starts at 1, so halfway it is 1 - 0.75 / 2 = 0.625.
    EXPECT_NEAR(image->fillAmount, 0.625f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().x, 50, 1e-3f);
    world.runFrames(15);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(image->color, engine::Color::red);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{100, -40}));
}

TEST_F(UiTween, FromToJumpsAtOnceEvenBeforeItsDelay) {
    Tween::scale(panel->transform(), Vector3{0.01f, 0.01f, 0.01f}, Vector3::one, 0.4f)
        ->setDelay(0.5f)
        ->setEase(Ease::OutBack);
    Tween::anchorPos(rect, {0, -300}, {0, 0}, 0.3f)->setDelay(0.09f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.01f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, -300}));
    world.runFrames(29);  // still in the delay
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.01f);
    // 29 + 12 = 41 frames, which is 11 past the 30 of the delay: about 0.18 s into a scale of 0.4
    // s, where the ease is already above its end value.
    world.runFrames(12);
    EXPECT_GT(panel->transform()->localScale().x, 1.0f);  // the back ease overshoots
    world.runFrames(20);
    EXPECT_EQ(panel->transform()->localScale(), Vector3::one);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(UiTween, AWholeNumberCountsUpAndRelativeMovesAddToTheStart) {
    int coins = 100;
    std::vector<int> seen;
    Tween::toInt(
        panel, [&] { return coins; }, [&](int v) { coins = v; }, 150, 0.6f)
        ->setEase(Ease::Linear)
        ->onUpdate([&] { seen.push_back(coins); });
    panel->transform()->setLocalPosition({10, 20, 0});
    Tween::localMove(panel->transform(), {0, 60, 0}, 1)->setRelative()->setDelay(1);
    world.runFrames(18);
    EXPECT_EQ(coins, 125);
    world.runFrames(20);
    EXPECT_EQ(coins, 150);
    // 0.6 s is 36 frames. 38 have run by now, so the count also shows that updates stop once the
    // tween is done.
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    world.runFrames(90);
    EXPECT_EQ(panel->transform()->localPosition(), (Vector3{10, 80, 0}));
}

TEST_F(UiTween, ALinkedScreenThatIsGoneStopsTheTweenAndItsCallbacks) {
    engine::GameObject* screen = world.createObject("Screen");
    int completes = 0;
    Tween::fade(group, 0, 1)->setLink(screen)->onComplete([&] { ++completes; });
    world.runFrames(10);
    engine::destroy(screen);
    world.runFrames(60);
    EXPECT_EQ(completes, 0);
    // The fade had run 10 of its 60 frames when the screen went, so an alpha still above zero
    // shows that it stopped partway.
    EXPECT_GT(group->alpha, 0.0f);
    // A fade of a graphic whose object goes dies with it.
    auto t = Tween::fade(image, 0, 1)->onComplete([&] { ++completes; });
    engine::destroy(panel);
    world.runFrames(70);
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(completes, 0);
}

TEST(ShakeTween, TremblesWithinItsStrengthAndComesBackToRest) {
    engine::World world;
    engine::Random::InitState(7);
    engine::GameObject* icon = world.createObject("icon");
    icon->transform()->setLocalPosition({50, 20, 0});
    int completes = 0;
    Tween::shakePosition(icon->transform(), 0.9f, Vector3{7, 7, 0}, 40, 90)->onComplete([&] { ++completes; });
    float farthest = 0;
    int moved = 0;
    Vector3 last = icon->transform()->localPosition();
    for (int f = 0; f < 53; ++f) {
        world.step();
        Vector3 p = icon->transform()->localPosition();
        farthest = std::max(farthest, (p - Vector3{50, 20, 0}).magnitude());
        moved += p != last;
        last = p;
        EXPECT_FLOAT_EQ(p.z, 0);
    }
    // Each axis may move by at most 7, so the farthest corner lies 7 * sqrt(2), about 9.9, from
    // rest.
    EXPECT_LE(farthest, 7 * std::sqrt(2.0f) + 1e-3f);
    EXPECT_GT(farthest, 2);
    EXPECT_GT(moved, 40);
    // 0.9 s is 54 frames: after 53 the shake is still running, and the two frames below carry it
    // past its end.
    EXPECT_EQ(completes, 0);
    world.runFrames(2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(icon->transform()->localPosition(), (Vector3{50, 20, 0}));
}

}  // namespace
