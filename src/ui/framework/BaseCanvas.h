#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// On the canvas of every screen: draws the canvas through the scene's interface camera, again after each
// scene load (so a screen kept across scenes follows the new one's camera), and plays the opening click.
class BaseCanvas : public engine::Component {
public:
    bool playSound = true;

    void start() override;
    void onDestroy() override;

private:
    void bindToUICamera();

    engine::Event<const std::string&>::Token _sceneLoaded = 0;
};
