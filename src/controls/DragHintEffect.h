#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

// The pulsing hint at the ball that invites the first drag. It follows the ball and goes at the first
// shot, when the touch-ball panel opens, and when a dribble starts.
class DragHintEffect : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/DragHintEffect";
    static constexpr const char* STATE = "dragHint";

    float orgScale() const { return _orgScale; }

    static DragHintEffect* create();
    void onStartDrag();
    void onEndDrag();

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void followBall();
    void tweenChild(float scale, float duration);

    float _orgScale = 1;
    int currentShootNum = 0;
    engine::Tween::Ptr _tween;
    engine::Event<>::Token _panelToken = 0;
};
