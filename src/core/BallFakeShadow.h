#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class KickSession;

// A flat shadow under the ball that shrinks as the ball rises. Hidden while the player aims on the
// magnified ball; it goes when the ball goes.
class BallFakeShadow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Transform> myTrans;
    engine::Ref<KickSession> _session;
    engine::Event<>::Token _hideToken = 0;
    engine::Event<>::Token _showToken = 0;
};
