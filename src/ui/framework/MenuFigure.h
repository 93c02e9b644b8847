#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerModel;

// A 3D player figure standing in this rectangle of a screen. The figure is a scene object in front of the
// main camera, placed every frame so that it fills the rectangle's height, feet on its bottom edge; the
// screen keeps that part of itself clear, so the figure shows through the interface drawn over the view.
// It is shown while this object is, and goes with it.
class MenuFigure : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/MenuPlayerModel";
    static constexpr float FIGURE_HEIGHT = 1.95f;  // metres, hair included

    std::string figureTemplate = TEMPLATE;
    float yaw = 180;  // faces the camera

    // The figure's looks; null when the template is missing.
    PlayerModel* model();
    engine::GameObject* figure() const { return _figure.get(); }
    // Puts the figure where the rectangle is on the screen now.
    void place();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    engine::Ref<engine::GameObject> _figure;
    bool _made = false;
};
