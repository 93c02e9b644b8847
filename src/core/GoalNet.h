#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class Ball;
class BallBody;
class KickSession;
class K4RReplayManager;
class NetCloth;

namespace engine {
class Rigidbody;
}

// The bulge of the goal net: a hidden ball, launched where the match ball met the net, pushes the cloth
// of that net part and shrinks away. On the goal object, above its net parts.
class GoalNet : public engine::Component {
public:
    static GoalNet* instance() { return _instance.get(); }

    engine::Ref<engine::GameObject> realBall;
    engine::Ref<engine::GameObject> simBall;
    engine::Ref<BallBody> realBallRig;
    engine::Ref<engine::Rigidbody> simBallRig;
    // On the top and side net parts, in their planes.
    engine::Ref<engine::Transform> topTrans;
    engine::Ref<engine::Transform> leftTrans;
    engine::Ref<engine::Transform> rightTrans;
    engine::Ref<Ball> ball;
    // By net type.
    std::array<engine::Ref<NetCloth>, 4> cloths;
    engine::Vector3 orgScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 orgPos{0.0f, 0.0f, 0.0f};

    // A ball hit on the net part of type dex.
    void onHitNet(int dex);
    // Plays the bulge of net part dex for a ball at ballPos moving with ballVel (also from replays).
    void simEffect(engine::Vector3 ballVel, int dex, engine::Vector3 ballPos);
    void reset();
    void disableSimBall();
    void onRevive();

    bool hitted() const { return _hitted; }
    int addedEventsNum() const { return _addedEventsNum; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool findBall();
    engine::Routine shrink(float factor);

    static inline engine::Ref<GoalNet> _instance;

    bool _hitted = false;
    int _addedEventsNum = 0;
    engine::Ref<KickSession> _session;
    engine::Event<>::Token _reviveToken = 0;
    engine::Ref<K4RReplayManager> _recorder;
    engine::Event<>::Token _firstFrameToken = 0;
};
