#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The player's drag-to-aim input, as the dribble talent reads it. A stand-in until the shot input lands:
// it holds the drag's state and does nothing itself.
class DragBallDirtection : public engine::Component {
public:
    bool restrainToShootDir = false;

    static DragBallDirtection* instance() { return _instance.get(); }

    bool isDragingBall() const { return _isDragingBall; }
    bool dragLongEnough() const { return _dragLongEnough; }

    void awake() override { _instance = this; }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

protected:
    bool _isDragingBall = false;
    bool _dragLongEnough = false;

private:
    static inline engine::Ref<DragBallDirtection> _instance;
};
