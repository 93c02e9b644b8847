#pragma once
#include "content/BallTemplate.h"
#include "core/BallBody.h"
#include "engine/core/Transform.h"

// A ball body without physics: it holds what it is given and moves only when told.
class FakeBallBody : public BallBody {
public:
    engine::Vector3 position() const override { return transform()->position(); }
    void setPosition(engine::Vector3 p) override { transform()->setPosition(p); }
    engine::Vector3 velocity() const override { return velocity_; }
    void setVelocity(engine::Vector3 v) override { velocity_ = v; }
    engine::Vector3 angularVelocity() const override { return angularVelocity_; }
    void setAngularVelocity(engine::Vector3 w) override { angularVelocity_ = w; }
    bool isKinematic() const override { return kinematic_; }
    void setKinematic(bool on) override { kinematic_ = on; }
    // The match ball's size.
    float colliderWidth() const override { return 2 * BallTemplate::radius; }

private:
    engine::Vector3 velocity_{0.0f, 0.0f, 0.0f};
    engine::Vector3 angularVelocity_{0.0f, 0.0f, 0.0f};
    bool kinematic_ = false;
};
