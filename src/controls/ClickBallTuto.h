#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// On tutorial kicks, marks the spot on the magnified ball to tap, with a line of text, until the tap.
class ClickBallTuto : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/ClickBallTuto";
    static constexpr float SHOW_AFTER = 0.2f;  // s

    engine::Ref<engine::GameObject> ball;  // the big ball
    engine::Ref<engine::GameObject> _view;

    // Only on a tutorial kick that is not a replay.
    static ClickBallTuto* tryCreate(engine::GameObject* ball);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void showSprite();
};
