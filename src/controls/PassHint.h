#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Marks the team-mate to pass to, over his head, until the kick's first shot or touch point.
class PassHint : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/PassHint";
    static constexpr float HEIGHT = 3;  // m above the team-mate

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> graphic;
    engine::Ref<engine::Transform> myTrans;

    static PassHint* create(engine::Transform* target);

    void awake() override;
    void start() override { refresh(); }
    void update() override { refresh(); }

private:
    void refresh();
};
