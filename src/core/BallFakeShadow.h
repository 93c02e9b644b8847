#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "services/QualityComponents.h"

class KickSession;

// A flat shadow under the ball that shrinks as the ball rises, the ball's when real-time shadows are off.
// Hidden while the player aims on the magnified ball; it goes when the ball goes.
class BallFakeShadow : public FakeShadow {
public:
    engine::Ref<engine::Transform> target;

    void follow(engine::Transform* ball, engine::Transform*) override { target = ball; }

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Transform> myTrans;
    engine::Ref<KickSession> _session;
    engine::Event<>::Token _hideToken = 0;
    engine::Event<>::Token _showToken = 0;
};
