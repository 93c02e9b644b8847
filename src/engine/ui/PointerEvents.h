#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace engine {

// The pointer as the event system tracks it: positions in screen pixels, what it went down on, what it
// drags and what it is over. Objects are weak handles: a handler may destroy them.
struct PointerEventData {
    Vector2 position{0.0f, 0.0f};
    Vector2 delta{0.0f, 0.0f};
    Vector2 pressPosition{0.0f, 0.0f};
    bool dragging = false;
    bool eligibleForClick = false;
    // Cleared by a handler of "potential drag" (a slider) to drag from the first pixel.
    bool useDragThreshold = true;
    Ref<GameObject> hit;           // the top-most interface object under the pointer
    Ref<GameObject> pressHit;      // the one under it when it went down
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    Ref<GameObject> pointerEnter;  // the object it is over
};

// Pointer handlers: a component that derives from one gets that event when it is active and enabled.
// Events go to the object under the pointer or to the nearest parent that handles them.
class PointerEnterHandler {
public:
    virtual void onPointerEnter(PointerEventData& data) = 0;

protected:
    ~PointerEnterHandler() = default;
};
class PointerExitHandler {
public:
    virtual void onPointerExit(PointerEventData& data) = 0;

protected:
    ~PointerExitHandler() = default;
};
class PointerDownHandler {
public:
    virtual void onPointerDown(PointerEventData& data) = 0;

protected:
    ~PointerDownHandler() = default;
};
class PointerUpHandler {
public:
    virtual void onPointerUp(PointerEventData& data) = 0;

protected:
    ~PointerUpHandler() = default;
};
// A press and a release on the same object, with no drag between.
class PointerClickHandler {
public:
    virtual void onPointerClick(PointerEventData& data) = 0;

protected:
    ~PointerClickHandler() = default;
};
// On the press, before any drag: a scroll view stops gliding.
class InitializePotentialDragHandler {
public:
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;

protected:
    ~InitializePotentialDragHandler() = default;
};
class BeginDragHandler {
public:
    virtual void onBeginDrag(PointerEventData& data) = 0;

protected:
    ~BeginDragHandler() = default;
};
class DragHandler {
public:
    virtual void onDrag(PointerEventData& data) = 0;

protected:
    ~DragHandler() = default;
};
class EndDragHandler {
public:
    virtual void onEndDrag(PointerEventData& data) = 0;

protected:
    ~EndDragHandler() = default;
};
// A drag released over this object.
class DropHandler {
public:
    virtual void onDrop(PointerEventData& data) = 0;

protected:
    ~DropHandler() = default;
};
// Focus moved away (a press elsewhere): an input field ends its edit.
class DeselectHandler {
public:
    virtual void onDeselect(PointerEventData& data) = 0;

protected:
    ~DeselectHandler() = default;
};

namespace ExecuteEvents {

// Whether the object has an active and enabled component that handles H.
template <class H>
bool canHandle(const GameObject* object) {
    if (!object) return false;
    for (const auto& c : object->components()) {
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or the nearest parent that handles H; null for none.
template <class H>
GameObject* handlerOf(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (canHandle<H>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

// Calls call(handler) on each handling component of the object; true when there was one. A handler may
// add or destroy components (or the object): the others are looked up again by id.
template <class H, class F>
bool execute(GameObject* object, F&& call) {
    if (!object) return false;
    constexpr std::size_t kMax = 16;
    std::array<ObjectId, kMax> ids{};
    std::size_t n = 0;
    for (const auto& c : object->components()) {
        if (n < kMax && dynamic_cast<H*>(c.get())) ids[n++] = c->objectId();
    }
    bool handled = false;
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(Object::lookup(ids[i]));
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c));
        handled = true;
    }
    return handled;
}

// Sends to the nearest handler up from object; the object that handled it, or null.
template <class H, class F>
GameObject* executeHierarchy(GameObject* object, F&& call) {
    GameObject* target = handlerOf<H>(object);
    if (target) execute<H>(target, call);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
