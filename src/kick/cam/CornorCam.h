#pragma once
#include <optional>

#include "core/ACam.h"
#include "core/Randomor.h"
#include "engine/math/Quaternion.h"

struct KickLevelData;

// The corner cameras: they look along the goal line from one side, so their view of the ground is
// bounded by the goal line and the touchline rather than by a straight near edge. The ratio mapping spans
// the quadrilateral from the corner flag along the goal line (to where the far edge crosses it) and down
// the touchline (to where the view's inner edge crosses it).
class CornorCam : public ACam {
public:
    void init() override;
    engine::Vector3 ratioToWorldPos(engine::Vector3 ratio) const override;
    float getMaxX(float z) const override;
    float getMinX(float z) const override;
    void putBall(engine::GameObject* door, engine::GameObject* ballObject) override;
    bool isCornorCam() const override { return true; }

    // The right and left x of the quadrilateral at depth fraction f.
    float getMaxXByRatio(float f) const;
    float getMinXByRatio(float f) const;
    // Hands the kick to the forward camera when the ball lies well inside its view.
    void switchToForwardCam();

    void lateUpdate() override;

    engine::Vector3 topLeft{0, 0, 0};
    engine::Vector3 topRight{0, 0, 0};
    engine::Vector3 bottomLeft{0, 0, 0};
    engine::Vector3 bottomRight{0, 0, 0};
    engine::Vector3 farLeft{0, 0, 0};
    engine::Vector3 farRight{0, 0, 0};
    engine::Vector3 nearLeft{0, 0, 0};
    engine::Vector3 nearRight{0, 0, 0};

    // The corner flag's distance from the goal's centre line.
    static constexpr float halfPitchWidth = 24.44f;

protected:
    void followGoalMan();
    static KickLevelData* levelData();

    engine::Ref<engine::Camera> _cam;
    engine::Quaternion _orgQuaternion;
    float _orgFov = 0;
    float _camRotateY = 20;
    std::optional<Randomor> randomor;
    float _startTime = 0;
    bool _goal = false;
    float followSpd = 1;
    float followMaxX = 0;
    float followMinX = 0;
    float toGoalManDis = 0;
};
