#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BallBody;

// Keeps the ball rolling straight at its slowly damped speed after a trap or a dribble touch, until the
// next shot, a stronger contact, the ball going out or the goal line. Added to the ball with no settings.
class BallKeepMovingAfterDribble : public engine::Component {
public:
    engine::Vector3 vel{0.0f, 0.0f, 0.0f};
    int shootNum = 0;

    void awake() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    void remove();

    engine::Vector3 _orgVel{0.0f, 0.0f, 0.0f};
    engine::Ref<BallBody> _rig;
};
