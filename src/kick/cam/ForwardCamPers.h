#pragma once
#include <optional>

#include "core/ACam.h"
#include "core/KickEnums.h"
#include "core/Randomor.h"
#include "engine/math/Quaternion.h"

struct KickLevelData;

// A forward camera with an orthographic view and its own placement and follow. It keeps the base ratio
// mapping, which sends every ratio to the origin, so it suits only a scene that places the ball itself;
// its bounds take z as a fraction from the far edge (0) to the near edge (1).
class ForwardCamPers : public ACam {
public:
    void init() override;
    float getMaxX(float z) const override;
    float getMinX(float z) const override;
    void putBall(engine::GameObject* door, engine::GameObject* ballObject) override;
    void setInitPosForX(ForwardCamType type);

    void update() override;

    engine::Vector3 topLeft{0, 0, 0};
    engine::Vector3 topRight{0, 0, 0};
    engine::Vector3 bottomLeft{0, 0, 0};
    engine::Vector3 bottomRight{0, 0, 0};
    float camW = 0;

private:
    void followGoalMan();
    static KickLevelData* levelData();

    engine::Quaternion _orgQuaternion;
    float _orgOrthographicSize = 0;
    std::optional<Randomor> randomor;
    engine::Ref<engine::Camera> _cam;
    float _startTime = 0;
    float followMaxZ = 0;
    float followSpd = 0.5f;
};
