#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Ball;

// The kick scene's fixed objects. The scene sets all but keeper and bullEye.
class ObjectsInScene : public engine::Component {
public:
    static ObjectsInScene* instance() { return _instance.get(); }

    engine::Ref<Ball> ball;
    engine::Ref<engine::Transform> doorTrans;
    engine::Ref<engine::GameObject> keeper;  // null in a kick without one
    engine::Ref<engine::Transform> leftPostTrans;
    engine::Ref<engine::Transform> rightPostTrans;
    std::string bullEyeTemplate;  // template path
    engine::Ref<engine::GameObject> bullEye;

    void awake() override { _instance = this; }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

private:
    static inline engine::Ref<ObjectsInScene> _instance;
};
