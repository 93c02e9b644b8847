#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Ball;

// The ball-drop talent, one per shot: while the finger stays down on a ball in flight above half a metre,
// the ball dips harder and glows. It ends for good with the kick's decision, the keeper's hold or a
// dribble; a player taking the ball only suspends it.
class BallDropTalent : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "BallDropTalent";
    static constexpr const char* EFFECT_TEMPLATE = "prefabs/BallDropEffect";
    static constexpr float DROP = 2.2f;  // m/s of vertical speed lost per second
    static constexpr float MIN_HEIGHT = 0.5f;

    engine::Ref<Ball> _ball;
    engine::Ref<engine::GameObject> effect;

    static BallDropTalent* create();

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void showEffect(bool on);
};
