#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

// The crowd: each of its meshes starts its animation at its own frame and time, and the whole crowd
// shows its goal picture while the kick is won (in a replay, from the frame after the recorded goal).
class TestCrowd : public engine::Component {
public:
    std::vector<int> startFrames{0, 8, 16, 24, 0, 0};
    // The shader's property names ("_StartFrame", "_timeOffset", "_Frame"); an underscore and a capital
    // may not begin a name in C++, so two of the fields are spelt in lower case.
    std::string _startFrame = engine::Material::kStartFrame;
    std::string _timeOffset = engine::Material::kTimeOffset;
    std::string _frame = engine::Material::kFrame;
    std::shared_ptr<engine::Texture2D> normalTex;
    std::shared_ptr<engine::Texture2D> goalTex;
    std::shared_ptr<engine::Material> crowdMat;  // shared by every crowd mesh
    bool _isGoal = false;

    void start() override;
    void onEnable() override;
    void update() override;

private:
    static bool goalState();
};

// A crowd piece's own offset, drawn once.
class CorwdRot : public engine::Component {
public:
    float offset = 0;
    void start() override;
};
