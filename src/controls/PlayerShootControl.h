#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// The kick scene's hand-over to the player: each time an AI state gives the ball to the player it sets
// up the aim input (the drag, or the sweeping arrow), and the aim opens the touch-ball panel.
class PlayerShootControl : public engine::Component {
public:
    static constexpr float ARROW_SWEEP = 80;  // degrees per second of the alternate input

    bool usingDragControl = true;

    void setControl();
    void onChooseDirAndPower(engine::Vector3 shootDir, float powerPercent);
    void onChooseDirAndPowerAndTouchPoint(engine::Vector3 shootDir, float powerPercent);
    bool subscribed() const { return _token != 0; }

    void start() override;
    void onDestroy() override;

private:
    engine::Routine subscribe();
    void setRestrain();

    engine::Event<>::Token _token = 0;
};
