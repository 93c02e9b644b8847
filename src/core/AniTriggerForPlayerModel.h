#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Menu player models: every interval seconds a random one of the triggers makes the model move.
class AniTriggerForPlayerModel : public engine::Component {
public:
    float interval = 10;
    std::vector<std::string> triggerNames;

    void start() override;
    void update() override;

private:
    float _t = 0;  // time of the last trigger
};
