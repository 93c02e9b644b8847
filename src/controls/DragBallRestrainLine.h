#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The two lines from the ball along the edges of the allowed goal sector; red while the drag points out of
// it.
class DragBallRestrainLine : public engine::Component {
public:
    static constexpr float LENGTH = 8;  // m

    engine::Ref<engine::LineRenderer> minRender;
    engine::Ref<engine::LineRenderer> maxRender;
    engine::Color orgColor{1.0f, 1.0f, 1.0f, 0.35f};
    engine::Color transparentColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color transparentColorRed{1.0f, 0.0f, 0.0f, 0.0f};

    void setVisible(bool on);
    bool visible() const { return _visible; }
    // From p, 8 m along the ground angles minRadian and maxRadian (atan2 of z over x); nothing when they
    // are the last drawn.
    void draw(engine::Vector3 p, float minRadian, float maxRadian);
    void setIsOutOfRange(bool out);
    bool isOutOfRange() const { return static_cast<bool>(_tint); }

private:
    engine::Routine tintRed();
    void colour(engine::Color start, engine::Color end);

    engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
    float _minRadian = 0;
    float _maxRadian = 0;
    bool _drawn = false;
    bool _visible = true;
    engine::RoutineHandle _tint;
};
