#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class AniControler;
class BasePlayer;
class PlayerMove;

// A developer stand-in for a field player's AI state: runs to and fro along a route, stops at each end
// to watch the ball, and (when given a turn) strikes at regular times with his body parts on.
class BenchRunner : public engine::Component {
public:
    static constexpr const char* STRIKE_STATE = "ShootStright_R";
    static constexpr const char* RUN_STATE = "StandOrRun";

    engine::Vector3 from{0.0f, 0.0f, 0.0f};
    engine::Vector3 to{0.0f, 0.0f, 0.0f};
    float speed = 5.0f;
    float pause = 1.0f;       // seconds watching the ball at each end, and before the first leg
    float firstStrikeAt = 0;  // seconds after the scene starts
    float strikeEvery = 0;    // 0: he never strikes
    bool glances = true;      // down at the ball as he sets off on the outward leg

    bool striking() const { return _striking; }
    int strikes() const { return _strikes; }

    void start() override;
    void update() override;

private:
    void strike();
    void strikeDone();

    engine::Ref<PlayerMove> _move;
    engine::Ref<AniControler> _ani;
    engine::Ref<BasePlayer> _body;
    bool _towardTo = true;
    bool _striking = false;
    bool _watching = true;
    int _strikes = 0;
    float _watchUntil = 0;
    float _nextStrike = 0;
};
