#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// "Full in mm:ss": the time until the energy is full, once a second; at full energy the label is
// invisible and takes no room in its layout.
class RefillTime : public engine::Component {
public:
    engine::Ref<engine::Text> txt;
    float _lastTime = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void refresh();

    engine::Event<>::Token _energyToken = 0;
};
