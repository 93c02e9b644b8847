#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips what lies below the object to its rectangle, in drawing and in hits: the viewport of a scroll
// view. The clip is the rectangle's screen bounds, so it suits unrotated rectangles.
class RectMask final : public Component {
public:
    void awake() override;
    void onEnable() final;
    void onDisable() final;
};

}  // namespace engine
