#pragma once
#include <optional>

#include "core/ACam.h"
#include "core/Randomor.h"
#include "engine/math/Quaternion.h"

struct KickLevelData;

// The side and side-pass cameras, and the base of the forward camera. Its view of the ground is the
// quadrilateral from the goal line (where the view's side edges cross it) to the view's near edge; the
// ratios of the level data map onto it.
class SideCam : public ACam {
public:
    void init() override;
    engine::Vector3 ratioToWorldPos(engine::Vector3 ratio) const override;
    float getMaxX(float z) const override;
    float getMinX(float z) const override;
    float minZ() const override { return _minZ; }
    void putBall(engine::GameObject* door, engine::GameObject* ballObject) override;
    // A seeded swing of 10 to 25 degrees when the level data asks for one; the scene pose otherwise.
    virtual void initCamRotAndPos();

    void update() override;

    engine::Vector3 topLeft{0, 0, 0};
    engine::Vector3 topRight{0, 0, 0};
    engine::Vector3 bottomLeft{0, 0, 0};
    engine::Vector3 bottomRight{0, 0, 0};
    // Where the view's left and right edges cross the goal line; zero when an edge never does.
    engine::Vector3 baseLineLeft{0, 0, 0};
    engine::Vector3 baseLineRight{0, 0, 0};

protected:
    // The ground points of the view's four corners from the camera's pose now.
    void measureCorners();
    // Steers the camera after the scorer, each frame while he celebrates.
    void followGoalMan();
    static KickLevelData* levelData();

    engine::Ref<engine::Camera> _cam;
    float _camRotateY = 20;  // the yaw folded into [0, 180]
    engine::Quaternion _orgQuaternion;
    float _orgFov = 0;
    std::optional<Randomor> randomor;
    float _startTime = 0;
    bool _goal = false;
    float followMaxZ = 0;
    float followSpd = 1;
    float toGoalManDis = 0;
    float _rotSpd = 0;
};
