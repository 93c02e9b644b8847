#pragma once
#include <any>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

// An element that can be dragged: it tells its ancestors of every step by named messages ("onBeginDrag",
// "onEndDrag", "onDragEnter", "onDragExit", "onDragDrop") and moves the drag image it was given under the
// finger. Whoever hears "onBeginDrag" hands it the payload and the image.
class Dragable : public engine::Component,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::DropHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
public:
    std::any data;
    engine::Ref<engine::Image> delegateImg;
    bool dropOnSomething = false;
    // The element whose drag began last, for the whole run.
    static inline engine::Ref<Dragable> beginRender;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 pos{};

    void start() override;

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
    void onDrop(engine::PointerEventData& e) override;
    void onPointerEnter(engine::PointerEventData& e) override;
    void onPointerExit(engine::PointerEventData& e) override;

    static void resetStatics() { beginRender.reset(); }

private:
    void beginDrag();
    void drag(const engine::PointerEventData& e);
    void endDrag();
    void drop();
    void enter();
    void exit();
    void tell(std::string_view message, std::string_view logWord);
};
