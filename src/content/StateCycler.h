#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}

// Steps a body's animator through a list of states, one every period seconds, for looking at the clips.
// The speed blends get a running speed. The flying saves are clips in the keeper's own frame (the keeper
// code rolls and flies his body), so here the model is rolled and carried as that code would do.
class StateCycler : public engine::Component {
public:
    std::vector<std::string> states;
    float period = 2.0f;

    void start() override;
    void update() override;

    const std::string& current() const { return states[index_]; }

    // How a flying save carries the model at seconds into its state: roll (degrees about the model's
    // forward axis, toward his left), pitch (backwards) and offset. Zero for any other state.
    struct Attitude {
        float roll = 0;
        float pitch = 0;
        engine::Vector3 offset = engine::Vector3::zero;
    };
    static Attitude attitude(const std::string& state, float seconds);

private:
    void enter(std::size_t index);

    engine::Animator* animator_ = nullptr;
    std::size_t index_ = 0;
    float entered_ = 0;
};
