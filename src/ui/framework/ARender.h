#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// The base of every list cell: bound to one data object, it redraws itself in the frame after its data
// was written (or whenever something asks), and a click plays the click sound and, when asked for, makes
// it the selected cell of its list.
class ARender : public engine::Component,
                public engine::PointerClickHandler,
                public engine::PointerDownHandler,
                public engine::PointerUpHandler {
public:
    bool _needRefreshView = false;
    bool clickEffect = false;  // read by no code
    bool playSoundWhenSelect = true;
    // The place of the cell's data in its list's data; cells that show a rank show renderOrder + 1.
    int renderOrder = 0;
    std::any _data;
    bool needUpdateSelectRender = false;
    bool canClick = true;

    const std::any& data() const { return _data; }
    void setData(std::any data);
    // The data as T, or null when it holds something else.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }
    void setNeedRefresh() { _needRefreshView = true; }

    virtual void onSetData() {}
    virtual void refreshView() { _needRefreshView = false; }
    virtual void onClickRender();
    virtual void onSelect() {}
    virtual void onDisSelect() {}
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}

    void onPointerClick(engine::PointerEventData& data) override;
    void onPointerDown(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    void update() override;
};
