#pragma once
#include <string>

#include "engine/animation/AnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class AniControler;

// The developer scene's kicker, standing in for a free kick's shot state: he holds the ball on its spot
// and hands the shot to the player; once the shot data is complete he strikes, and the ball leaves at
// the strike's contact. After the flight everything goes back for the next shot. Each shot's outcome is
// logged: where the tap met the ball, how far the ball curled off its first line and how high it rose.
class ShootTestKicker : public engine::Component {
public:
    static constexpr const char* STRIKE = "ShootStright_R";

    engine::Vector3 spot{0.0f, 0.0f, 20.0f};
    float flightTime = 3.0f;  // s watched before the next shot

    int shots() const { return _shots; }
    // The strike's contact, heard on the body's model.
    void onContact();

    void start() override;

private:
    engine::Routine play();
    void prepare();
    void placeBehindBall(engine::Vector3 dir, float behind, float beside);
    void logBigBall();
    engine::Routine watchFlight();

    engine::Ref<AniControler> _ani;
    int _shots = 0;
    bool _struck = false;
};

// Hands the strike clips' "contact" events of the model's animator to the kicker.
class ShootTestContact : public engine::Component, public engine::AnimationEventListener {
public:
    engine::Ref<ShootTestKicker> kicker;
    void onAnimationEvent(const engine::AnimationEvent& event, const std::string& stateName) override;
};
