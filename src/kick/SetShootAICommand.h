#pragma once
#include "core/KickEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class APlayer;

// The band of the kicker's body a ball height meets, as a fraction r of his collider's height:
// below 0.35 LOW, below 0.65 MIDDLE, below 0.8 HIGH, TOP above.
TouchPoint touchPointOfHeight(float r);

// Chooses the kicker's shot state for a ball that reaches him, by where it meets his body, and installs
// it: a header or a bicycle kick at the top, a volley in the middle, a ground shot below.
class SetShootAICommand {
public:
    TouchPoint touchPoint = TouchPoint::LOW;
    engine::Vector3 startForward{0.0f, 0.0f, 0.0f};
    engine::Ref<APlayer> _player;

    virtual ~SetShootAICommand() = default;

    virtual void excute(APlayer& player);
    // Where the ball meets him; the ball's present position unless a command knows better.
    virtual engine::Vector3 ballPos() const;

    TouchPoint getTouchPoint(const APlayer& player) const;
    engine::Transform* ballTrans() const;
};
