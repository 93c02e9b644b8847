/*
 * Draws an object's three local axes as coloured lines. start builds one child per axis, named
 * from kAxes, and update finds the children again by those names and resets their end points each
 * frame, so the lines follow the object as it moves and turns.
 */
#include "controls/NeedDirLineObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/LineRenderer.h"

namespace {

const char* const kAxes[] = {"right", "up", "forward"};

}  // namespace

void NeedDirLineObject::start() {
    if (!engine::World::current()->developerMode()) {
        setEnabled(false);
        return;
    }
    // Same order as kAxes and as the axes array in update; one index links all three.
    const engine::Color colours[] = {engine::Color::red, engine::Color::green, engine::Color::blue};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = engine::GameObject::create(kAxes[i]);
        go->transform()->setParent(transform(), false);
        auto* line = go->addComponent<engine::LineRenderer>();
        line->startWidth = line->endWidth = 0.03f;
        line->startColor = line->endColor = colours[i];
    }
}

void NeedDirLineObject::update() {
    engine::Transform* t = transform();
    const engine::Vector3 axes[] = {t->right(), t->up(), t->forward()};
    for (int i = 0; i < 3; ++i) {
        engine::Transform* child = t->find(kAxes[i]);
        auto* line = child ? child->gameObject()->getComponent<engine::LineRenderer>() : nullptr;
        // The points are absolute: an unturned object at (1, 0, 0) gets its right line from there
        // to (4, 0, 0).
        if (line) line->positions = {t->position(), t->position() + axes[i] * LENGTH};
    }
}
