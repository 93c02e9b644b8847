#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "services/QualityComponents.h"

// The flat shadow under a player when real-time shadows are off: it follows the ground point of its
// target, shrinks as the player rises, and steps aside while the big ball near it is touched.
class PlayerFakeShadow : public FakeShadow {
public:
    static constexpr float HEIGHT = 0.016f;
    static constexpr float HIDE_DISTANCE = 2.5f;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> myTrans;

    void follow(engine::Transform* point, engine::Transform* player) override {
        target = point;
        playerTrans = player;
    }

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void onTouchStart();
    void onTouchEnd();
    engine::Event<>::Token _startToken = 0;
    engine::Event<>::Token _endToken = 0;
};
