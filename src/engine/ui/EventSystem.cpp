/*
 * Turns the state of the mouse into handler calls on interface objects. update refreshes the
 * position, movement and topmost hit in data_, then handles press, release, hover and drag in that
 * order. The handlers share that one data_, and the objects press stores in it decide who gets the
 * later up, click and drag calls. The hovered chain is kept as object ids and looked up again
 * before each call, because a handler may destroy objects further along.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace engine {

EventSystem* EventSystem::current() {
    World* w = World::current();
    UiSystem* ui = w ? UiSystem::find(*w) : nullptr;
    return ui ? ui->eventSystem() : nullptr;
}

void EventSystem::onEnable() {
    UiSystem::of(world()).addEventSystem(this);
}

// It says nothing more: the objects it tracked may be going with it (a scene load, the world's end).
void EventSystem::onDisable() {
    UiSystem::of(world()).removeEventSystem(this);
    hovered_.clear();
    data_ = PointerEventData{};
}

const std::vector<GameObject*>& EventSystem::raycastAll(Vector2 screenPoint) {
    UiSystem::of(world()).raycast(screenPoint, hits_);
    objects_.clear();
    for (const UiHit& h : hits_)
        objects_.push_back(h.object);
    return objects_;
}

GameObject* EventSystem::topmostHit(Vector2 screenPoint) {
    const std::vector<GameObject*>& hits = raycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::isPointerOverGameObject() {
    Vector3 p = Input::mousePosition();
    return topmostHit({p.x, p.y}) != nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before the old object hears of it, so onDeselect already sees the new selection, and
    // selecting the same object again from there returns at once.
    selected_ = object;
    if (old)
        ExecuteEvents::execute<DeselectHandler>(old, [this](DeselectHandler& h) { h.onDeselect(data_); });
}

void EventSystem::update() {
    Vector3 p = Input::mousePosition();
    Vector2 position{p.x, p.y};
    // Taken before the position is overwritten, as it needs the last frame's value.
    data_.delta = position - data_.position;
    data_.position = position;
    data_.hit = topmostHit(position);
    // A quick tap can go down and up within one frame; press runs first so that release finds the
    // objects it stored.
    if (Input::getMouseButtonDown(0)) press();
    if (Input::getMouseButtonUp(0)) release();
    enterAndExit(data_.hit.get());
    // In the frame of the release the drag has already been ended, so no step follows it.
    if (Input::getMouseButton(0) && !Input::getMouseButtonUp(0)) dragStep();
}

void EventSystem::selectOnPress(GameObject* target) {
    GameObject* selectable = nullptr;
    // The nearest Selectable at or above the target is selected. Pressing on empty space, or on
    // something with no Selectable above it, clears the selection.
    for (Transform* t = target ? target->transform() : nullptr; t && !selectable; t = t->parent()) {
        if (t->gameObject()->getComponent<Selectable>()) selectable = t->gameObject();
    }
    setSelectedGameObject(selectable);
}

void EventSystem::press() {
    GameObject* target = data_.hit.get();
    data_.eligibleForClick = true;
    // The jump from the pointer's last place to the press is not movement of a drag, so it is
    // dropped.
    data_.delta = Vector2::zero;
    data_.dragging = false;
    // Set before any handler runs, so onInitializePotentialDrag can switch it off for this drag.
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pressHit = target;
    selectOnPress(target);
    // The hit is read from data_ again and not from target, since the deselect handler has run in
    // between and may have destroyed the object.
    GameObject* pressed = ExecuteEvents::executeHierarchy<PointerDownHandler>(
        data_.hit.get(), [this](PointerDownHandler& h) { h.onPointerDown(data_); });
    // Nothing takes the press itself: the click goes to what would take it.
    if (!pressed) pressed = ExecuteEvents::handlerOf<PointerClickHandler>(data_.hit.get());
    data_.pointerPress = pressed;
    data_.pointerDrag = ExecuteEvents::handlerOf<DragHandler>(data_.hit.get());
    if (GameObject* drag = data_.pointerDrag.get()) {
        ExecuteEvents::execute<InitializePotentialDragHandler>(
            drag, [this](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data_); });
    }
}

void EventSystem::release() {
    ExecuteEvents::execute<PointerUpHandler>(data_.pointerPress.get(),
                                             [this](PointerUpHandler& h) { h.onPointerUp(data_); });
    GameObject* clickHandler = ExecuteEvents::handlerOf<PointerClickHandler>(data_.hit.get());
    GameObject* pressed = data_.pointerPress.get();
    // The object stored at the press must also be the click handler under the release. Pressing a
    // button's label and releasing on its icon still clicks the button; releasing over another
    // button clicks neither.
    if (pressed && pressed == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::execute<PointerClickHandler>(
            pressed, [this](PointerClickHandler& h) { h.onPointerClick(data_); });
    }
    // The drop comes before the end of the drag and before pointerDrag is cleared, so the receiver
    // can still read what was dragged.
    if (data_.dragging && data_.pointerDrag) {
        ExecuteEvents::executeHierarchy<DropHandler>(data_.hit.get(),
                                                     [this](DropHandler& h) { h.onDrop(data_); });
    }
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    if (data_.dragging) {
        ExecuteEvents::execute<EndDragHandler>(data_.pointerDrag.get(),
                                               [this](EndDragHandler& h) { h.onEndDrag(data_); });
    }
    data_.dragging = false;
    data_.pointerDrag = nullptr;
}

void EventSystem::dragStep() {
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    if (!data_.dragging) {
        float moved = Vector2::Distance(data_.position, data_.pressPosition);
        // Moving 6 pixels across and 8 up is a distance of exactly 10 and starts the drag;
        // anything shorter waits for a later frame.
        if (data_.useDragThreshold && moved < kDragThreshold) return;
        ExecuteEvents::execute<BeginDragHandler>(drag, [this](BeginDragHandler& h) { h.onBeginDrag(data_); });
        data_.dragging = true;
    }
    // The drag takes the press from whatever else had it: no click follows.
    if (GameObject* pressed = data_.pointerPress.get(); pressed && pressed != data_.pointerDrag.get()) {
        // Reached only when different objects hold the press and the drag. An object that holds
        // both keeps its press, gets its up call at the release and can still be clicked.
        ExecuteEvents::execute<PointerUpHandler>(pressed,
                                                 [this](PointerUpHandler& h) { h.onPointerUp(data_); });
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
    }
    // Once away from the press point a drag is reported each frame, even with the pointer at rest.
    // It is skipped only for a pointer that has not moved and stands exactly on the press point.
    if (data_.delta != Vector2::zero || data_.position != data_.pressPosition) {
        ExecuteEvents::execute<DragHandler>(data_.pointerDrag.get(),
                                            [this](DragHandler& h) { h.onDrag(data_); });
    }
}

// Exits go to the objects the pointer left, from the lowest up to the one it is still over; enters to
// those it came over, likewise.
void EventSystem::enterAndExit(GameObject* target) {
    // A null target is not cut short here: the chain may still hold objects that need their exit,
    // also when the one last entered is gone.
    if (target && data_.pointerEnter.get() == target) return;
    auto hovered = [this](const GameObject* o) {
        return std::find(hovered_.begin(), hovered_.end(), o->objectId()) != hovered_.end();
    };
    // The lowest object at or above the target that is already hovered; it and its parents get
    // neither exit nor enter.
    const GameObject* common = nullptr;
    for (Transform* t = target ? target->transform() : nullptr; t && !common; t = t->parent()) {
        if (hovered(t->gameObject())) common = t->gameObject();
    }
    // Counts the ids below the common object. Going from a label to an icon in the same button,
    // the chain label, button, panel has button in common, so kept is 1: the label exits, the icon
    // enters, and the chain becomes icon, button, panel. With nothing in common, the whole chain
    // exits.
    std::size_t kept = 0;
    while (kept < hovered_.size() && (!common || hovered_[kept] != common->objectId()))
        ++kept;
    for (std::size_t i = 0; i < kept; ++i) {
        auto* o = static_cast<GameObject*>(Object::lookup(hovered_[i]));
        ExecuteEvents::execute<PointerExitHandler>(o,
                                                   [this](PointerExitHandler& h) { h.onPointerExit(data_); });
    }
    hovered_.erase(hovered_.begin(), hovered_.begin() + static_cast<std::ptrdiff_t>(kept));
    data_.pointerEnter = target;
    entering_.clear();
    for (Transform* t = target ? target->transform() : nullptr; t && t->gameObject() != common;
         t = t->parent())
        entering_.push_back(t->gameObject()->objectId());
    // The chain is complete before the enter calls begin, with the new objects in front to keep
    // the lowest first.
    hovered_.insert(hovered_.begin(), entering_.begin(), entering_.end());
    for (ObjectId id : entering_) {
        auto* o = static_cast<GameObject*>(Object::lookup(id));
        ExecuteEvents::execute<PointerEnterHandler>(
            o, [this](PointerEnterHandler& h) { h.onPointerEnter(data_); });
    }
}

}  // namespace engine
