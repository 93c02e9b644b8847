#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Moves a player's root onto where an animation has carried his body (a dive, a tackle, a fall), at the
// end of the frame, since the clips keep the displacement in the bones.
class ApplyPosByAni : public engine::Component {
public:
    // Made on first use on its own object "ApplyPosByAni", which dies with the scene.
    static ApplyPosByAni* instance();

    // The target's place and its facing in the ground plane, taken now, go to rootTrans at the end of the
    // frame; rootTrans keeps its height.
    void apply(engine::Transform* target, engine::Transform* rootTrans);

    void awake() override;
    void onDestroy() override;

private:
    engine::Routine moveRoot(engine::Vector3 p, engine::Vector3 forward, engine::Ref<engine::Transform> root);

    static inline engine::Ref<ApplyPosByAni> _instance;
};
