/*
 * Gives UI tests a world, a canvas and a pointer driver, with helpers that build rectangles and
 * images under a parent. The constructor updates the canvases once, before any test adds children
 * to them. The helpers hand back plain pointers to components that stay with their objects.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiDriver.h"

// A world with one canvas on a 1920 x 1080 screen (one canvas unit a pixel) and a driver for the pointer.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvasObject = world.createObject("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
        engine::Canvas::forceUpdateCanvases();
    }

    // A child rectangle with centred anchors and pivot unless told otherwise.
    static engine::RectTransform* rect(const std::string& name, engine::GameObject* parent,
                                       engine::Vector2 pos, engine::Vector2 size,
                                       engine::Vector2 anchorMin = {0.5f, 0.5f},
                                       engine::Vector2 anchorMax = {0.5f, 0.5f}) {
        engine::GameObject* o = engine::GameObject::create(name);
        auto* r = o->addComponent<engine::RectTransform>();
        o->transform()->setParent(parent->transform(), false);
        // The size delta is added to the span between the anchors. With both anchors at one point
        // it is the size itself; with anchors at 0 and 1 across a parent 600 wide, a delta of 0
        // gives a width of 600.
        r->setAnchors(anchorMin, anchorMax);
        r->setSizeDelta(size);
        r->setAnchoredPosition(pos);
        return r;
    }
    static engine::Image* image(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                engine::Vector2 size) {
        return rect(name, parent, pos, size)->gameObject()->addComponent<engine::Image>();
    }

    engine::World world;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    // Built from the world, so it must stay declared after it.
    ui_test::UiDriver driver{world};
};
