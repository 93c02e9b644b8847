#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes an object asks of the layout group around it; a negative value asks nothing, so the object's
// own content (a group's children, a text, a sprite) decides. An element that ignores layout keeps its
// own rectangle and takes no room.
class LayoutElement final : public Component {
public:
    float minWidth() const { return min_[0]; }
    void setMinWidth(float v) { set(min_[0], v); }
    float minHeight() const { return min_[1]; }
    void setMinHeight(float v) { set(min_[1], v); }
    float preferredWidth() const { return preferred_[0]; }
    void setPreferredWidth(float v) { set(preferred_[0], v); }
    float preferredHeight() const { return preferred_[1]; }
    void setPreferredHeight(float v) { set(preferred_[1], v); }
    float flexibleWidth() const { return flexible_[0]; }
    void setFlexibleWidth(float v) { set(flexible_[0], v); }
    float flexibleHeight() const { return flexible_[1]; }
    void setFlexibleHeight(float v) { set(flexible_[1], v); }
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool on);

    // By axis: 0 horizontal, 1 vertical.
    float min(int axis) const { return min_[axis]; }
    float preferred(int axis) const { return preferred_[axis]; }
    float flexible(int axis) const { return flexible_[axis]; }

    void onEnable() override { changed(); }
    void onDisable() override { changed(); }

private:
    void set(float& field, float value);
    void changed();

    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
    bool ignoreLayout_ = false;
};

}  // namespace engine
