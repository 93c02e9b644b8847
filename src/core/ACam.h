#pragma once
#include <optional>

#include "core/ABaseCam.h"
#include "core/GameConfig.h"
#include "core/KickLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

// The base of the nine gameplay cameras. The enabled one is the kick's coordinate frame: level data
// places the ball and the players as ratios of its view of the pitch (x -1 left edge .. 1 right edge,
// z 0 goal line .. 1 near edge), and its bounds on the ground are where the ball may go.
//
// It sits in core so that everything that reads the kick's camera (shot input, AI, replay) can; the
// cameras themselves are in src/kick/cam.
class ACam : public ABaseCam {
public:
    engine::Plane plane{engine::Vector3::up, engine::Vector3::zero};  // the ground
    // The left-hand camera of a pair (side and corner cameras), set per camera object by the scene.
    bool isLeftCam = true;

    // The referee's view test, here because the referee sits above the rules that ask it: false without
    // an enabled gameplay camera; otherwise whether pos lies right of the view at its depth by more than
    // offset, left of it by more than offset, or nearer than its near edge (which takes no offset).
    static bool isBallOutOfCamera(engine::Vector3 pos, float offset);

    // In a replay only the replay cameras draw: a gameplay camera switches itself off here.
    void awake() override;

    // Places and measures the camera; again after a revive.
    virtual void init();
    // A pitch position (y 0) of a ratio of the view; ratio.y is ignored.
    virtual engine::Vector3 ratioToWorldPos(engine::Vector3 ratio) const;
    // The right and left limits of the view on the ground at depth z.
    virtual float getMaxX(float /*z*/) const { return _maxX; }
    virtual float getMinX(float /*z*/) const { return _minX; }
    // The nearest z of the view.
    virtual float minZ() const { return _minZ; }
    virtual void putBall(engine::GameObject* door, engine::GameObject* ballObject);
    virtual bool isCornorCam() const { return false; }
    // A short jitter while the camera follows a scorer: 2 s from the first call, never again.
    virtual void shakeCam();

    // Where the camera's ray through the viewport point (x, y) meets the ground.
    engine::Vector3 getWorldPosByViewPort(const engine::Camera& camera, engine::Vector3 viewport) const;
    engine::Vector3 viewPortToWorldPos(engine::Vector3 viewport) const;
    static constexpr engine::Vector3 doorPos() { return GameConfig::doorPos; }
    engine::Vector3 camCenterPos() const { return viewPortToWorldPos({0.5f, 0.5f, 0.0f}); }
    // The match ball's object; null outside a kick scene.
    engine::GameObject* ball();
    float camMaxZ() const { return _camMaxZ; }
    // The kick this camera films, as the kick's cameras hand it over on init (the level data's source sits
    // above core); null before.
    const KickLevelData* kickLevelData() const { return _levelData ? &*_levelData : nullptr; }
    void setLevelData(const KickLevelData& data) { _levelData = data; }
    float camMinZ() const { return _camMinZ; }

protected:
    float _minX = 0;
    float _maxX = 0;
    float _minZ = 0;
    float _maxZ = 0;
    engine::Ref<engine::GameObject> _ball;
    float _camMaxZ = 0;
    float _camMinZ = 0;
    float _followStartTime = 0;

private:
    std::optional<KickLevelData> _levelData;
};
