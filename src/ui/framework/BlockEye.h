#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A developer's pause switch: in developer mode the middle button freezes the game under a dark veil;
// anywhere else the object removes itself when it starts.
class BlockEye : public engine::Component {
public:
    engine::Ref<engine::Image> img;

    void start() override;
    void update() override;
};
