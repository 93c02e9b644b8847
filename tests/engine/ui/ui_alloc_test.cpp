#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

// Every allocation of this test program through new is counted, so a test can see that a stretch of frames
// made none. Each form of new and delete is replaced, so that no block meets a delete of another allocator
// (a sanitizer's, say).
namespace {
std::atomic<std::uint64_t> gNews{0};

void* counted(std::size_t size) noexcept {
    gNews.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* countedOrThrow(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return countedOrThrow(size);
}
void* operator new[](std::size_t size) {
    return countedOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

// A large screen whose list is dragged up and down, hit-tested and drawn each frame, as a player scrolls.
TEST(UiFrameHeap, AScrollingFrameAllocatesNothing) {
    engine::Screen::reset();
    engine::World world;
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    engine::GameObject* screen = engine::Layouts::of(world).instantiate("ui/dev/LargeList");
    ASSERT_NE(screen, nullptr);
    engine::Canvas::forceUpdateCanvases();
    engine::Vector2 middle =
        engine::RectTransform::of(screen->transform()->find("List")->gameObject())->worldRect().center();
    engine::InputState& input = engine::Input::state();
    engine::UiDrawList list;
    int frame = 0;
    auto step = [&] {
        input.beginFrame();
        // Presses and drags in turns of 40 frames: up, then down again.
        int phase = frame % 40;
        float y = middle.y + static_cast<float>(phase < 20 ? phase : 40 - phase) * 25.0f;
        input.moveTo({middle.x, y});
        if (phase == 0) input.press(engine::MouseButton::Primary, {middle.x, y});
        if (phase == 39) input.release(engine::MouseButton::Primary);
        world.step();
        engine::UiSystem::of(world).buildDrawList(list);
        ++frame;
    };
    for (int i = 0; i < 200; ++i)
        step();
    engine::RectTransform* content =
        engine::RectTransform::of(screen->transform()->find("List/Viewport/Content")->gameObject());
    float lowest = 1e9f, highest = -1e9f;
    std::uint64_t before = gNews.load();
    for (int i = 0; i < 200; ++i) {
        step();
        lowest = std::min(lowest, content->anchoredPosition().y);
        highest = std::max(highest, content->anchoredPosition().y);
    }
    EXPECT_EQ(gNews.load() - before, 0u);
    EXPECT_GT(highest - lowest, 200);  // it did scroll
    EXPECT_GT(list.vertices.size(), 1000u);
}

}  // namespace
