#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class MainViewTab;

// A quick horizontal swipe anywhere on the hub moves to the neighbouring tab. Presses on other screens
// over the hub are not tracked.
class DragToSlideView : public engine::Component {
public:
    static inline float _lastDragTime = -1000;  // the run's last accepted swipe
    static void resetStatics() { _lastDragTime = -1000; }

    engine::Vector3 _downPos;
    float _downTime = 0;
    int _frame = 0;
    bool _isDown = false;

    // A swipe: dir.x > 0 to the right.
    void onDrag(engine::Vector3 dir);

    void update() override;

private:
    MainViewTab* tabBar() const;
    bool pressIsOnHub() const;
};
