#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The bullet-time overlay's canvas, reached through instance() while it exists; its circle image is the
// overlay's asset. Nothing in the game reads either yet.
class BulletTimeCanvas : public engine::Component {
public:
    engine::Ref<engine::GameObject> circleImg;

    static BulletTimeCanvas* instance() { return _instance.get(); }

    void awake() override { _instance = this; }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

private:
    static inline engine::Ref<BulletTimeCanvas> _instance;
};
