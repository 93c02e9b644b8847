#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine
class SimpleVList;

// Turns a horizontal list in a scroll view into pages: a drag ends on the cell nearest the centre line,
// a quick flick turns one page on, and the content glides there. Each cell has a child "center".
class ViewFlipper : public engine::Component, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    static constexpr const char* CELL_CENTER = "center";
    static constexpr float FLICK_PIXELS = 20;
    static constexpr float FLICK_SECONDS = 0.35f;

    engine::Ref<engine::ScrollRect> _scrollRect;
    int _currentRenderDex = 0;
    std::function<void()> onPageChange;
    engine::Vector3 _startPos{0, 0, 0};
    bool _needDamp = false;
    engine::Vector2 _targetPos{0, 0};
    float _startTime = 0;
    // The viewer's centre line.
    engine::Ref<engine::Transform> center;

    int currentRenderDex() const { return _currentRenderDex; }
    // Straight there, without the glide.
    void setCurrentRenderDex(int dex) { moveToDex(dex, true); }
    void moveToDex(int dex, bool directReach);
    void stopMove();
    void onClick() {}

    void onBeginDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;
    void awake() override;
    void update() override;

private:
    SimpleVList* list() const;
    int nearestToCenter(const SimpleVList& list, int n) const;
};
