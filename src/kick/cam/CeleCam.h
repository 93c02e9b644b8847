#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The celebration camera after the goal of a match's final chance: it circles round to the front of the
// sliding scorer, sinking and zooming in slowly. In a replay it runs on the replay's frames.
class CeleCam : public engine::Component {
public:
    static constexpr const char* kTemplate = "prefabs/CeleCam";
    static CeleCam* create();

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> targetPlayerTrans;
    engine::Vector3 dir{0, 0, -1};    // horizontal, from the scorer to the camera
    float orgY = 0;                   // the camera's height, easing down
    engine::Vector3 orgRot{0, 0, 0};  // its Euler angles, easing up
    float totalTime = 4.5f;           // length of that easing
    float _y = 0.7f;                  // where the height ends
    engine::Vector3 _rotX{-5, 0, 0};  // and the angles
    float _orgFOV = 0;
    bool isReplay = false;
    float _startTime = 0;
    float keepDis = 6;
    float rotSpd = 1;
    float slideStartTime = 0;

    void start() override;
    void update() override;

    bool isSliding() const;
    float slideProgress() const;
    bool isSlideEnd() const;

private:
    float scorerSpeed() const;
};
