#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
struct Collision;
}

// A dartboard of the dart kick: flat on the ground facing up, or upright facing along +z. A ball on its
// scoring face (the collider tagged "dart") scores 3, 2 or 1 by ring and wins the kick; a ball that misses
// it loses the kick. A bull's-eye (3) gives the chance back.
class Dartboard : public engine::Component {
public:
    static constexpr const char* DART_TAG = "dart";
    static constexpr const char* BALL_TAG = "ball";
    // A scoring contact counts up to this long after a first contact with the board's other parts.
    static constexpr float SCORING_WINDOW = 0.05f;

    bool isUp = false;
    float radius0 = 0.35f;  // the 3-point ring's outer radius, m
    float radius1 = 0.76f;  // the 2-point ring's
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> p1Effect;
    engine::Ref<engine::GameObject> p2Effect;
    engine::Ref<engine::GameObject> p3Effect;
    engine::Ref<engine::Transform> centerTrans;
    float _hitTime = 0;  // first contact with a part other than the face, 0 until then
    engine::Ref<engine::Transform> ballTrans;
    bool _isCornor = false;
    bool _hittedBall = false;
    bool canHitBall = true;
    int f = 0;

    // Points by distance from the centre: 3 within radius0, 2 within radius1, else 1.
    static int pointsAt(float distance, float radius0, float radius1);

    void onHitBall(int points);
    void onBoardCollision(const engine::Collision& collision);

    void start() override;
    void lateUpdate() override;

private:
    engine::Routine subscribe();
    void popUp(engine::GameObject* effect, engine::Vector3 contact);
};
