#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// The burst at the ball when it is struck (and the goal's, larger and slower): its pieces swell and fade
// out, eased as a tween would, and it hides itself when it is over. Kept hidden in the scene and switched
// on again for the next strike, it starts over from the look it was built with: switching it on makes
// nothing new.
class ShootEffect : public engine::Component {
public:
    float duration = 0.35f;  // s
    float growth = 2.5f;

    // First in every update: switched on in any update, it moves from the next frame on, as a newly made
    // effect would.
    int executionOrder() const override;
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    struct Piece {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 built;
    };
    struct Fade {
        engine::Ref<engine::SpriteRenderer> sprite;
        float built;  // alpha
    };
    void noteFades(const engine::Transform& at);
    void show(float t);

    std::vector<Piece> pieces_;
    std::vector<Fade> fades_;
    double elapsed_ = 0;  // s
};
