#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

// Inside a list cell: the cells of a list rise (or come in from the right) one after another, each
// renderDelay later than the cell before it.
class RenderSlideShowEffect : public engine::Component {
public:
    engine::Ease showEase = engine::Ease::OutSine;
    bool noShowEffect = false;
    bool isUpDown = true;  // vertical entrance
    float duration = 0.3f;
    float renderDelay = 0.03f;  // per cell
    float horHideDis = 600;
    float verHideDis = 300;

    // The cell's place among its siblings.
    int order() const;
    virtual void show();
    virtual void hide();
    // When the entrance has ended.
    virtual void onShown() {}

    void awake() override;
    void start() override;
};
