#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes its own object to what its content asks (a layout group's children, a text): the content of a
// scroll view grows with its list.
class ContentSizeFitter final : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit() const { return fit_[0]; }
    Fit verticalFit() const { return fit_[1]; }
    void setFit(Fit horizontal, Fit vertical);

    void setLayout(int axis);

    void onEnable() override;
    void onDisable() override;

private:
    void setDirty();
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace engine
