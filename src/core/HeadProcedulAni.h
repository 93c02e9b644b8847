#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class PlayerAct;

// A short procedural head movement (a glance down at the ball while dribbling or running, a turn of the
// head after a header) added to a player by a state; the act's own look waits until it is over.
class HeadProcedulAni : public engine::Component {
public:
    static constexpr int DRIBBLING = 0;
    static constexpr int RUNNING = 1;
    static constexpr int HEADING = 2;

    int type = DRIBBLING;
    engine::Ref<engine::Transform> headTrans;
    engine::Tween::Ptr tween1;
    engine::Tween::Ptr tween2;

    // Pauses both tweens when they run, resumes them when paused.
    void onStateChange();

    void start() override;
    void onDestroy() override;

private:
    void dribbling();
    void running();
    void heading();
    // To euler (degrees) in downTime, then back to rest in upTime after upDelay counted from the start.
    void nod(engine::Vector3 euler, float downTime, engine::Ease downEase, float upTime, float upDelay);
    void finish();

    engine::Ref<PlayerAct> _act;
    bool _over = false;
};
