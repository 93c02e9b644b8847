#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The base of the nine gameplay cameras as the kick's rules read it: the one enabled camera maps the
// level data's ratios to the pitch, bounds its view on the ground and places the ball. Its own code
// (the camera kinds and their poses) sits above the rules that read it; until it is merged this base
// maps nothing and bounds nothing.
class ACam : public engine::Component {
public:
    // The enabled gameplay camera; null before the set-up enables one, and in a replay.
    static ACam* enableCam() { return _enableCam.get(); }
    static void setEnableCam(ACam* cam) { _enableCam = cam; }

    // The camera component on the same object.
    engine::Camera* cam() const { return getComponent<engine::Camera>(); }

    // Places and measures the camera; again after a revive rebuilt the kick.
    virtual void init() {}
    // A level-data ratio (x -1..1 across the view, z 0 on the goal line to 1 at the near edge) on the
    // ground.
    virtual engine::Vector3 ratioToWorldPos(engine::Vector3) const { return engine::Vector3::zero; }
    // The view's right and left limits on the ground at depth z, and its nearest z.
    virtual float getMaxX(float) const { return _maxX; }
    virtual float getMinX(float) const { return _minX; }
    virtual float minZ() const { return _minZ; }
    virtual void putBall(engine::GameObject*, engine::GameObject*) {}
    virtual bool isCornorCam() const { return false; }

    void onDestroy() override {
        if (_enableCam == this) _enableCam.reset();
    }

protected:
    float _minX = 0;
    float _maxX = 0;
    float _minZ = 0;

private:
    static inline engine::Ref<ACam> _enableCam;
};
